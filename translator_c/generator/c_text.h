// Texts of the C program: literals, comments, names, and the W text of an
// expression that the run-time messages quote.
#pragma once

#include <string>
#include <vector>

#include "w/ast/ast.h"
#include "w/ast/source_text.h"

namespace c_translator {

// A C string literal holding exactly these bytes ("l'arbre" -> "l'arbre",
// with '"', '\\' and control characters escaped, and "??" broken so that no
// trigraph forms).
std::string cStringLiteral(const std::string& bytes);
// A C character literal: 'x', '\'', '\\', '\n'...
std::string cCharLiteral(char c);

// The lines of a C comment holding a W comment ({ ... } or /* ... */): the
// text between its delimiters, with what would end or nest a C comment
// broken ("*/" -> "* /", "/*" -> "/ *", "??" -> "? ?"). The first line
// begins with "/*", the last ends with "*/", the others are re-indented by
// three blanks.
std::vector<std::string> cComment(const std::string& wComment);

// The C name of a W name (already in the Translator's spelling, Mavariable).
// A W name has a capital first letter and no other capital, so it can never
// be one of C's keywords or library names, nor a name of the library (which
// all hold two capitals or begin with "w_"); a name that would still clash
// gets "_w" after it.
std::string cName(const std::string& wName);


} // namespace c_translator
