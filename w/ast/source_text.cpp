/*
 * Turns an expression tree back into one line of W text by walking it recursively from sourceText.
 * Leaves give their literal or name, calls and accessors wrap the text of their parts, and
 * operators pass their operands through Operand, which compares precedence levels to decide on
 * parentheses. The shape of the tree alone decides: the parenthesized flag that the parser sets is
 * not read.
 */
#include "w/ast/source_text.h"

namespace w {

namespace {

// Levels go from 1 (loosest, the comparisons) to 3; whatever is not binary gets 4, which Operand
// never wraps.
int Precedence(const Expr& e) {
    if (e.kind != ExprKind::Binary) return 4;
    const BinaryOp op = e.as<BinaryExpr>().op;
    if (isComparison(op)) return 1;
    if (op == BinaryOp::Add || op == BinaryOp::Sub || op == BinaryOp::Or) return 2;
    return 3;
}

// above is the level of the operator around e. Equal levels are wrapped on the right only, because
// operators group from the left: I - (J - K) keeps its parentheses, (I - J) - K becomes I - J - K.
std::string Operand(const Expr& e, int above, bool right) {
    const int p = Precedence(e);
    const std::string s = sourceText(e);
    return p < above || (right && p == above && p < 4) ? "(" + s + ")" : s;
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        // An apostrophe inside the text is doubled: l'eau gives 'l''eau'.
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

std::string Arguments(const std::vector<ExprPtr>& args) {
    std::string s;
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + sourceText(*args[i]);
    return s;
}

} // namespace

std::string sourceText(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Integer: return std::to_string(e.as<IntegerLit>().value);
    case ExprKind::String: return Quoted(e.as<StringLit>().value);
    case ExprKind::Boolean: return e.as<BooleanLit>().value ? "VRAI" : "FAUX";
    case ExprKind::Nil: return "NIL";
    case ExprKind::Name: {
        const auto& n = e.as<NameExpr>();
        return n.spelling.empty() ? n.name : n.spelling;
    }
    case ExprKind::Unary: {
        const auto& u = e.as<UnaryExpr>();
        // Level 4 puts every binary operand in parentheses, as in NON (A OU B); a name or a call
        // stays bare.
        const std::string operand = Operand(*u.operand, 4, false);
        switch (u.op) {
        case UnaryOp::Not: return "NON " + operand;
        case UnaryOp::Minus: return "-" + operand;
        case UnaryOp::Plus: return "+" + operand;
        }
        return operand;
    }
    case ExprKind::Binary: {
        const auto& b = e.as<BinaryExpr>();
        const int p = Precedence(e);
        return Operand(*b.left, p, false) + " " + binaryOpText(b.op) + " " +
               Operand(*b.right, p, true);
    }
    case ExprKind::Call: {
        const auto& c = e.as<CallExpr>();
        std::string s = c.callee + "(";
        for (std::size_t i = 0; i < c.args.size(); ++i) s += (i ? ", " : "") + sourceText(*c.args[i].value);
        return s + ")";
    }
    case ExprKind::Builtin: {
        const auto& b = e.as<BuiltinExpr>();
        return std::string(builtinName(b.fn)) + "(" + Arguments(b.args) + ")";
    }
    case ExprKind::Element: {
        const auto& el = e.as<ElementExpr>();
        return "ELEMENT(" + sourceText(*el.base) + "[" + Arguments(el.indices) + "])";
    }
    case ExprKind::Field: {
        const auto& f = e.as<FieldExpr>();
        return "STRUCT(" + sourceText(*f.base) + ", " + std::to_string(f.field) + ")";
    }
    case ExprKind::Header: {
        const auto& h = e.as<HeaderExpr>();
        return "ENTETE(" + sourceText(*h.file) + ", " + std::to_string(h.field) + ")";
    }
    }
    return "?";
}

} // namespace w
