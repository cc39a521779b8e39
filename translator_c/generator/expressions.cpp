// Expressions: W values as C expressions. Integer arithmetic goes through the
// library's checked operations (w_somme...), strings through its string
// routines, and every operation that can fail receives the W text of its
// call for its message.
#include <climits>

#include "c_text.h"
#include "generator.h"
#include "routine_names.h"

namespace c_translator {
namespace {

// A null type answers false, so callers can test the type of an expression without checking first
// that it has one.
bool is(const w::Type* t, w::TypeKind kind) { return t && t->kind == kind; }

// Parentheses go only around text that is not atomic. With the constants 2 + 3 as left operand of
// a product by 4, the result is "(2 + 3) * 4"; without them C would multiply 3 by 4 first.
std::string operand(const CExpr& e) { return e.atomic ? e.text : "(" + e.text + ")"; }

bool fits(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// The W types treated here as pointers in C. comparison() uses this to refuse <, <=, > and >= on
// them, while = and <> remain possible.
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
    // binary() sends only comparison operators to comparison(), the one caller, so the default
    // stands for the operator that has no case of its own.
    default: return ">=";
    }
}

} // namespace

// The W source of the expression, quoted as a C string. It becomes the last argument of the
// routines that name the failing call in their message.
std::string CGenerator::text(const w::Expr& e) { return cStringLiteral(w::sourceText(e)); }

namespace {

// A value that nothing can change: a literal.
bool isLiteral(const w::Expr* e) {
    // No source means that the operand needs no evaluation, such as the address of a variable.
    // Counting it as a literal keeps firstAssignments() from copying it into a temporary.
    if (!e) return true;
    // A signed constant such as -5 is a unary node over a literal, and is as unchangeable as the
    // literal itself.
    if (e->kind == w::ExprKind::Unary) return isLiteral(e->as<w::UnaryExpr>().operand.get());
    return e->kind == w::ExprKind::Integer || e->kind == w::ExprKind::String ||
           e->kind == w::ExprKind::Boolean || e->kind == w::ExprKind::Nil;
}

} // namespace

// C does not fix the order in which the arguments of a call are evaluated, but W operands must
// keep theirs. The operands before the last active one are therefore saved in temporaries. For A,
// F(X), 3 with F active, last is 1: A becomes w_valeur1, and F(X) and 3 stay in the call. The
// operands are modified in place, so callers must build their call from them afterwards.
std::vector<std::string> CGenerator::firstAssignments(std::vector<Operand>& operands) {
    size_t last = 0; // the last operand that calls an active module
    // The search starts at 1 because an active first operand has nothing before it to protect.
    // When last stays 0, the loop below does nothing and no temporary is made.
    for (size_t i = 1; i < operands.size(); ++i)
        if (operands[i].source && effects_.active(*operands[i].source)) last = i;
    std::vector<std::string> first;
    for (size_t i = 0; i < last; ++i) {
        if (isLiteral(operands[i].source)) continue;
        // The number comes from the temporaries already made in this function, so nested
        // expressions get distinct names. declareTemporaries() empties the list, and the next
        // function starts again at w_valeur1.
        const std::string name = "w_valeur" + std::to_string(temporaries_.size() + 1);
        temporaries_.emplace_back(operands[i].cType, name);
        first.push_back(name + " = " + operands[i].text);
        operands[i].text = name;
    }
    return first;
}

std::string CGenerator::inOrder(std::vector<Operand>& operands) {
    std::string first;
    // The assignments are joined by the comma operator, which evaluates its left side completely
    // before its right side. The trailing ", " is meant for the call that sequenced() adds.
    for (const std::string& a : firstAssignments(operands)) first += a + ", ";
    return first;
}

std::string CGenerator::sequenced(const std::string& first, const std::string& call) {
    // The parentheses keep the comma operator from being read as an argument separator when the
    // result is itself an argument: "(w_valeur1 = A, f(w_valeur1, g()))" is a single value.
    return first.empty() ? call : "(" + first + call + ")";
}

std::string CGenerator::shared(const std::string& section, const std::string& block) {
    // Requesting the block and naming its routine go together: a call written without require()
    // would refer to a routine that was never asked for in the library part.
    runtime_.require(section, block);
    return sharedRoutineName(section, block);
}

std::string CGenerator::routine(const w::Type* t, const std::string& block, int field) {
    // type() both converts the W type and registers it with the runtime, so the type is known
    // before a block is required for it. The key of the type and the field number enter the name,
    // which gives separate routines to separate types and fields.
    const TypeRef r = type(t);
    runtime_.require(r, block, field);
    return routineName(block, typeKey(*r), field);
}

std::string CGenerator::variable(const w::NameExpr& n) {
    const w::Symbol* s = n.symbol;
    if (!s) throw TranslationError(n.pos.line, "Nom non résolu : " + n.name);
    if (s->kind == w::SymbolKind::Result) return "w_resultat";
    // A parameter is a pointer in C, so its value is read through it. The parentheses make the
    // text atomic: name() can then declare it so, and a suffix such as ".c[0]" applies to the
    // value and not to the pointer.
    if (s->isParameter) return "(*" + cName(s->name) + ")";
    return cName(s->name);
}

std::string CGenerator::address(const w::Expr& e, int line) {
    if (e.kind != w::ExprKind::Name)
        throw TranslationError(line, "Une variable est attendue à la place de " + w::sourceText(e));
    const w::Symbol* s = e.as<w::NameExpr>().symbol;
    if (!s) throw TranslationError(line, "Nom non résolu : " + w::sourceText(e));
    if (s->kind == w::SymbolKind::Result) return "&w_resultat";
    // A parameter already holds the address of the caller's variable and is passed on as it is.
    // For X, a local variable gives "&X" and a parameter gives "X", so a change made by the called
    // routine reaches the original variable.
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
        // The value travels with the text so that unary() and binary() can compute on constants
        // and check that the result fits an int.
        return {std::to_string(v), true, v};
    }
    case w::ExprKind::String: {
        const std::string& s = e.as<w::StringLit>().value;
        // A one-character literal that the checks typed as a character becomes a C character
        // constant; other literals are built into a Chaine by the library routine.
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

// Only conversions between characters and strings are made here; for other pairs of types the
// expression comes out unchanged. A null `want` asks for no conversion.
CExpr CGenerator::expressionAs(const w::Expr& e, const w::Type* want) {
    if (want && is(want, w::TypeKind::String) && is(e.type, w::TypeKind::Char)) {
        // A literal is written directly as a string. Going through expression() would first
        // produce a character constant, then a needless conversion call.
        if (e.kind == w::ExprKind::String)
            return {shared("CHAINES", "LITTERAL") + "(" + cStringLiteral(e.as<w::StringLit>().value) + ")"};
        return {shared("CHAINES", "CAR_EN_CHAINE") + "(" + expression(e).text + ")"};
    }
    if (want && is(want, w::TypeKind::Char) && e.kind == w::ExprKind::String) {
        const std::string& s = e.as<w::StringLit>().value;
        if (s.size() == 1) return {cCharLiteral(s[0])};
    }
    // A string given where a character is wanted yields its first character. operand() is needed
    // because "." binds tighter than the operators an expression may contain.
    if (want && is(want, w::TypeKind::Char) && is(e.type, w::TypeKind::String))
        return {operand(expression(e)) + ".c[0]"};
    return expression(e);
}

CExpr CGenerator::unary(const w::UnaryExpr& u) {
    const CExpr o = expression(*u.operand);
    switch (u.op) {
    case w::UnaryOp::Not:
        // NON is logical on a boolean and works bit by bit on other operands. Using ~ on a boolean
        // would give a nonzero value for true as well as for false.
        if (is(u.operand->type, w::TypeKind::Boolean)) return {"!" + operand(o), false};
        return {"~" + operand(o), false};
    case w::UnaryOp::Plus:
        return o;
    case w::UnaryOp::Minus:
        // A negated constant remains a constant, so an enclosing operation can still be computed.
        // It is not atomic: negating it again gives "-(-5)" and not "--5", which C would read as a
        // decrement. When the opposite leaves the range, as for -(-2147483648), the checked
        // routine is called instead.
        if (o.constant && fits(-*o.constant)) return {"-" + operand(o), false, -*o.constant};
        return {shared("ENTIERS", "OPPOSE") + "(" + o.text + ")"};
    }
    return o;
}

CExpr CGenerator::binary(const w::BinaryExpr& b) {
    // Comparisons leave first, because their C form depends on the types of the two operands and
    // not on the type of the result, which is what the rest of the method looks at.
    if (w::isComparison(b.op)) return comparison(b, expression(*b.left), expression(*b.right));
    const bool strings = is(b.type, w::TypeKind::String);
    if (b.op == w::BinaryOp::Add && strings) {
        // Both sides are converted to the type of the result, so a character joined to a string
        // becomes a string first. "Chaine" is the C type of the temporary if one is needed.
        std::vector<Operand> o = {{expressionAs(*b.left, b.type).text, b.left.get(), "Chaine"},
                                  {expressionAs(*b.right, b.type).text, b.right.get(), "Chaine"}};
        const std::string first = inOrder(o);
        return {sequenced(first, shared("CHAINES", "CONCATENER") + "(" + o[0].text + ", " + o[1].text + ")")};
    }
    const CExpr l = expression(*b.left), r = expression(*b.right);
    if (b.op == w::BinaryOp::And || b.op == w::BinaryOp::Or) {
        const bool logical = is(b.type, w::TypeKind::Boolean);
        // The type of the result decides between the logical operators and the ones that work bit
        // by bit. The text is marked as not atomic, so an enclosing operator puts it in
        // parentheses.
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
            // A zero divisor leaves v empty. The operation then falls through to the checked
            // routine, so 7 / 0 is dealt with when the program runs and not during translation.
            if (b.op == w::BinaryOp::Div && y != 0) v = x / y;
            // The result is kept as a constant for the enclosing operation: in 2 + 3 * 4, the
            // product carries 12 and the sum then carries 14. A result outside the int range goes
            // to the checked routine.
            if (v && fits(*v)) return {operand(l) + a.symbol + operand(r), false, v};
        }
        std::vector<Operand> o = {{l.text, b.left.get(), "int"}, {r.text, b.right.get(), "int"}};
        const std::string first = inOrder(o);
        return {sequenced(first, shared("ENTIERS", a.block) + "(" + o[0].text + ", " + o[1].text + ")")};
    }
    throw TranslationError(b.pos.line, "Opérateur inconnu");
}

CExpr CGenerator::comparison(const w::BinaryExpr& b, const CExpr& left, const CExpr& right) {
    const w::Type *lt = b.left->type, *rt = b.right->type;
    const std::string op = comparisonText(b.op);
    // Textual means that at least one side is a string and the other is a string or a character.
    // Two characters are not textual and are compared directly as C values.
    const bool textual = (is(lt, w::TypeKind::String) || is(rt, w::TypeKind::String)) &&
                         (is(lt, w::TypeKind::Char) || is(lt, w::TypeKind::String)) &&
                         (is(rt, w::TypeKind::Char) || is(rt, w::TypeKind::String));
    const bool ordered = b.op != w::BinaryOp::Eq && b.op != w::BinaryOp::Ne;
    if (!textual && ordered && (isPointer(lt) || isPointer(rt)))
        throw TranslationError(b.pos.line, "Comparaison d'ordre entre des pointeurs : " + w::sourceText(b));
    std::vector<Operand> o;
    if (textual) {
        const w::Type* s = program_.types.string();
        o = {{expressionAs(*b.left, s).text, b.left.get(), "Chaine"},
             {expressionAs(*b.right, s).text, b.right.get(), "Chaine"}};
    } else {
        // NIL has no C type of its own, so the type is taken from the other side. The right
        // operand has an empty C type because it comes last, and firstAssignments() makes
        // temporaries only for operands that precede another.
        const w::Type* t = is(lt, w::TypeKind::Nil) ? rt : lt;
        o = {{left.text, b.left.get(), t ? cTypeOf(t) : "int"}, {right.text, b.right.get(), ""}};
    }
    const std::string first = inOrder(o);
    std::string compare;
    if (textual) {
        // The routine returns a number whose sign gives the order, so A < B becomes a call
        // followed by "< 0", and equality becomes "== 0".
        compare = shared("CHAINES", "COMPARER") + "(" + o[0].text + ", " + o[1].text + ") " + op + " 0";
    } else if (ordered && is(lt, w::TypeKind::Char) && is(rt, w::TypeKind::Char)) {
        // Characters are ordered by their codes from 0 to 255, as in Pascal.
        compare = "(unsigned char) " + operand(CExpr{o[0].text, o[0].text == left.text ? left.atomic : true}) +
                  " " + op + " (unsigned char) " + operand(right);
    } else {
        // If inOrder() replaced the left text by a temporary, the new text is a plain name and
        // needs no parentheses; otherwise the original atomic flag still applies.
        compare = operand(CExpr{o[0].text, o[0].text == left.text ? left.atomic : true}) + " " + op + " " +
                  operand(right);
    }
    // A bare comparison is not atomic. With assignments in front, the whole is already in
    // parentheses and can stand as an operand.
    return first.empty() ? CExpr{compare, false} : CExpr{"(" + first + compare + ")"};
}

std::string CGenerator::arguments(const w::Module* module, const std::vector<w::Argument>& args, int line,
                                  std::string* first) {
    std::vector<Operand> operands;
    std::vector<std::string> types;
    for (size_t i = 0; i < args.size(); ++i) {
        const w::Symbol* formal = module && i < module->params.size() ? parameter(*module, i) : nullptr;
        // The type of the formal parameter wins over that of the argument, so a character passed
        // to a string parameter is converted. Without a known formal parameter the argument keeps
        // its own type.
        const w::Type* t = formal ? formal->type : args[i].value->type;
        types.push_back(cTypeOf(t));
        // An address has no source expression, so it is never saved in a temporary; the module
        // must receive the variable itself to be able to change it.
        if (args[i].byReference) operands.push_back({address(*args[i].value, line), nullptr, ""});
        else operands.push_back({expressionAs(*args[i].value, t).text, args[i].value.get(), types.back()});
    }
    *first = inOrder(operands);
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        // Every parameter is passed by reference: a value gets a copy of its
        // own, an array of one element that the module may change.
        const std::string a = args[i].byReference ? operands[i].text : "(" + types[i] + "[]){" + operands[i].text + "}";
        out += (i ? ", " : "") + a;
    }
    return out;
}

CExpr CGenerator::call(const w::Module* module, const std::string& callee,
                       const std::vector<w::Argument>& args, int line) {
    // Without its definition the parameter types are unknown, so the call is refused with the line
    // of the call.
    if (!module) throw TranslationError(line, "Module sans définition : " + callee);
    std::string first;
    const std::string list = arguments(module, args, line, &first);
    return {sequenced(first, cName(callee) + "(" + list + ")")};
}

CExpr CGenerator::builtin(const w::BuiltinExpr& b) {
    using B = w::Builtin;
    const w::Type* integer = program_.types.integer();
    const w::Type* string = program_.types.string();
    const w::Type* first = b.args.empty() ? nullptr : b.args[0]->type;
    // The routine, and the type each argument is given as.
    std::string name;
    // A null entry leaves the argument in its own type. The assignments below may make this list
    // shorter than the arguments, hence the test on its size before it is read.
    std::vector<const w::Type*> wanted(b.args.size(), nullptr);
    bool quoted = false; // the routine takes the W text of the call
    switch (b.fn) {
    case B::AleaChaine: name = shared("STANDARD", "ALEACHAINE"); wanted = {integer}; break;
    case B::AleaNombre: name = shared("STANDARD", "ALEANOMBRE"); wanted = {integer}; break;
    case B::LongChaine: name = shared("STANDARD", "LONGCHAINE"); wanted = {string}; break;
    case B::Caract: name = shared("STANDARD", "CARACT"); wanted = {string, integer}; break;
    case B::Exp: name = shared("STANDARD", "EXP"); break;
    case B::Max: name = shared("STANDARD", "MAX"); break;
    case B::Min: name = shared("STANDARD", "MIN"); break;
    case B::Mod: name = shared("STANDARD", "MOD"); break;
    // The routines chosen through routine() depend on the type of the first argument. If there is
    // none, type() receives null and throws.
    case B::PileVide: name = routine(first, "PILEVIDE"); break;
    case B::AllocBloc: name = routine(first, "ALLOC_BLOC"); break;
    case B::FinFich: name = routine(first, "FINFICH"); break;
    case B::Fils: case B::Infor:
        name = routine(first, w::builtinName(b.fn));
        wanted = {nullptr, integer};
        quoted = true;
        break;
    case B::Degre: case B::Fd: case B::Fg: case B::FileVide: case B::Info: case B::Pere:
    case B::Precedent: case B::Suivant: case B::Valeur:
        name = routine(first, w::builtinName(b.fn));
        quoted = true;
        break;
    }
    std::vector<Operand> o;
    for (size_t i = 0; i < b.args.size(); ++i) {
        const w::Type* t = i < wanted.size() && wanted[i] ? wanted[i] : b.args[i]->type;
        o.push_back({expressionAs(*b.args[i], t).text, b.args[i].get(), cTypeOf(t)});
    }
    const std::string before = inOrder(o);
    std::string call = name + "(";
    for (size_t i = 0; i < o.size(); ++i) call += (i ? ", " : "") + o[i].text;
    // The text goes last and needs no ordering, being a constant string.
    if (quoted) call += ", " + text(b);
    return {sequenced(before, call + ")")};
}

CExpr CGenerator::element(const w::ElementExpr& e) {
    std::vector<Operand> o = {{expression(*e.base).text, e.base.get(), cTypeOf(e.base->type)}};
    for (const w::ExprPtr& i : e.indices)
        o.push_back({expressionAs(*i, program_.types.integer()).text, i.get(), "int"});
    const std::string before = inOrder(o);
    std::string call = routine(e.base->type, "ELEMENT") + "(";
    for (size_t i = 0; i < o.size(); ++i) call += (i ? ", " : "") + o[i].text;
    return {sequenced(before, call + ", " + text(e) + ")")};
}

CExpr CGenerator::field(const w::FieldExpr& f) {
    // There is a single operand to evaluate, so no ordering is needed. The field is chosen by the
    // name of the routine, not by an argument.
    return {routine(f.base->type, "STRUCT", f.field) + "(" + expression(*f.base).text + ", " + text(f) + ")"};
}

CExpr CGenerator::header(const w::HeaderExpr& h) {
    return {routine(h.file->type, "ENTETE", h.field) + "(" + expression(*h.file).text + ")"};
}

} // namespace c_translator
