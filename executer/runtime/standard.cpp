/*
 * Draws the random numbers and letters of a run and picks single characters out of strings. Both
 * draws pass through seedOnce() first, which leaves a generator built with a given seed untouched.
 */
#include "standard.h"

#include <chrono>
#include <string>

namespace executer {

void Random::seedOnce() {
    if (seeded_) return;
    seeded_ = true;
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::int32_t Random::number(std::int32_t n) {
    seedOnce();
    if (n <= 0) return 0;
    return static_cast<std::int32_t>(
        std::uniform_int_distribution<std::int64_t>(0, std::int64_t{n} - 1)(engine_));
}

Str Random::letters(std::int32_t n) {
    seedOnce();
    if (n > 255) n = 255;
    std::string s;
    for (std::int32_t k = 0; k < n; ++k)
        s += static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(engine_));
    return Str(s);
}

// Indices count from 1: in "abc", i = 3 takes offset 2, while 0 and 4 give the empty string.
Str characterAt(const Str& s, std::int32_t i) {
    if (i < 1 || static_cast<std::size_t>(i) > s.size()) return Str();
    return Str(s.view().substr(static_cast<std::size_t>(i) - 1, 1));
}

} // namespace executer
