// The standard functions of W.
#pragma once

#include <cstdint>
#include <random>

#include "value.h"

namespace executer {

// The random numbers of a run. The generator is seeded once, at the first
// draw, from the clock, or from the seed given (tests).
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : seeded_(true), engine_(seed) {}
    // ALEANOMBRE(n): a whole number from 0 to n - 1; 0 when n <= 0.
    std::int32_t number(std::int32_t n);
    // ALEACHAINE(n): n lower-case letters (255 at most; none when n <= 0).
    Str letters(std::int32_t n);

private:
    void seedOnce();
    bool seeded_ = false;
    std::mt19937_64 engine_;
};

// LONGCHAINE(s)
inline std::int32_t stringLength(const Str& s) { return static_cast<std::int32_t>(s.size()); }
// CARACT(s, i): the i-th character of s as a one-character string; the empty
// string when i is outside s.
Str characterAt(const Str& s, std::int32_t i);

} // namespace executer
