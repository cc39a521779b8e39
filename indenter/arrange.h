// The arranger: re-lays out a W algorithm without changing what it says.
//
// The result has one statement per line, one declaration per line, each
// nested part (declaration section, body, SI/SINON/FSI, TANTQUE/FTQ,
// POUR/FPOUR) indented by `step` blanks more than the part around it, and
// keywords all in upper or all in lower case. Everything else (names,
// numbers, strings, comments) is kept exactly as written, and the tokens keep
// their order. An algorithm with a lexical or syntax error is not arranged.
#pragma once

#include <string>
#include <string_view>

namespace indenter {

inline constexpr int kMaxStep = 12; // the Editor offers 1 to 12

struct Options {
    int step = 4;               // blanks per level, 0 to kMaxStep
    bool upperKeywords = true;  // OUI: DEBUT, SI...; NON: debut, si...
};

struct Arrangement {
    bool ok = false;
    std::string text;    // the arranged algorithm, when ok
    int line = 0;        // otherwise the line of the first error
    std::string message; // and its message (the front-end's)
};

Arrangement arrange(std::string_view source, const Options& options);

} // namespace indenter
