// Which values fit where. The rules are those of the Pascal program the
// Translator makes, so that an algorithm the checker accepts compiles.
#pragma once

#include <string>

#include "w/ast/ast.h"

namespace w {

// A value of expression e (of type e.type) can be stored into a place of
// type target by assignment or as a value argument (AFF_VAL, ENFILER...):
// the same type; a CAR into a CHAINE; a one-character string constant into a
// CAR; NIL into a machine or a DYNAMIQUE array or structure.
bool assignable(const Type* target, const Expr& e);

// The type the Translator gives an expression: that of its first operand
// (A > B has the type of A). A temporary that receives the expression, for an
// argument that is not a plain variable, is declared with it.
const Type* translatorType(const Expr& e);

// The kinds of value an operation takes, for messages: "une LISTE ou une LISTEBI".
std::string kindText(TypeKind kind);

// The type is Error: a fault already reported gave it, so it fits everywhere.
inline bool isError(const Type* t) { return t == nullptr || t->kind == TypeKind::Error; }

} // namespace w
