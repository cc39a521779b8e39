#include "w/sema/type_rules.h"

namespace w {

bool assignable(const Type* target, const Expr& e) {
    const Type* value = e.type;
    if (isError(target) || isError(value)) return true;
    if (target == value) return target->kind != TypeKind::File && !target->isModule();
    switch (target->kind) {
    case TypeKind::String: return value->kind == TypeKind::Char;
    case TypeKind::Char:
        return e.kind == ExprKind::String && e.as<StringLit>().value.size() == 1;
    default: return value->kind == TypeKind::Nil && target->isNullable();
    }
}

const Type* translatorType(const Expr& e) {
    const Expr* first = &e;
    for (;;) {
        if (first->kind == ExprKind::Binary && first->as<BinaryExpr>().left)
            first = first->as<BinaryExpr>().left.get();
        else if (first->kind == ExprKind::Unary && first->as<UnaryExpr>().operand)
            first = first->as<UnaryExpr>().operand.get();
        else
            return first->type;
    }
}

std::string kindText(TypeKind kind) {
    switch (kind) {
    case TypeKind::Integer: return "un ENTIER";
    case TypeKind::Boolean: return "un BOOLEEN";
    case TypeKind::Char: return "un CAR";
    case TypeKind::String: return "une CHAINE";
    case TypeKind::List: return "une LISTE";
    case TypeKind::BiList: return "une LISTEBI";
    case TypeKind::Queue: return "une FILE";
    case TypeKind::Stack: return "une PILE";
    case TypeKind::Tree: return "un ARB";
    case TypeKind::MTree: return "un ARM";
    case TypeKind::Array: return "un TABLEAU";
    case TypeKind::Struct: return "une STRUCTURE";
    case TypeKind::File: return "un FICHIER";
    case TypeKind::Action: return "une ACTION";
    case TypeKind::Function: return "une FONCTION";
    case TypeKind::Nil: return "NIL";
    case TypeKind::Error: return "?";
    }
    return "?";
}

} // namespace w
