/*
 * Answers questions about typed expressions: whether a value fits a place, which type a temporary
 * gets, what a constant expression is worth and how many bytes a value takes. The functions keep
 * no state and only read the tree, so they can be called in any order once types and symbols are
 * attached to its nodes. A missing operand or base ends a walk with a plain answer, so an
 * incomplete tree can still be examined.
 */
#include "w/sema/type_rules.h"

namespace w {

bool assignable(const Type* target, const Expr& e) {
    const Type* value = e.type;
    // isError is also true for a null type, so this test guards the dereferences below.
    if (isError(target) || isError(value)) return true;
    // Types are the same when they are one object: two Types with equal contents do not match
    // here. Files and modules are refused even then.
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
    // Follows left operands down to a leaf: for -A + B > C it goes from > to + to the minus to A,
    // and returns the type of A.
    for (;;) {
        if (first->kind == ExprKind::Binary && first->as<BinaryExpr>().left)
            first = first->as<BinaryExpr>().left.get();
        else if (first->kind == ExprKind::Unary && first->as<UnaryExpr>().operand)
            first = first->as<UnaryExpr>().operand.get();
        else
            return first->type;
    }
}

bool isRecordBuffer(const Symbol* s) {
    return s && s->kind == SymbolKind::Buffer && s->type &&
           (s->type->kind == TypeKind::Struct || s->type->kind == TypeKind::Array);
}

bool isRecordBufferValue(const Expr& e) {
    return e.kind == ExprKind::Name && isRecordBuffer(e.as<NameExpr>().symbol);
}

std::optional<long long> constantValue(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Integer: return e.as<IntegerLit>().value;
    case ExprKind::Unary: {
        const auto& u = e.as<UnaryExpr>();
        if (u.op == UnaryOp::Not || !u.operand) return std::nullopt;
        const auto v = constantValue(*u.operand);
        if (!v) return std::nullopt;
        return u.op == UnaryOp::Minus ? -*v : *v;
    }
    case ExprKind::Binary: {
        const auto& b = e.as<BinaryExpr>();
        if (!b.left || !b.right) return std::nullopt;
        const auto l = constantValue(*b.left), r = constantValue(*b.right);
        if (!l || !r) return std::nullopt;
        constexpr long long limit = 1LL << 40; // far beyond 32 bits, and no overflow
        auto bounded = [](long long v) -> std::optional<long long> {
            if (v > limit || v < -limit) return std::nullopt;
            return v;
        };
        switch (b.op) {
        case BinaryOp::Add: return bounded(*l + *r);
        case BinaryOp::Sub: return bounded(*l - *r);
        case BinaryOp::Mul:
            if ((*l > limit || *l < -limit) || (*r > limit || *r < -limit)) return std::nullopt;
            // The product is tested by division so that it cannot overflow: with l = 2^20, limit /
            // l is 2^20, and r may lie between -2^20 and 2^20. A zero l is kept out of the
            // divisor.
            if (*l != 0 && (*r > limit / (*l < 0 ? -*l : *l) || *r < -limit / (*l < 0 ? -*l : *l))) return std::nullopt;
            return *l * *r;
        case BinaryOp::Div:
            if (*r == 0) return std::nullopt;
            return *l / *r;
        default: return std::nullopt;
        }
    }
    default: return std::nullopt;
    }
}

long long pascalSize(const Type* t) {
    constexpr long long cap = 1LL << 62;
    if (!t) return 0;
    switch (t->kind) {
    case TypeKind::Integer: return 4;
    case TypeKind::Boolean:
    case TypeKind::Char: return 1;
    case TypeKind::String: return 256;
    case TypeKind::Array: {
        const Type* e = t->element;
        long long size = e && e->isScalar() ? pascalSize(e) : 8;
        // An element of 4 bytes with dims 10 and 20 gives 40, then 800. The division tests for
        // overflow before multiplying, and 1 replaces a d that is not positive so that nothing is
        // divided by zero.
        for (const int d : t->dims) size = size > cap / (d > 0 ? d : 1) ? cap : size * d;
        return size;
    }
    case TypeKind::Struct: {
        long long size = 0;
        for (const Type* f : t->fields) size += f && f->isScalar() ? pascalSize(f) : 8;
        return size;
    }
    default: return 8;
    }
}

bool startsWithName(const Expr& e) {
    const Expr* at = &e;
    for (;;) {
        // Tested again at each step down, so a parenthesis around an inner base is refused like
        // one around the whole.
        if (at->parenthesized) return false;
        switch (at->kind) {
        case ExprKind::Name:
        case ExprKind::Call: return true;
        case ExprKind::Element: at = at->as<ElementExpr>().base.get(); break;
        case ExprKind::Field: at = at->as<FieldExpr>().base.get(); break;
        case ExprKind::Builtin: {
            const auto& b = at->as<BuiltinExpr>();
            // These two builtins are refused whatever their argument. The empty test must come
            // before front(), which needs an element.
            if (b.fn == Builtin::AllocBloc || b.fn == Builtin::FinFich || b.args.empty()) return false;
            at = b.args.front().get();
            break;
        }
        default: return false;
        }
        if (!at) return false;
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
