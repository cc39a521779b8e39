// Positions in an algorithm and the errors found in it.
#pragma once

#include <string>
#include <vector>

namespace w {

// A place in the source: line from 1, column from 1 counted in bytes of the
// line (a tab counts as one). 0 means "no place".
struct SourcePos {
    int line = 0;
    int column = 0;
    friend bool operator==(const SourcePos&, const SourcePos&) = default;
    friend auto operator<=>(const SourcePos&, const SourcePos&) = default;
};

enum class DiagKind : unsigned char {
    Lexical, // a character, word, number, string or comment W does not allow
    Syntax,  // tokens in an order the grammar does not allow
    Check,   // names, types, modules: the algorithm reads well but means nothing
    Limit,   // a limit of the language (nesting, tables)
};

struct Diagnostic {
    DiagKind kind = DiagKind::Syntax;
    SourcePos pos;
    std::string message;
};

// Diagnostics in the order of their place in the source (stable for equal places).
void sortByPlace(std::vector<Diagnostic>& diagnostics);

} // namespace w
