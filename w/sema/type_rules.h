// Which values fit where. The rules are those of the Pascal program the
// Translator makes, so that an algorithm the checker accepts compiles.
#pragma once

#include <optional>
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

// A buffer of a file of structures or of arrays: its Pascal type differs
// from that of an ordinary variable of the same W type, so the two never mix.
bool isRecordBuffer(const Symbol* s);
bool isRecordBufferValue(const Expr& e);

// The value of an expression made of integer constants and + - * /, as the
// Pascal compiler works it out; nullopt for any other expression.
std::optional<long long> constantValue(const Expr& e);

// The size in bytes of a value of type t in the generated Pascal (composite
// elements and fields are pointers); saturates at 2^62.
long long pascalSize(const Type* t);

// The Translator names the routine of a machine operation, ELEMENT or STRUCT
// after the first name of its argument, which must therefore start with a
// variable or a function (possibly inside other such calls), not with a
// parenthesis or a constant.
bool startsWithName(const Expr& e);

// The kinds of value an operation takes, for messages: "une LISTE ou une LISTEBI".
std::string kindText(TypeKind kind);

// The type is Error: a fault already reported gave it, so it fits everywhere.
inline bool isError(const Type* t) { return t == nullptr || t->kind == TypeKind::Error; }

} // namespace w
