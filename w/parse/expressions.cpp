// Expressions, with Pascal's precedence.
#include <algorithm>
#include <climits>

#include "w/parse/parser_impl.h"

namespace w::detail {

namespace {

// Assign counts too, so that an assignment with nothing usable after it is reported as a missing
// operand, not as a general expression error.
bool IsOperator(Tok t) {
    return t == Tok::AddOp || t == Tok::MulOp || t == Tok::Comparison || t == Tok::Not ||
           t == Tok::Assign;
}

// Tokens that can start an expression (the Translator's test).
bool StartsExpression(Tok t) {
    switch (t) {
    case Tok::Identifier: case Tok::Number: case Tok::String: case Tok::LParen: case Tok::Not:
    case Tok::FileFunc: case Tok::BoolConst: case Tok::OneArgFunc: case Tok::TreeFunc2:
    case Tok::Element: case Tok::TwoArgFunc: case Tok::Nil: case Tok::AddOp:
        return true;
    default:
        return false;
    }
}

BinaryOp ComparisonOf(const std::string& v) {
    if (v == "=") return BinaryOp::Eq;
    if (v == "<") return BinaryOp::Lt;
    if (v == "<=") return BinaryOp::Le;
    if (v == ">") return BinaryOp::Gt;
    if (v == ">=") return BinaryOp::Ge;
    return BinaryOp::Ne; // "<>", "#", "^="
}

// The word must be in the table: an unknown one comes back as Valeur, not as an error. STRUCT,
// ENTETE and ELEMENT have no entry, since standardCall makes other nodes for them before it looks
// here.
Builtin BuiltinOf(const std::string& w) {
    static const std::pair<const char*, Builtin> table[] = {
        {"ALEACHAINE", Builtin::AleaChaine}, {"ALEANOMBRE", Builtin::AleaNombre},
        {"DEGRE", Builtin::Degre},           {"FD", Builtin::Fd},
        {"FG", Builtin::Fg},                 {"FILEVIDE", Builtin::FileVide},
        {"INFO", Builtin::Info},             {"LONGCHAINE", Builtin::LongChaine},
        {"PERE", Builtin::Pere},             {"PILEVIDE", Builtin::PileVide},
        {"PRECEDENT", Builtin::Precedent},   {"SUIVANT", Builtin::Suivant},
        {"VALEUR", Builtin::Valeur},         {"FILS", Builtin::Fils},
        {"INFOR", Builtin::Infor},           {"CARACT", Builtin::Caract},
        {"EXP", Builtin::Exp},               {"MAX", Builtin::Max},
        {"MIN", Builtin::Min},               {"MOD", Builtin::Mod},
        {"ALLOC_BLOC", Builtin::AllocBloc},  {"FINFICH", Builtin::FinFich},
    };
    for (const auto& [word, b] : table)
        if (w == word) return b;
    return Builtin::Valeur;
}

ExprPtr Binary(BinaryOp op, SourcePos pos, ExprPtr left, ExprPtr right) {
    auto b = std::make_unique<BinaryExpr>();
    b->op = op;
    // The node starts where its left operand starts, and opPos keeps the operator: for A + B, pos
    // is at A and opPos at +. The position must be read before left is moved.
    b->pos = left ? left->pos : pos;
    b->opPos = pos;
    b->left = std::move(left);
    b->right = std::move(right);
    return b;
}

} // namespace

std::unique_ptr<NameExpr> Parser::name(const Token& t) {
    auto n = std::make_unique<NameExpr>();
    n->pos = t.pos;
    n->name = t.value;
    n->spelling = t.text;
    return n;
}

// expression -> simple [ comparison simple ]
ExprPtr Parser::expression() {
    Nest nest(*this);
    ExprPtr left = simpleExpression();
    if (!at(Tok::Comparison)) return left;
    // op refers to the token itself and is still used after advance(), so tokens must stay in
    // place while the parser moves on.
    const Token& op = cur();
    advance();
    ExprPtr right = simpleExpression();
    // Comparisons do not chain: A < B < C stops here, while (A < B) = C passes, its first
    // comparison being inside a factor.
    if (at(Tok::Comparison)) fail(cur().pos, formatMessage(Msg::TwoComparisons));
    return Binary(ComparisonOf(op.value), op.pos, std::move(left), std::move(right));
}

// simple -> [ "+" | "-" ] term { ( "+" | "-" | OU ) term }
ExprPtr Parser::simpleExpression() {
    if (!StartsExpression(cur().code)) {
        if (IsOperator(prev().code)) fail(cur().pos, formatMessage(Msg::OperandMissing, {prev().text}));
        fail(Err::ExpressionError);
    }
    const Token* sign = nullptr;
    if (at(Tok::AddOp)) {
        // OU cannot stand in front of an expression
        if (cur().value != "+" && cur().value != "-") fail(Err::ExpressionError);
        sign = &cur();
        advance();
    }
    ExprPtr left = term();
    // The sign covers the whole first term and no more: -A * B + C becomes (-(A * B)) + C.
    if (sign) {
        auto u = std::make_unique<UnaryExpr>();
        u->pos = sign->pos;
        u->op = sign->value == "-" ? UnaryOp::Minus : UnaryOp::Plus;
        u->operand = std::move(left);
        left = std::move(u);
    }
    // The loop groups from the left, A - B - C as (A - B) - C. Each operator adds a level to the
    // tree although the parser does not recurse; chain.next() runs once for each, before its node
    // is made.
    Chain chain(*this);
    while (at(Tok::AddOp)) {
        chain.next();
        const Token& op = cur();
        advance();
        const BinaryOp kind = op.value == "+" ? BinaryOp::Add : op.value == "-" ? BinaryOp::Sub : BinaryOp::Or;
        left = Binary(kind, op.pos, std::move(left), term());
    }
    return left;
}

// term -> factor { ( "*" | "/" | ET ) factor }
ExprPtr Parser::term() {
    ExprPtr left = factor();
    Chain chain(*this);
    // ET binds as tightly as * and tighter than a comparison: A = B ET C is read as A = (B ET C),
    // so two comparisons joined by ET need parentheses.
    while (at(Tok::MulOp)) {
        chain.next();
        const Token& op = cur();
        advance();
        const BinaryOp kind = op.value == "*" ? BinaryOp::Mul : op.value == "/" ? BinaryOp::Div : BinaryOp::And;
        left = Binary(kind, op.pos, std::move(left), factor());
    }
    return left;
}

// factor -> number | string | VRAI | FAUX | NIL | "(" expression ")" | NON factor
//         | standard function call
//         | identifier [ "(" expression { "," expression } ")" ]
ExprPtr Parser::factor() {
    const Token& t = cur();
    switch (t.code) {
    case Tok::Number: {
        auto e = std::make_unique<IntegerLit>();
        e->pos = t.pos;
        // std::stoll throws when the digits do not fit a long long, so the token must hold a
        // number in that range.
        e->value = std::stoll(t.value);
        advance();
        return e;
    }
    case Tok::String: {
        auto e = std::make_unique<StringLit>();
        e->pos = t.pos;
        e->value = t.value;
        advance();
        return e;
    }
    case Tok::BoolConst: {
        auto e = std::make_unique<BooleanLit>();
        e->pos = t.pos;
        e->value = t.value == "VRAI";
        advance();
        return e;
    }
    case Tok::Nil: {
        auto e = std::make_unique<NilLit>();
        e->pos = t.pos;
        advance();
        return e;
    }
    case Tok::LParen: {
        advance();
        ExprPtr inner = expression();
        accept(Tok::RParen, Err::RParenExpected);
        // Parentheses leave no node of their own, only this flag; the position stays that of the
        // inner expression.
        inner->parenthesized = true;
        return inner;
    }
    case Tok::Not: {
        // NON NON A recurses through factor without passing through expression, so this level
        // needs its own Nest.
        Nest nest(*this);
        auto u = std::make_unique<UnaryExpr>();
        u->pos = t.pos;
        u->op = UnaryOp::Not;
        advance();
        // The operand is a factor only: NON A = B is read as (NON A) = B.
        u->operand = factor();
        return u;
    }
    case Tok::OneArgFunc: case Tok::TreeFunc2: case Tok::Element: case Tok::TwoArgFunc:
    case Tok::Structure: case Tok::FileFunc:
        return standardCall();
    case Tok::Identifier: break;
    default:
        // The calls to fail() in this case must not return: the code after the switch takes t for
        // an identifier.
        if (IsOperator(prev().code)) fail(t.pos, formatMessage(Msg::OperandMissing, {prev().text}));
        if (t.keyword && t.code != Tok::End)
            fail(t.pos, formatMessage(Msg::ReservedWordAsName, {t.text}));
        fail(Err::ExpressionError);
    }
    const SourcePos pos = t.pos;
    const std::string spelling = t.text;
    std::unique_ptr<NameExpr> n = name(t);
    advance();
    // A bracket right after a name is accepted only at the level marked by elementBase. In
    // ELEMENT(T[I]) it is left for standardCall to read; in ELEMENT(F(T[I])[J]) the name T lies
    // deeper, inside the arguments of F, and is refused.
    if (at(Tok::LBracket) && depth_ != elementBase_)
        fail(pos, formatMessage(Msg::IndexedRead, {spelling}));
    if (!at(Tok::LParen)) return n;
    auto call = std::make_unique<CallExpr>();
    call->pos = pos;
    call->callee = n->name;
    call->args = arguments();
    return call;
}

// arguments -> "(" expression { "," expression } ")"
std::vector<Argument> Parser::arguments() {
    // The caller has checked that cur() is the opening parenthesis. At least one argument is
    // needed, since expression() refuses a closing parenthesis; the limit is tested before each
    // argument, so exactly kMaxArguments pass.
    std::vector<Argument> args;
    const SourcePos open = cur().pos;
    advance(); // "("
    for (;;) {
        if (static_cast<int>(args.size()) >= kMaxArguments)
            fail(open, formatMessage(Msg::TooManyArguments, {prev().text}), DiagKind::Limit);
        args.push_back({expression(), false});
        if (!at(Tok::Comma)) break;
        advance();
    }
    accept(Tok::RParen, Err::RParenExpected);
    return args;
}

// Marks the level at which expression() will run, one deeper than now, as the one where factor
// lets a bracket follow a name. The old mark must be back before the indices are read: they run at
// that same level, and U[1] in ELEMENT(T[U[1]]) would otherwise slip through.
ExprPtr Parser::elementBase() {
    const int saved = elementBase_;
    elementBase_ = depth_ + 1;
    ExprPtr base = expression();
    elementBase_ = saved;
    return base;
}

// standard -> ( VALEUR | SUIVANT | ... ) "(" expression ")"
//           | ( FILS | INFOR | CARACT | EXP | MAX | MIN | MOD ) "(" expression "," expression ")"
//           | ( STRUCT | ENTETE ) "(" expression "," number ")"
//           | ELEMENT "(" expression "[" expression { "," expression } "]" ")"
//           | ( FINFICH | ALLOC_BLOC ) "(" identifier ")"
ExprPtr Parser::standardCall() {
    const Token& t = cur();
    advance();
    if (t.code == Tok::Structure) fail(t.pos, std::string(syntaxMessage(Err::ExpressionError)));
    if (!at(Tok::LParen)) {
        // Min, Max, Degre... written as names
        const Tok next = cur().code;
        // An operator or a closing token after the word shows that it was used as a variable, as
        // in MAX + 1; anything else is taken for a call that lacks its parenthesis.
        if (IsOperator(next) || next == Tok::Semicolon || next == Tok::RParen || next == Tok::Comma ||
            next == Tok::Colon || next == Tok::End || next == Tok::Fin || next == Tok::RBracket)
            fail(t.pos, formatMessage(Msg::ReservedWordAsName, {t.text}));
        fail(Err::LParenExpected);
    }
    advance(); // "("
    // A file function takes a bare name, as in FINFICH(F), not an expression; the name is still
    // stored as an argument like those of the other builtins.
    if (t.code == Tok::FileFunc) {
        auto b = std::make_unique<BuiltinExpr>();
        b->pos = t.pos;
        b->fn = BuiltinOf(t.value);
        b->args.push_back(name(acceptName(Err::IdentifierExpected)));
        accept(Tok::RParen, Err::RParenExpected);
        return b;
    }
    if (t.code == Tok::Element) {
        auto e = std::make_unique<ElementExpr>();
        e->pos = t.pos;
        e->base = elementBase();
        accept(Tok::LBracket, Err::LBracketExpected);
        e->indices.push_back(expression());
        while (at(Tok::Comma)) {
            advance();
            e->indices.push_back(expression());
        }
        accept(Tok::RBracket, Err::RBracketExpected);
        accept(Tok::RParen, Err::RParenExpected);
        return e;
    }
    ExprPtr first = expression();
    if (t.code == Tok::OneArgFunc) {
        accept(Tok::RParen, Err::RParenExpected);
        auto b = std::make_unique<BuiltinExpr>();
        b->pos = t.pos;
        b->fn = BuiltinOf(t.value);
        b->args.push_back(std::move(first));
        return b;
    }
    accept(Tok::Comma, Err::CommaExpected);
    if (t.value == "STRUCT" || t.value == "ENTETE") {
        // The field number becomes part of a routine's name: a constant.
        if (!at(Tok::Number)) fail(cur().pos, formatMessage(Msg::FieldNotLiteral, {t.value}));
        // Clamped before the cast so that a large literal does not wrap: with a 32-bit int,
        // 3000000000 becomes 2147483647.
        const int field = static_cast<int>(std::min<long long>(std::stoll(cur().value), INT_MAX));
        advance();
        accept(Tok::RParen, Err::RParenExpected);
        if (t.value == "STRUCT") {
            auto f = std::make_unique<FieldExpr>();
            f->pos = t.pos;
            f->base = std::move(first);
            f->field = field;
            return f;
        }
        auto h = std::make_unique<HeaderExpr>();
        h->pos = t.pos;
        h->file = std::move(first);
        h->field = field;
        return h;
    }
    // What remains are the functions of two arguments. The second is a full expression, as in
    // FILS(A, I + 1), unlike the literal field number above.
    auto b = std::make_unique<BuiltinExpr>();
    b->pos = t.pos;
    b->fn = BuiltinOf(t.value);
    b->args.push_back(std::move(first));
    b->args.push_back(expression());
    accept(Tok::RParen, Err::RParenExpected);
    return b;
}

} // namespace w::detail
