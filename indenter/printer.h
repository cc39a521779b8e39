// Lays the pieces of an algorithm out in lines.
//
// A piece that opens a line starts one, indented by its level times the step
// (at most kMaxIndent blanks). The others follow on the same line, with a
// blank or not as their join says. A line that would pass kWrapColumn (or
// kMinRoom characters past its indentation, when it is deep) goes on at a
// break that the pieces allow, two steps further in. No line ever passes
// kMaxLineLength, the longest line W reads.
#pragma once

#include <string>
#include <vector>

#include "pieces.h"

namespace indenter {

inline constexpr int kMaxLineLength = 254;
inline constexpr int kWrapColumn = 100;
inline constexpr int kMinRoom = 60;
inline constexpr int kMaxIndent = 100;

// The text, every line ended by "\n".
std::string print(const std::vector<Piece>& pieces, int step);

} // namespace indenter
