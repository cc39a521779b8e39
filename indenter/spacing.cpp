#include "spacing.h"

#include <string_view>

namespace indenter {

namespace {

using w::Tok;

// A token after which an operator is binary: the end of an operand.
bool endsOperand(Tok t) {
    switch (t) {
    case Tok::Identifier: case Tok::Number: case Tok::String: case Tok::BoolConst: case Tok::Nil:
    case Tok::RParen: case Tok::RBracket:
        return true;
    default:
        return false;
    }
}

// Words written right against their "(": calls, operations, and the types
// with a size (VECTEUR(10), ARM(3), FONCTION(ENTIER)).
bool takesParenthesis(Tok t) {
    switch (t) {
    case Tok::Identifier: case Tok::Ecrire: case Tok::Lire: case Tok::OneArgOp:
    case Tok::TwoArgOp: case Tok::ThreeArgOp: case Tok::AffElement: case Tok::Element:
    case Tok::OneArgFunc: case Tok::TwoArgFunc: case Tok::TreeFunc2: case Tok::Creation:
    case Tok::Ouvrir: case Tok::SeqFileOp: case Tok::FileFunc: case Tok::Array: case Tok::Arm:
    case Tok::Fonction:
        return true;
    default:
        return false;
    }
}

// ENTETE in a file's declaration (F UN FICHIER DE ENTIER ENTETE (CHAINE)),
// after the element type, rather than ENTETE(F, 1) in an expression.
bool isFileHeader(const w::Token* before, const w::Token& token) {
    return token.code == Tok::TwoArgFunc && token.value == "ENTETE" && before &&
           (before->code == Tok::TypeWord || before->code == Tok::RParen);
}

bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Written together, the two texts would read as other tokens ("<" and "="
// as "<=", two words as one, two strings as one with a quote inside).
bool wouldMerge(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) return false;
    const char a = left.back(), b = right.front();
    if (isWordChar(a) && isWordChar(b)) return true;
    if (a == '\'' && b == '\'') return true;
    if (b == '=' && (a == '<' || a == '>' || a == ':' || a == '^')) return true;
    if (a == '<' && b == '>') return true;
    if (a == '/' && b == '*') return true;
    return false;
}

} // namespace

bool isPrefixOperator(const w::Token* before, const w::Token& token) {
    if (token.code == Tok::Not) return true;
    return token.code == Tok::AddOp && (token.value == "+" || token.value == "-") &&
           !(before && endsOperand(before->code));
}

Join joinTokens(const w::Token* beforePrev, const w::Token& prev, const w::Token& next) {
    Join join;
    switch (next.code) {
    case Tok::RParen: case Tok::RBracket: case Tok::Comma: case Tok::Semicolon:
        join = {false, false};
        break;
    case Tok::Colon:
        join = {true, false};
        break;
    case Tok::LParen:
        if (takesParenthesis(prev.code) && !isFileHeader(beforePrev, prev)) join = {false, false};
        break;
    case Tok::LBracket:
        if (prev.code == Tok::Identifier || prev.code == Tok::RParen ||
            prev.code == Tok::RBracket)
            join = {false, false};
        break;
    default:
        break;
    }
    if (prev.code == Tok::LParen || prev.code == Tok::LBracket) join = {false, false};
    // A sign or "^" stays against its operand; the word NON is followed by a blank.
    if (isPrefixOperator(beforePrev, prev)) join = {prev.keyword != nullptr, false};
    if (!join.blank && wouldMerge(prev.text, next.text)) join.blank = true;
    return join;
}

} // namespace indenter
