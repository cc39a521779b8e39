/*
 * Integer operations on 32-bit values that return a result only when it fits, and otherwise throw
 * a RunError quoting the operands. Addition, subtraction and multiplication leave the test to
 * compiler builtins; the others test their special cases by hand before computing, since C++
 * leaves signed overflow undefined. The functions share no state.
 */
#include "arithmetic.h"

#include <limits>
#include <string>

#include "run_error.h"

namespace executer {

namespace {

[[noreturn]] void overflow(std::int64_t a, const char* op, std::int64_t b) {
    throw RunError("Dépassement de capacité : " + std::to_string(a) + " " + op + " " +
                   std::to_string(b) +
                   " ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
}

[[noreturn]] void divisionByZero(const std::string& what) {
    throw RunError("Division par zéro : " + what);
}

} // namespace

std::int32_t checkedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r)) overflow(a, "+", b);
    return r;
}

std::int32_t checkedSub(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) overflow(a, "-", b);
    return r;
}

std::int32_t checkedMul(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) overflow(a, "*", b);
    return r;
}

std::int32_t checkedNeg(std::int32_t a) {
    // The minimum has no positive counterpart: 2147483648 is one more than the maximum.
    if (a == std::numeric_limits<std::int32_t>::min())
        throw RunError("Dépassement de capacité : -(" + std::to_string(a) +
                       ") ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    return -a;
}

std::int32_t checkedDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) divisionByZero(std::to_string(a) + " / 0");
    // The only quotient of two 32-bit numbers that does not fit.
    if (b == -1 && a == std::numeric_limits<std::int32_t>::min()) overflow(a, "/", b);
    return a / b;
}

std::int32_t checkedMod(std::int32_t a, std::int32_t b) {
    if (b == 0) divisionByZero("MOD(" + std::to_string(a) + ", 0)");
    // The remainder by -1 is 0 for any a; computing it with % would be undefined for the minimum.
    if (b == -1) return 0;
    return a % b;
}

std::int32_t checkedPower(std::int32_t a, std::int32_t b) {
    // For example 2 to the power -3 is 1/8, cut to 0, while -1 to the power -3 is -1.
    if (b < 0) {
        if (a == 1) return 1;
        if (a == -1) return (b % 2 != 0) ? -1 : 1;
        return 0;
    }
    // r is within 32 bits before each product, so the 64-bit product cannot overflow. With b = 0
    // the loop does not run and the result is 1.
    std::int64_t r = 1;
    for (std::int32_t i = 0; i < b; ++i) {
        r *= a;
        if (r > std::numeric_limits<std::int32_t>::max() ||
            r < std::numeric_limits<std::int32_t>::min())
            throw RunError("Dépassement de capacité : EXP(" + std::to_string(a) + ", " +
                           std::to_string(b) +
                           ") ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
        // Without this stop, a huge exponent would loop for nothing; larger bases soon leave the
        // range and throw.
        if (r == 0 || r == 1) break; // 0 and 1 stay what they are
        if (r == -1) {
            // b - i - 1 factors of -1 remain after this round. For b = 4 that is 3, an odd number,
            // so the result is 1.
            r = ((b - i - 1) % 2 == 0) ? -1 : 1;
            break;
        }
    }
    return static_cast<std::int32_t>(r);
}

std::int32_t checkedNarrow(std::int64_t v, const char* what) {
    if (v > std::numeric_limits<std::int32_t>::max() ||
        v < std::numeric_limits<std::int32_t>::min())
        throw RunError(std::string(what) + " " + std::to_string(v) +
                       " ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    return static_cast<std::int32_t>(v);
}

} // namespace executer
