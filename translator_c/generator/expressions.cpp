// Expressions: W values as C expressions. Integer arithmetic goes through the
// library's checked operations (w_somme...), strings through its string
// routines, and every operation that can fail receives the W text of its
// call for its message.
#include <climits>

#include "c_text.h"
#include "generator.h"
#include "routine_names.h"

namespace lwc {
namespace {

bool is(const w::Type* t, w::TypeKind kind) { return t && t->kind == kind; }

std::string operand(const CExpr& e) { return e.atomic ? e.text : "(" + e.text + ")"; }

bool fits(long long v) { return v >= INT_MIN && v <= INT_MAX; }

bool isPointer(const w::Type* t) {
    return t && (t->isMachine() || t->kind == w::TypeKind::Nil || t->kind == w::TypeKind::Array ||
                 t->kind == w::TypeKind::Struct || t->kind == w::TypeKind::File);
}

const char* comparisonText(w::BinaryOp op) {
    switch (op) {
    case w::BinaryOp::Eq: return "==";
    case w::BinaryOp::Ne: return "!=";
    case w::BinaryOp::Lt: return "<";
    case w::BinaryOp::Le: return "<=";
    case w::BinaryOp::Gt: return ">";
    default: return ">=";
    }
}

} // namespace

std::string CGenerator::text(const w::Expr& e) { return cStringLiteral(wText(e)); }

std::string CGenerator::shared(const std::string& section, const std::string& block) {
    runtime_.require(section, block);
    return sharedRoutineName(section, block);
}

std::string CGenerator::routine(const w::Type* t, const std::string& block, int field) {
    const TypeRef r = type(t);
    runtime_.require(r, block, field);
    return routineName(block, typeKey(*r), field);
}

std::string CGenerator::variable(const w::NameExpr& n) {
    const w::Symbol* s = n.symbol;
    if (!s) throw TranslationError(n.pos.line, "Nom non résolu : " + n.name);
    if (s->kind == w::SymbolKind::Result) return "w_resultat";
    if (s->isParameter) return "(*" + cName(s->name) + ")";
    return cName(s->name);
}

std::string CGenerator::address(const w::Expr& e, int line) {
    if (e.kind != w::ExprKind::Name)
        throw TranslationError(line, "Une variable est attendue à la place de " + wText(e));
    const w::Symbol* s = e.as<w::NameExpr>().symbol;
    if (!s) throw TranslationError(line, "Nom non résolu : " + wText(e));
    if (s->kind == w::SymbolKind::Result) return "&w_resultat";
    if (s->isParameter) return cName(s->name);
    return "&" + cName(s->name);
}

CExpr CGenerator::name(const w::NameExpr& n) {
    std::string v = variable(n);
    return {v, true, std::nullopt};
}

CExpr CGenerator::expression(const w::Expr& e) {
    switch (e.kind) {
    case w::ExprKind::Integer: {
        const long long v = e.as<w::IntegerLit>().value;
        return {std::to_string(v), true, v};
    }
    case w::ExprKind::String: {
        const std::string& s = e.as<w::StringLit>().value;
        if (is(e.type, w::TypeKind::Char) && s.size() == 1) return {cCharLiteral(s[0])};
        return {shared("CHAINES", "LITTERAL") + "(" + cStringLiteral(s) + ")"};
    }
    case w::ExprKind::Boolean: return {e.as<w::BooleanLit>().value ? "true" : "false"};
    case w::ExprKind::Nil: return {"NULL"};
    case w::ExprKind::Name: return name(e.as<w::NameExpr>());
    case w::ExprKind::Unary: return unary(e.as<w::UnaryExpr>());
    case w::ExprKind::Binary: return binary(e.as<w::BinaryExpr>());
    case w::ExprKind::Call: {
        const auto& c = e.as<w::CallExpr>();
        return call(c.module, c.callee, c.args, e.pos.line);
    }
    case w::ExprKind::Builtin: return builtin(e.as<w::BuiltinExpr>());
    case w::ExprKind::Element: return element(e.as<w::ElementExpr>());
    case w::ExprKind::Field: return field(e.as<w::FieldExpr>());
    case w::ExprKind::Header: return header(e.as<w::HeaderExpr>());
    }
    throw TranslationError(e.pos.line, "Expression inconnue");
}

CExpr CGenerator::expressionAs(const w::Expr& e, const w::Type* want) {
    if (want && is(want, w::TypeKind::String) && is(e.type, w::TypeKind::Char)) {
        if (e.kind == w::ExprKind::String)
            return {shared("CHAINES", "LITTERAL") + "(" + cStringLiteral(e.as<w::StringLit>().value) + ")"};
        return {shared("CHAINES", "CAR_EN_CHAINE") + "(" + expression(e).text + ")"};
    }
    if (want && is(want, w::TypeKind::Char) && e.kind == w::ExprKind::String) {
        const std::string& s = e.as<w::StringLit>().value;
        if (s.size() == 1) return {cCharLiteral(s[0])};
    }
    if (want && is(want, w::TypeKind::Char) && is(e.type, w::TypeKind::String))
        return {operand(expression(e)) + ".c[0]"};
    return expression(e);
}

CExpr CGenerator::unary(const w::UnaryExpr& u) {
    const CExpr o = expression(*u.operand);
    switch (u.op) {
    case w::UnaryOp::Not:
        if (is(u.operand->type, w::TypeKind::Boolean)) return {"!" + operand(o), false};
        return {"~" + operand(o), false};
    case w::UnaryOp::Plus:
        return o;
    case w::UnaryOp::Minus:
        if (o.constant && fits(-*o.constant)) return {"-" + operand(o), false, -*o.constant};
        return {shared("ENTIERS", "OPPOSE") + "(" + o.text + ")"};
    }
    return o;
}

CExpr CGenerator::binary(const w::BinaryExpr& b) {
    if (w::isComparison(b.op)) return comparison(b, expression(*b.left), expression(*b.right));
    const bool strings = is(b.type, w::TypeKind::String);
    if (b.op == w::BinaryOp::Add && strings) {
        const CExpr l = expressionAs(*b.left, b.type), r = expressionAs(*b.right, b.type);
        return {shared("CHAINES", "CONCATENER") + "(" + l.text + ", " + r.text + ")"};
    }
    const CExpr l = expression(*b.left), r = expression(*b.right);
    if (b.op == w::BinaryOp::And || b.op == w::BinaryOp::Or) {
        const bool logical = is(b.type, w::TypeKind::Boolean);
        const char* op = b.op == w::BinaryOp::And ? (logical ? " && " : " & ") : (logical ? " || " : " | ");
        return {operand(l) + op + operand(r), false};
    }
    struct Arithmetic {
        w::BinaryOp op;
        const char* block;
        const char* symbol;
    };
    static constexpr Arithmetic kArithmetic[] = {
        {w::BinaryOp::Add, "SOMME", " + "},
        {w::BinaryOp::Sub, "DIFFERENCE", " - "},
        {w::BinaryOp::Mul, "PRODUIT", " * "},
        {w::BinaryOp::Div, "QUOTIENT", " / "},
    };
    for (const Arithmetic& a : kArithmetic) {
        if (a.op != b.op) continue;
        // Two constants whose result fits stay as the student wrote them.
        if (l.constant && r.constant) {
            const long long x = *l.constant, y = *r.constant;
            std::optional<long long> v;
            if (b.op == w::BinaryOp::Add) v = x + y;
            if (b.op == w::BinaryOp::Sub) v = x - y;
            if (b.op == w::BinaryOp::Mul) v = x * y;
            if (b.op == w::BinaryOp::Div && y != 0) v = x / y;
            if (v && fits(*v)) return {operand(l) + a.symbol + operand(r), false, v};
        }
        return {shared("ENTIERS", a.block) + "(" + l.text + ", " + r.text + ")"};
    }
    throw TranslationError(b.pos.line, "Opérateur inconnu");
}

CExpr CGenerator::comparison(const w::BinaryExpr& b, const CExpr& left, const CExpr& right) {
    const w::Type *lt = b.left->type, *rt = b.right->type;
    const std::string op = comparisonText(b.op);
    const bool textual = (is(lt, w::TypeKind::String) || is(rt, w::TypeKind::String)) &&
                         (is(lt, w::TypeKind::Char) || is(lt, w::TypeKind::String)) &&
                         (is(rt, w::TypeKind::Char) || is(rt, w::TypeKind::String));
    if (textual) {
        const w::Type* s = program_.types.string();
        const CExpr l = expressionAs(*b.left, s), r = expressionAs(*b.right, s);
        return {shared("CHAINES", "COMPARER") + "(" + l.text + ", " + r.text + ") " + op + " 0", false};
    }
    const bool ordered = b.op != w::BinaryOp::Eq && b.op != w::BinaryOp::Ne;
    if (ordered && is(lt, w::TypeKind::Char) && is(rt, w::TypeKind::Char)) {
        // Characters are ordered by their codes from 0 to 255, as in Pascal.
        return {"(unsigned char) " + operand(left) + " " + op + " (unsigned char) " + operand(right), false};
    }
    if (ordered && (isPointer(lt) || isPointer(rt)))
        throw TranslationError(b.pos.line, "Comparaison d'ordre entre des pointeurs : " + wText(b));
    return {operand(left) + " " + op + " " + operand(right), false};
}

std::string CGenerator::arguments(const w::Module* module, const std::vector<w::Argument>& args, int line) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const w::Symbol* formal = module && i < module->params.size() ? parameter(*module, i) : nullptr;
        const w::Type* t = formal ? formal->type : args[i].value->type;
        std::string a;
        if (args[i].byReference) {
            a = address(*args[i].value, line);
        } else {
            // Every parameter is passed by reference: a value gets a copy of
            // its own, an array of one element that the module may change.
            a = "(" + cTypeOf(t) + "[]){" + expressionAs(*args[i].value, t).text + "}";
        }
        out += (i ? ", " : "") + a;
    }
    return out;
}

CExpr CGenerator::call(const w::Module* module, const std::string& callee,
                       const std::vector<w::Argument>& args, int line) {
    if (!module) throw TranslationError(line, "Module sans définition : " + callee);
    return {cName(callee) + "(" + arguments(module, args, line) + ")"};
}

CExpr CGenerator::builtin(const w::BuiltinExpr& b) {
    using B = w::Builtin;
    const w::Type* integer = program_.types.integer();
    const w::Type* string = program_.types.string();
    auto arg = [&](size_t i, const w::Type* want = nullptr) { return expressionAs(*b.args.at(i), want).text; };
    const std::string t = text(b);
    const w::Type* first = b.args.empty() ? nullptr : b.args[0]->type;
    switch (b.fn) {
    case B::AleaChaine: return {shared("STANDARD", "ALEACHAINE") + "(" + arg(0, integer) + ")"};
    case B::AleaNombre: return {shared("STANDARD", "ALEANOMBRE") + "(" + arg(0, integer) + ")"};
    case B::LongChaine: return {shared("STANDARD", "LONGCHAINE") + "(" + arg(0, string) + ")"};
    case B::Caract: return {shared("STANDARD", "CARACT") + "(" + arg(0, string) + ", " + arg(1) + ")"};
    case B::Exp: return {shared("STANDARD", "EXP") + "(" + arg(0) + ", " + arg(1) + ")"};
    case B::Max: return {shared("STANDARD", "MAX") + "(" + arg(0) + ", " + arg(1) + ")"};
    case B::Min: return {shared("STANDARD", "MIN") + "(" + arg(0) + ", " + arg(1) + ")"};
    case B::Mod: return {shared("STANDARD", "MOD") + "(" + arg(0) + ", " + arg(1) + ")"};
    case B::PileVide: return {routine(first, "PILEVIDE") + "(" + arg(0) + ")"};
    case B::AllocBloc: return {routine(first, "ALLOC_BLOC") + "(" + arg(0) + ")"};
    case B::FinFich: return {routine(first, "FINFICH") + "(" + arg(0) + ")"};
    case B::Fils: case B::Infor:
        return {routine(first, w::builtinName(b.fn)) + "(" + arg(0) + ", " + arg(1, integer) + ", " + t + ")"};
    case B::Degre: case B::Fd: case B::Fg: case B::FileVide: case B::Info: case B::Pere:
    case B::Precedent: case B::Suivant: case B::Valeur:
        return {routine(first, w::builtinName(b.fn)) + "(" + arg(0) + ", " + t + ")"};
    }
    throw TranslationError(b.pos.line, "Fonction inconnue");
}

CExpr CGenerator::element(const w::ElementExpr& e) {
    std::string out = routine(e.base->type, "ELEMENT") + "(" + expression(*e.base).text;
    for (const w::ExprPtr& i : e.indices) out += ", " + expressionAs(*i, program_.types.integer()).text;
    return {out + ", " + text(e) + ")"};
}

CExpr CGenerator::field(const w::FieldExpr& f) {
    return {routine(f.base->type, "STRUCT", f.field) + "(" + expression(*f.base).text + ", " + text(f) + ")"};
}

CExpr CGenerator::header(const w::HeaderExpr& h) {
    return {routine(h.file->type, "ENTETE", h.field) + "(" + expression(*h.file).text + ")"};
}

} // namespace lwc
