/*
 * Holds the token cursor, the error reporting and the depth counters that the grammar routines
 * share, and the entry point that runs them. parse() lexes the source, hands tokens and comments
 * to the Program, then lets parseProgram() walk the tokens through cur(), peek() and accept(). An
 * error is recorded in the result's own list; ParseStop then unwinds to a routine that can resume,
 * while ParseAbort ends the parse and the partial program is still returned.
 */
#include "w/parse/parser.h"

#include "w/parse/parser_impl.h"

namespace w {

namespace detail {

Parser::Parser(Program& program, std::vector<Diagnostic>& diagnostics)
    : program_(program), tokens_(program.tokens), diagnostics_(diagnostics) {}

const Token& Parser::peek(size_t ahead) const {
    const size_t at = pos_ + ahead;
    // Past the end, the last token stands in; the list must hold at least one token.
    return tokens_[at < tokens_.size() ? at : tokens_.size() - 1];
}

void Parser::advance() {
    if (pos_ + 1 < tokens_.size()) ++pos_;
}

const Token& Parser::accept(Tok t, Err e) {
    if (cur().code != t) fail(e);
    const Token& accepted = cur();
    advance();
    return accepted;
}

const Token& Parser::acceptName(Err e) {
    if (cur().code != Tok::Identifier && cur().keyword)
        fail(cur().pos, formatMessage(Msg::ReservedWordAsName, {cur().text}));
    if (cur().code != Tok::Identifier && e == Err::None) e = Err::IdentifierExpected;
    return accept(Tok::Identifier, e);
}

void Parser::report(SourcePos pos, std::string message, DiagKind kind) {
    // One mistake gives one message: later ones are dropped until recovered() is called, though
    // fail() still throws.
    if (quiet_) return;
    quiet_ = true;
    // Lexical diagnostics already in the list count towards the limit.
    if (static_cast<int>(diagnostics_.size()) >= kMaxErrors) {
        diagnostics_.push_back({DiagKind::Limit, pos, formatMessage(Msg::TooManyErrors)});
        throw ParseAbort{};
    }
    diagnostics_.push_back({kind, pos, std::move(message)});
}

void Parser::fail(SourcePos pos, std::string message, DiagKind kind) {
    report(pos, std::move(message), kind);
    throw ParseStop{};
}

void Parser::fail(Err e) {
    std::string message(syntaxMessage(e));
    if (e == Err::None) message = syntaxMessage(Err::ExpressionError);
    fail(cur().pos, std::move(message));
}

void Parser::Chain::next() {
    ++count_;
    if (++p_.treeDepth_ > kMaxTreeDepth) {
        p_.report(p_.cur().pos, formatMessage(Msg::ExpressionTooLong, {std::to_string(kMaxTreeDepth)}),
                  DiagKind::Limit);
        throw ParseAbort{};
    }
}

Parser::Nest::Nest(Parser& p) : p_(p) {
    ++p_.treeDepth_;
    if (++p_.depth_ > kMaxNesting) {
        // The destructor does not run when a constructor throws, so both counters are put back by
        // hand.
        --p_.depth_;
        --p_.treeDepth_;
        p_.report(p_.cur().pos, formatMessage(Msg::TooDeep, {std::to_string(kMaxNesting)}),
                  DiagKind::Limit);
        // Too deep to go on safely: the parse ends here.
        throw ParseAbort{};
    }
}

bool startsStatement(Tok t) {
    switch (t) {
    case Tok::Identifier: case Tok::Tantque: case Tok::Si: case Tok::Pour: case Tok::Appel:
    case Tok::Lire: case Tok::Ecrire: case Tok::OneArgOp: case Tok::TwoArgOp:
    case Tok::ThreeArgOp: case Tok::AffElement: case Tok::Creation: case Tok::Ouvrir:
    case Tok::SeqFileOp:
        return true;
    default:
        return false;
    }
}

} // namespace detail

ParseResult parse(std::string_view source) {
    ParseResult result;
    result.program = std::make_unique<Program>();
    LexResult lexed = lex(source);
    result.diagnostics = std::move(lexed.diagnostics);
    result.program->comments = std::move(lexed.comments);
    result.program->tokens = std::move(lexed.tokens);
    detail::Parser parser(*result.program, result.diagnostics);
    try {
        parser.parseProgram();
    } catch (const detail::ParseAbort&) {
    } catch (const detail::ParseStop&) {
    }
    // Lexical errors were recorded before all syntax errors, so the list needs one order by place.
    sortByPlace(result.diagnostics);
    return result;
}

} // namespace w
