/*
 * Weighs the Translator's result against the front-end's diagnostics for one text. Classify first
 * reduces a run to success, a lexical or syntax error, or some other failure; Disagreement then
 * compares that with the front-end's first lexical, syntax or limit diagnostic and returns an
 * empty string or a French sentence describing the breach. The permitted differences are two lists
 * of message templates, and FromTemplate recognises a finished message as coming from one of them.
 */
#include "agreement_rules.h"

namespace wtest {

namespace {

bool FromAny(const std::string& message, std::initializer_list<w::Msg> ms) {
    for (const w::Msg m : ms)
        if (FromTemplate(message, m)) return true;
    return false;
}

// Messages that place a fault the Translator reports later on a line
// before the Translator's.
const std::initializer_list<w::Msg> kMoreExact = {
    w::Msg::SemicolonAtLineEnd, w::Msg::UnclosedString, w::Msg::UnclosedBraceComment,
    w::Msg::UnclosedSlashComment, w::Msg::NotAWKeyword};

// Faults the front-end refuses and the Translator lets through: text it
// would ignore, lines it would cut, words it would misread, and limits.
const std::initializer_list<w::Msg> kStricter = {
    w::Msg::TextAfterDollar, w::Msg::LineTooLong, w::Msg::HeaderWord, w::Msg::TooDeep,
    w::Msg::ExpressionTooLong};

// Limit counts here, so a refusal for depth or length must be excused by kStricter when the
// Translator succeeds. Diagnostics of other kinds are passed over.
bool IsSyntactic(const w::Diagnostic& d) {
    return d.kind == w::DiagKind::Lexical || d.kind == w::DiagKind::Syntax || d.kind == w::DiagKind::Limit;
}

} // namespace

TranslatorSide Classify(const translator::RunOutcome& r) {
    TranslatorSide o;
    o.line = r.line;
    o.message = r.message;
    if (r.kind == translator::RunOutcome::Kind::Success) return o;
    o.kind = TranslatorSide::Other;
    if (r.kind == translator::RunOutcome::Kind::LexicalError) o.kind = TranslatorSide::LexicalOrSyntax;
    // A syntax error whose text is not in the front-end's table stays Other, which asks only that
    // the front-end refuse the text, on whatever line.
    if (r.kind == translator::RunOutcome::Kind::SyntaxError)
        for (int n = 0; n < w::kSyntaxErrorCount; ++n)
            if (r.message == w::syntaxMessage(n)) o.kind = TranslatorSide::LexicalOrSyntax;
    return o;
}

// Fills each hole with \x01, then looks for the fixed pieces between holes in order. A template
// without holes must equal the whole message.
bool FromTemplate(const std::string& message, w::Msg m) {
    const std::string pattern = w::formatMessage(m, {"\x01", "\x01", "\x01", "\x01"});
    size_t at = 0, from = 0;
    bool first = true;
    for (;;) {
        const size_t hole = pattern.find('\x01', from);
        const std::string piece = pattern.substr(from, hole == std::string::npos ? std::string::npos : hole - from);
        if (first) {
            if (message.compare(0, piece.size(), piece) != 0) return false;
            at = piece.size();
            first = false;
        } else {
            // The last piece is sought from the end: with a template ending in a hole and " »", a
            // filled text that itself holds " »" would stop a forward search too early. An empty
            // last piece matches at the end of the message.
            const size_t found = hole == std::string::npos ? message.rfind(piece) : message.find(piece, at);
            if (found == std::string::npos || found < at) return false;
            at = found + piece.size();
        }
        if (hole == std::string::npos) return at == message.size();
        from = hole + 1;
    }
}

std::string Disagreement(const TranslatorSide& back, const w::Analysis& front) {
    const w::Diagnostic* firstSyntactic = nullptr;
    for (const w::Diagnostic& d : front.diagnostics)
        if (IsSyntactic(d)) {
            firstSyntactic = &d;
            break;
        }
    const std::string seen = firstSyntactic ? std::to_string(firstSyntactic->pos.line) + " « " +
                                                  firstSyntactic->message + " »"
                                            : std::string("rien");
    switch (back.kind) {
    case TranslatorSide::LexicalOrSyntax: {
        const std::string both = "Traducteur : ligne " + std::to_string(back.line) + " « " + back.message +
                                 " », front-end : " + seen;
        if (!firstSyntactic) return "erreur du Traducteur non vue : " + both;
        if (firstSyntactic->pos.line > back.line) return "erreur placée plus loin : " + both;
        if (firstSyntactic->pos.line < back.line && !FromAny(firstSyntactic->message, kMoreExact) &&
            !FromAny(firstSyntactic->message, kStricter))
            return "erreur placée plus tôt sans raison : " + both;
        return "";
    }
    case TranslatorSide::Other:
        if (front.ok()) return "le Traducteur échoue (« " + back.message + " ») et le front-end accepte";
        return "";
    case TranslatorSide::Success:
        // kMoreExact is no excuse here: those messages may only move an error, not add one.
        if (firstSyntactic && !FromAny(firstSyntactic->message, kStricter))
            return "le Traducteur accepte, le front-end voit une erreur de syntaxe : " + seen;
        return "";
    }
    return "";
}

} // namespace wtest
