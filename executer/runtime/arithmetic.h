// Integer arithmetic of W: 32-bit ENTIER, as in the translated Pascal, but an
// overflow or a division by zero stops the run with a message instead of
// wrapping around or crashing.
#pragma once

#include <cstdint>

namespace executer {

std::int32_t checkedAdd(std::int32_t a, std::int32_t b);
std::int32_t checkedSub(std::int32_t a, std::int32_t b);
std::int32_t checkedMul(std::int32_t a, std::int32_t b);
std::int32_t checkedNeg(std::int32_t a);
// "/": the quotient truncated towards zero (Pascal's DIV).
std::int32_t checkedDiv(std::int32_t a, std::int32_t b);
// MOD(a, b): the remainder, of the sign of a (Pascal's MOD).
std::int32_t checkedMod(std::int32_t a, std::int32_t b);
// EXP(a, b): a to the power b; for b < 0 the integer part of 1 / a^-b.
std::int32_t checkedPower(std::int32_t a, std::int32_t b);
// A whole number read from the source or from the data, as a 64-bit value.
std::int32_t checkedNarrow(std::int64_t v, const char* what);

} // namespace executer
