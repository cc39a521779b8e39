// An expression written back as W text, as traces and run-time messages quote
// it: the names as the algorithm spells them, the operators between blanks,
// the parentheses that the precedence needs ("VALEUR(SUIVANT(P))",
// "ELEMENT(T[I + 1])").
#pragma once

#include <string>

#include "w/ast/ast.h"

namespace w {

std::string sourceText(const Expr& e);

} // namespace w
