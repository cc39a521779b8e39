// Statements.
#include <algorithm>
#include <climits>

#include "w/parse/parser_impl.h"

namespace w::detail {

namespace {

// This pair drives the count of open blocks during error recovery in statementList(). FIN is left
// out because it ends a whole program or module, not a nested block.
bool IsOpener(Tok t) { return t == Tok::Si || t == Tok::Tantque || t == Tok::Pour; }
bool IsCloser(Tok t) { return t == Tok::FinSi || t == Tok::FinTantque || t == Tok::FinPour; }

// A word that other languages put after a condition, which W does not have.
bool IsForeignWord(const Token& t, const char* word) {
    return t.code == Tok::Identifier && t.value == word;
}

Operation OperationOf(const std::string& w) {
    static const std::pair<const char*, Operation> table[] = {
        {"ALLOC_STRUCT", Operation::AllocStruct}, {"ALLOC_TAB", Operation::AllocTab},
        {"ALLOUER", Operation::Allouer},          {"CREERFILE", Operation::CreerFile},
        {"CREERNOEUD", Operation::CreerNoeud},    {"CREERPILE", Operation::CreerPile},
        {"FERMER", Operation::Fermer},            {"LIBERER", Operation::Liberer},
        {"LIBERERNOEUD", Operation::LibererNoeud}, {"LIBER_STRUCT", Operation::LiberStruct},
        {"LIBER_TAB", Operation::LiberTab},       {"AFF_ADR", Operation::AffAdr},
        {"AFF_ADRD", Operation::AffAdrd},         {"AFF_ADRG", Operation::AffAdrg},
        {"AFF_DEGRE", Operation::AffDegre},       {"AFF_FD", Operation::AffFd},
        {"AFF_FG", Operation::AffFg},             {"AFF_INFO", Operation::AffInfo},
        {"AFF_PERE", Operation::AffPere},         {"AFF_VAL", Operation::AffVal},
        {"DEFILER", Operation::Defiler},          {"DEPILER", Operation::Depiler},
        {"EMPILER", Operation::Empiler},          {"ENFILER", Operation::Enfiler},
        {"AFF_ENTETE", Operation::AffEntete},     {"AFF_FILS", Operation::AffFils},
        {"AFF_INFOR", Operation::AffInfor},       {"AFF_STRUCT", Operation::AffStruct},
        {"ECRIREDIR", Operation::EcrireDir},      {"LIREDIR", Operation::LireDir},
        {"ECRIRESEQ", Operation::EcrireSeq},      {"LIRESEQ", Operation::LireSeq},
        {"RAJOUTER", Operation::Rajouter},
    };
    for (const auto& [word, op] : table)
        if (w == word) return op;
    // Reached only by a word missing from the table. A new operation word needs its row above, or
    // it would pass for ALLOUER without any message. AFF_ELEMENT and OUVRIR have no row because
    // their own routines set the operation.
    return Operation::Allouer;
}

Creation CreationOf(const std::string& w) {
    static const std::pair<const char*, Creation> table[] = {
        {"CREER_ARB", Creation::CreerArb},   {"CREER_ARM", Creation::CreerArm},
        {"CREER_FILE", Creation::CreerFile}, {"CREER_LISTE", Creation::CreerListe},
        {"CREER_LISTEBI", Creation::CreerListeBi}, {"CREER_PILE", Creation::CreerPile},
        {"INIT_STRUCT", Creation::InitStruct}, {"INIT_TAB", Creation::InitTab},
        {"INIT_VECT", Creation::InitVect},
    };
    for (const auto& [word, c] : table)
        if (w == word) return c;
    // As for operations, a creation word without a row would be taken for CREER_LISTE.
    return Creation::CreerListe;
}

template <class T> std::unique_ptr<T> Made(const Token& first) {
    // Callers pass the statement's first token before moving past it. Only the position is set
    // here; statementList() adds the token range and the last line when the statement is complete.
    auto s = std::make_unique<T>();
    s->pos = first.pos;
    return s;
}

} // namespace

// statements -> statement { ";" statement }
Block Parser::statementList(Err closer) {
    Block block;
    for (;;) {
        const int start = index();
        try {
            StmtPtr s = statement(closer);
            // An empty statement comes back as null and leaves no entry, so a doubled semicolon or
            // one before FSI is accepted.
            if (s) {
                s->tokens = {start, index() - 1};
                s->endLine = prev().end.line;
                block.push_back(std::move(s));
            }
            recovered();
        } catch (const ParseStop&) {
            // Skip the rest of the faulty statement, its own blocks included.
            int open = 0;
            // The exception has unwound past the routines that knew the nesting, so it is counted
            // again from the statement's first token. In SI A : X := 1 FTQ ; the error arises at
            // FTQ with open at 1 for SI; the loop below lets FTQ bring it to 0, then stops at the
            // semicolon. Closers are counted without regard to their kind.
            for (int i = start; i < index(); ++i) {
                const Tok t = program_.tokens[static_cast<size_t>(i)].code;
                if (IsOpener(t)) ++open;
                if (IsCloser(t) && open > 0) --open;
            }
            while (!at(Tok::End)) {
                const Tok t = cur().code;
                // The end of a module stops the skip at any depth, so an unclosed block cannot
                // swallow the modules that follow.
                if (t == Tok::Fin || t == Tok::Action || t == Tok::Fonction) break;
                // At depth 0 these words belong to this list or to the block around it, so they
                // are left untaken. This also keeps the count from going below zero, since a
                // closer is only counted while a block is open.
                if (open == 0 && (t == Tok::Semicolon || t == Tok::Sinon || IsCloser(t))) break;
                if (IsOpener(t)) ++open;
                if (IsCloser(t)) --open;
                advance();
            }
            // back at a statement boundary: the next error is a new one
            if (at(Tok::Semicolon)) recovered();
        }
        if (at(Tok::Semicolon)) {
            advance();
            continue;
        }
        // A statement that starts on a later line: the ";" at the end of the
        // line before is missing. Said so, and the list goes on.
        if (!startsStatement(cur().code) || cur().pos.line <= prev().end.line) return block;
        // The message points at the end of the previous token. recovered() follows at once, so an
        // error in the next statement is still reported.
        report(prev().end, formatMessage(Msg::SemicolonAtLineEnd, {cur().text}), DiagKind::Syntax);
        recovered();
    }
}

// The word that closes a block; a statement that starts on a later line
// instead means that the ";" at the end of the previous line is missing.
void Parser::closeBlock(Tok closer, Err e, SourcePos& endPos) {
    // endPos is written only when the closing word is there; on failure it keeps the caller's
    // value.
    if (at(closer)) {
        endPos = cur().pos;
        advance();
        return;
    }
    if (startsStatement(cur().code) && cur().pos.line > prev().end.line)
        fail(prev().end, formatMessage(Msg::SemicolonAtLineEnd, {cur().text}));
    fail(e);
}

// statement -> empty | while | if | for | call | read | write | operation
//            | affelement | creation | open | seqfile | assignment
StmtPtr Parser::statement(Err closer) {
    // At the end of the text this is an empty statement, so the missing closing word is left for
    // closeBlock() to report.
    if (at(Tok::End)) return nullptr;
    // The Translator ends the text at a "$" right after a statement's first token.
    if (cur().dollarNext) fail(closer);
    switch (cur().code) {
    // These words end or separate statements. None is taken here: statementList() takes the
    // semicolon, and closeBlock() or ifStatement() the others.
    case Tok::FinTantque: case Tok::Sinon: case Tok::FinSi: case Tok::Fin: case Tok::FinPour:
    case Tok::Semicolon:
        return nullptr;
    case Tok::Tantque: return whileStatement();
    case Tok::Si: return ifStatement();
    case Tok::Pour: return forStatement();
    case Tok::Appel: return callStatement();
    case Tok::Lire: return readStatement();
    case Tok::Ecrire: return writeStatement();
    case Tok::OneArgOp: case Tok::TwoArgOp: case Tok::ThreeArgOp: return operationStatement();
    case Tok::AffElement: return elementAssignment();
    case Tok::Creation: return creationStatement();
    case Tok::Ouvrir: return openStatement();
    case Tok::SeqFileOp: return sequentialFileStatement();
    default: return assignment(closer);
    }
}

// while -> TANTQUE expression [ ":" ] statements FTQ
StmtPtr Parser::whileStatement() {
    auto s = Made<WhileStmt>(cur());
    advance();
    s->cond = expression();
    // The colon is optional. Faire in its place is refused, unless := follows: then it is a
    // variable and the body starts with its assignment.
    if (at(Tok::Colon))
        advance();
    else if (IsForeignWord(cur(), "Faire") && peek().code != Tok::Assign)
        fail(cur().pos, formatMessage(Msg::NotAWKeyword, {cur().text, "TANTQUE condition : instructions FTQ"}));
    {
        // The object restores the depth counters when the body ends, also when an exception passes
        // through.
        Nest nest(*this);
        s->body = statementList(Err::FtqExpected);
    }
    closeBlock(Tok::FinTantque, Err::FtqExpected, s->endPos);
    return s;
}

// if -> SI expression [ ":" ] statements [ SINON statements ] FSI
StmtPtr Parser::ifStatement() {
    auto s = Made<IfStmt>(cur());
    advance();
    s->cond = expression();
    if (at(Tok::Colon))
        advance();
    else if (IsForeignWord(cur(), "Alors") && peek().code != Tok::Assign)
        fail(cur().pos, formatMessage(Msg::NotAWKeyword, {cur().text, "SI condition : instructions FSI"}));
    // One level serves both branches, since they lie side by side, and it lasts until FSI is read.
    Nest nest(*this);
    s->then = statementList(Err::FsiExpected);
    // statementList() stops at SINON without taking it. A second SINON ends the other branch the
    // same way and is then refused by closeBlock().
    if (at(Tok::Sinon)) {
        s->hasElse = true;
        s->elsePos = cur().pos;
        advance();
        if (at(Tok::Colon)) fail(cur().pos, formatMessage(Msg::ColonAfterSinon));
        s->otherwise = statementList(Err::FsiExpected);
    }
    closeBlock(Tok::FinSi, Err::FsiExpected, s->endPos);
    return s;
}

// for -> POUR identifier ":=" expression "," expression [ "," expression ] [ ":" ]
//        statements FPOUR
StmtPtr Parser::forStatement() {
    auto s = Made<ForStmt>(cur());
    advance();
    s->var = name(acceptName(Err::IdentifierExpected));
    accept(Tok::Assign, Err::AssignExpected);
    s->start = expression();
    accept(Tok::Comma, Err::CommaExpected);
    s->limit = expression();
    if (at(Tok::Comma)) {
        advance();
        // Remembered so that the step's tokens can be read back after expression() has passed
        // them.
        const int first = index();
        s->step = expression();
        // The loop's form follows the step as written, as in the Translator.
        std::string text;
        // The tokens' texts are joined with nothing added between them and compared as text, not
        // evaluated: -1 gives Down, -2 SteppedDown, 2 SteppedUp, and 2-1 also SteppedUp although
        // its value is 1. Without a step the form keeps the node's initial value.
        for (int i = first; i < index(); ++i) text += pascalText(program_.tokens[static_cast<size_t>(i)]);
        if (text == "1" || text == "+1")
            s->form = ForForm::Up;
        else if (text == "-1")
            s->form = ForForm::Down;
        else
            s->form = text.rfind('-', 0) == 0 ? ForForm::SteppedDown : ForForm::SteppedUp;
    }
    if (at(Tok::Colon))
        advance();
    else if (IsForeignWord(cur(), "Faire") && peek().code != Tok::Assign)
        fail(cur().pos, formatMessage(Msg::NotAWKeyword, {cur().text, "POUR I := 1, N : instructions FPOUR"}));
    {
        Nest nest(*this);
        s->body = statementList(Err::FinExpected);
    }
    closeBlock(Tok::FinPour, Err::FinExpected, s->endPos);
    return s;
}

// call -> APPEL identifier [ "(" expression { "," expression } ")" ]
StmtPtr Parser::callStatement() {
    auto s = Made<CallStmt>(cur());
    advance();
    const Token& callee = acceptName(Err::IdentifierExpected);
    s->callee = callee.value;
    s->calleePos = callee.pos;
    // Parentheses are optional; without them the argument list stays empty.
    if (at(Tok::LParen)) s->args = arguments();
    return s;
}

// read -> LIRE "(" identifier { "," identifier } ")"
StmtPtr Parser::readStatement() {
    auto s = Made<ReadStmt>(cur());
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    s->targets.push_back(name(acceptName(Err::IdentifierExpected)));
    while (at(Tok::Comma)) {
        advance();
        s->targets.push_back(name(acceptName(Err::IdentifierExpected)));
    }
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// write -> ECRIRE "(" expression { "," expression } ")"
StmtPtr Parser::writeStatement() {
    auto s = Made<WriteStmt>(cur());
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    for (;;) {
        // Tested before the next item is read, so the error points at the first item over the
        // limit.
        if (static_cast<int>(s->items.size()) >= kMaxArguments)
            fail(cur().pos, formatMessage(Msg::TooManyWriteItems), DiagKind::Limit);
        s->items.push_back(expression());
        if (!at(Tok::Comma)) break;
        advance();
    }
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// operation -> op1 "(" expression ")"
//            | op2 "(" expression "," expression ")"
//            | op3 "(" expression "," expression "," expression ")"
StmtPtr Parser::operationStatement() {
    auto s = Made<OperationStmt>(cur());
    // Kind and operation are read before advance() moves on; the kind gives the number of
    // arguments to expect.
    const Tok kind = cur().code;
    s->op = OperationOf(cur().value);
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    s->args.push_back(expression());
    const int count = kind == Tok::OneArgOp ? 1 : kind == Tok::TwoArgOp ? 2 : 3;
    for (int k = 1; k < count; ++k) {
        accept(Tok::Comma, Err::CommaExpected);
        // Only the second argument of AFF_STRUCT and AFF_ENTETE is a field number. It must be a
        // number directly followed by a comma, so 2 + 1 is refused although it starts with one.
        const bool field = k == 1 && (s->op == Operation::AffStruct || s->op == Operation::AffEntete);
        // The field number becomes part of a routine's name: a constant.
        if (field && (!at(Tok::Number) || peek().code != Tok::Comma))
            fail(cur().pos, formatMessage(Msg::FieldNotLiteral, {operationName(s->op)}));
        // The number is only looked at here, and held at INT_MAX if larger; expression() then
        // takes the same token, so the field is in args as well.
        if (field) s->field = static_cast<int>(std::min<long long>(std::stoll(cur().value), INT_MAX));
        s->args.push_back(expression());
    }
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// affelement -> AFF_ELEMENT "(" expression "[" expression { "," expression } "]" ","
//               expression ")"
StmtPtr Parser::elementAssignment() {
    auto s = Made<OperationStmt>(cur());
    s->op = Operation::AffElement;
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    // The element written to becomes the first argument and its new value the second, so the
    // statement has the same shape as the other operations.
    auto target = std::make_unique<ElementExpr>();
    target->pos = cur().pos;
    target->base = elementBase();
    accept(Tok::LBracket, Err::LBracketExpected);
    target->indices.push_back(expression());
    while (at(Tok::Comma)) {
        advance();
        target->indices.push_back(expression());
    }
    accept(Tok::RBracket, Err::RBracketExpected);
    accept(Tok::Comma, Err::CommaExpected);
    s->args.push_back(std::move(target));
    s->args.push_back(expression());
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// creation -> op "(" identifier "," "[" value { "," value } "]" ")"
// value    -> expression | "[" expression { "," expression } "]"
StmtPtr Parser::creationStatement() {
    auto s = Made<CreationStmt>(cur());
    s->op = CreationOf(cur().value);
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    s->target = name(acceptName(Err::IdentifierExpected));
    accept(Tok::Comma, Err::CommaExpected);
    accept(Tok::LBracket, Err::LBracketExpected);
    for (;;) {
        // Either list or expr is filled, never both. For [1, [2, 3]] there are two values: the
        // first with expr, the second with a list of two elements. Lists go one level deep,
        // because inside one each element is read by expression().
        InitValue value;
        value.pos = cur().pos;
        if (at(Tok::LBracket)) {
            advance();
            for (;;) {
                InitValue element;
                element.pos = cur().pos;
                element.expr = expression();
                value.list.push_back(std::move(element));
                if (!at(Tok::Comma)) break;
                advance();
            }
            accept(Tok::RBracket, Err::RBracketExpected);
        } else {
            value.expr = expression();
        }
        s->values.push_back(std::move(value));
        if (!at(Tok::Comma)) break;
        advance();
    }
    accept(Tok::RBracket, Err::RBracketExpected);
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// open -> OUVRIR "(" expression "," expression "," expression ")"
StmtPtr Parser::openStatement() {
    auto s = Made<OperationStmt>(cur());
    s->op = Operation::Ouvrir;
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    s->args.push_back(expression());
    for (int k = 0; k < 2; ++k) {
        accept(Tok::Comma, Err::CommaExpected);
        s->args.push_back(expression());
    }
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// seqfile -> ( LIRESEQ | ECRIRESEQ | RAJOUTER ) "(" identifier "," identifier ")"
StmtPtr Parser::sequentialFileStatement() {
    auto s = Made<OperationStmt>(cur());
    s->op = OperationOf(cur().value);
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    // Both arguments go through acceptName(), so only plain names are taken, where
    // operationStatement() reads expressions.
    s->args.push_back(name(acceptName(Err::IdentifierExpected)));
    accept(Tok::Comma, Err::CommaExpected);
    s->args.push_back(name(acceptName(Err::IdentifierExpected)));
    accept(Tok::RParen, Err::RParenExpected);
    return s;
}

// assignment -> identifier ":=" expression
StmtPtr Parser::assignment(Err closer) {
    if (!at(Tok::Identifier)) {
        // A reserved word before := is a badly named variable. This test must come before the
        // closer error below, which would blame the block instead.
        if (cur().keyword && peek().code == Tok::Assign)
            fail(cur().pos, formatMessage(Msg::ReservedWordAsName, {cur().text}));
        // These tokens can neither start a statement nor close a block, so the message is about
        // the statement itself.
        if (at(Tok::Colon) || at(Tok::Comparison) || at(Tok::Number) || at(Tok::String) ||
            at(Tok::LParen) || at(Tok::RParen) || at(Tok::Comma) || at(Tok::Assign) ||
            at(Tok::LBracket) || at(Tok::RBracket) || at(Tok::Dot) || at(Tok::MulOp) ||
            at(Tok::AddOp) || at(Tok::Not) || at(Tok::BoolConst) || at(Tok::Nil))
            fail(cur().pos, formatMessage(Msg::StatementExpected, {cur().text}));
        // a word that starts another part of the algorithm: the block is not closed
        fail(closer);
    }
    auto s = Made<AssignStmt>(cur());
    // The node and the spelling are taken from the identifier before advance() passes it; the
    // spelling serves the two messages below.
    s->target = name(cur());
    const std::string spelling = cur().text;
    advance();
    // A parenthesis or bracket after the name means a call without APPEL or an assignment to an
    // element. Both are caught before accept(), which would only say that := is missing, and
    // prev() puts the message on the name.
    if (at(Tok::LParen)) fail(prev().pos, formatMessage(Msg::CallWithoutAppel, {spelling}));
    if (at(Tok::LBracket)) fail(prev().pos, formatMessage(Msg::IndexedAssignment, {spelling}));
    accept(Tok::Assign, Err::AssignExpected);
    s->value = expression();
    return s;
}

} // namespace w::detail
