// The front-end and the Translator, run on the same algorithms, agree:
//   - where the Translator reports a lexical or syntax error, the front-end
//     reports one too, on the same line, or on an earlier line when it points
//     at the fault more exactly (the kinds of message listed below);
//   - where the Translator succeeds, the front-end finds no lexical or syntax
//     error, except the stricter rules listed below;
//   - where the front-end accepts, the Translator succeeds and fpc compiles
//     its Pascal (the contract of the checker).
// The algorithms: the corpus, the student examples, and mutants of them made
// with a fixed seed (a token deleted, swapped with the next, or doubled).
#include <gtest/gtest.h>

#include <random>

#include "translator_scan.h"
#include "w/sema/analyse.h"
#include "w/syntax/messages.h"

namespace {

namespace fs = std::filesystem;

// Does the message come from this template? ({n} matches any text.)
bool FromTemplate(const std::string& message, w::Msg m) {
    const std::string pattern = w::formatMessage(m, {"\x01", "\x01", "\x01", "\x01"});
    size_t at = 0;
    size_t from = 0;
    bool first = true;
    while (from <= pattern.size()) {
        const size_t hole = pattern.find('\x01', from);
        const std::string piece = pattern.substr(from, hole == std::string::npos ? std::string::npos : hole - from);
        if (first) {
            if (message.compare(0, piece.size(), piece) != 0) return false;
            at = piece.size();
            first = false;
        } else {
            const size_t found = hole == std::string::npos ? message.rfind(piece) : message.find(piece, at);
            if (found == std::string::npos || found < at) return false;
            at = found + piece.size();
        }
        if (hole == std::string::npos) return at == message.size();
        from = hole + 1;
    }
    return true;
}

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

struct Outcome {
    enum Kind { Success, LexicalOrSyntax, Other } kind = Success;
    long line = 0;
    std::string message;
};

Outcome TranslatorOutcome(lwtest::Workspace& ws, const std::string& source) {
    const lw::RunOutcome r = ws.Translate(source);
    Outcome o;
    o.line = r.line;
    o.message = r.message;
    if (r.kind == lw::RunOutcome::Kind::Success) return o;
    o.kind = Outcome::Other;
    if (r.kind == lw::RunOutcome::Kind::LexicalError) o.kind = Outcome::LexicalOrSyntax;
    if (r.kind == lw::RunOutcome::Kind::SyntaxError)
        for (int n = 0; n < w::kSyntaxErrorCount; ++n)
            if (r.message == w::syntaxMessage(n)) o.kind = Outcome::LexicalOrSyntax;
    return o;
}

bool IsSyntactic(const w::Diagnostic& d) {
    return d.kind == w::DiagKind::Lexical || d.kind == w::DiagKind::Syntax || d.kind == w::DiagKind::Limit;
}

struct Tally {
    int inputs = 0, translatorErrors = 0, bothAccept = 0, checkerStricter = 0, compiled = 0;
};

// Holds the rules above for one text; returns a description of a breach, or
// "". compile: check the contract with fpc too.
std::string Compare(lwtest::Workspace& ws, const std::string& source, Tally& tally, bool compile = true) {
    ++tally.inputs;
    const Outcome back = TranslatorOutcome(ws, source);
    const w::Analysis front = w::analyse(source);
    const w::Diagnostic* firstSyntactic = nullptr;
    for (const w::Diagnostic& d : front.diagnostics)
        if (IsSyntactic(d)) {
            firstSyntactic = &d;
            break;
        }
    auto describe = [&](const w::Diagnostic* d) {
        return d ? std::to_string(d->pos.line) + " « " + d->message + " »" : std::string("rien");
    };
    switch (back.kind) {
    case Outcome::LexicalOrSyntax: {
        ++tally.translatorErrors;
        const std::string both = "Traducteur : ligne " + std::to_string(back.line) + " « " + back.message +
                                 " », front-end : " + describe(firstSyntactic);
        if (!firstSyntactic) return "erreur du Traducteur non vue : " + both;
        if (firstSyntactic->pos.line > back.line) return "erreur placée plus loin : " + both;
        if (firstSyntactic->pos.line < back.line && !FromAny(firstSyntactic->message, kMoreExact) &&
            !FromAny(firstSyntactic->message, kStricter))
            return "erreur placée plus tôt sans raison : " + both;
        return "";
    }
    case Outcome::Other:
        ++tally.translatorErrors;
        if (front.ok()) return "le Traducteur échoue (« " + back.message + " ») et le front-end accepte";
        return "";
    case Outcome::Success:
        break;
    }
    if (firstSyntactic && !FromAny(firstSyntactic->message, kStricter))
        return "le Traducteur accepte, le front-end voit une erreur de syntaxe : " + describe(firstSyntactic);
    if (!front.ok()) {
        ++tally.checkerStricter;
        return "";
    }
    ++tally.bothAccept;
    if (!compile) return "";
    if (!lwtest::HaveFpc()) return "fpc introuvable : `make test` l'installe";
    fs::remove_all(ws.Root() / "fpc");
    const lwtest::FpcProgram program(ws);
    if (program.Compile() != 0) return "le front-end accepte mais fpc refuse le Pascal :\n" + program.Log();
    ++tally.compiled;
    return "";
}

// A text edited at one token: deleted, swapped with the next, or doubled.
std::string Mutate(const std::string& source, std::mt19937& random) {
    const w::LexResult lexed = w::lex(source);
    if (lexed.tokens.size() < 3) return source;
    std::vector<size_t> lineStart{0};
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n') lineStart.push_back(i + 1);
    auto offset = [&](w::SourcePos p) { return lineStart[static_cast<size_t>(p.line - 1)] + static_cast<size_t>(p.column - 1); };
    std::uniform_int_distribution<size_t> pick(0, lexed.tokens.size() - 3);
    const w::Token& a = lexed.tokens[pick(random)];
    const size_t aStart = offset(a.pos), aEnd = offset(a.end) + 1;
    switch (random() % 3) {
    case 0: return source.substr(0, aStart) + source.substr(aEnd);
    case 1: return source.substr(0, aEnd) + " " + source.substr(aStart, aEnd - aStart) + source.substr(aEnd);
    default: {
        const w::Token& b = *(&a + 1);
        const size_t bStart = offset(b.pos), bEnd = offset(b.end) + 1;
        return source.substr(0, aStart) + source.substr(bStart, bEnd - bStart) + source.substr(aEnd, bStart - aEnd) +
               source.substr(aStart, aEnd - aStart) + source.substr(bEnd);
    }
    }
}

// A text where one name is replaced by another name of the same text: the
// grammar holds, the names and types are put to the test.
std::string SwapName(const std::string& source, std::mt19937& random) {
    const w::LexResult lexed = w::lex(source);
    std::vector<const w::Token*> names;
    for (const w::Token& t : lexed.tokens)
        if (t.code == w::Tok::Identifier) names.push_back(&t);
    if (names.size() < 2) return source;
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    const w::Token& target = *names[pick(random)];
    const w::Token& other = *names[pick(random)];
    std::vector<size_t> lineStart{0};
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n') lineStart.push_back(i + 1);
    const size_t at = lineStart[static_cast<size_t>(target.pos.line - 1)] + static_cast<size_t>(target.pos.column - 1);
    return source.substr(0, at) + other.text + source.substr(at + target.text.size());
}

// The corpus and the examples (which the Translator's corpus test compiles
// and runs), and the faulty algorithms of tests/corpus/errors.
TEST(Differential, CorpusExamplesAndFaultyAlgorithms) {
    lwtest::Workspace ws;
    Tally tally;
    for (const fs::path& file : wtest::CorpusAlgorithms())
        EXPECT_EQ(Compare(ws, lwtest::ReadText(file), tally, false), "") << file;
    EXPECT_EQ(tally.bothAccept, tally.inputs);
    for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / "tests/corpus/errors")) {
        if (entry.path().extension() != ".Alg") continue;
        EXPECT_EQ(Compare(ws, lwtest::ReadText(entry.path()), tally), "") << entry.path();
    }
}

TEST(Differential, MutatedAlgorithms) {
    lwtest::Workspace ws;
    Tally tally;
    std::mt19937 random(20240611);
    const auto files = wtest::CorpusAlgorithms();
    for (int round = 0; round < 9; ++round) {
        for (const fs::path& file : files) {
            const std::string mutant = Mutate(lwtest::ReadText(file), random);
            const std::string breach = Compare(ws, mutant, tally);
            EXPECT_EQ(breach, "") << file << " (tour " << round << ")\n--- texte :\n" << mutant;
        }
    }
    std::cout << "[ mutants ] " << tally.inputs << " textes, " << tally.translatorErrors
              << " refusés par le Traducteur, " << tally.checkerStricter
              << " refusés par le seul front-end (noms, types), " << tally.bothAccept
              << " acceptés par les deux, dont " << tally.compiled << " compilés par fpc\n";
    EXPECT_GE(tally.inputs, 300);
}

} // namespace

TEST(Differential, SwappedNames) {
    lwtest::Workspace ws;
    Tally tally;
    std::mt19937 random(7);
    const auto files = wtest::CorpusAlgorithms();
    for (int round = 0; round < 3; ++round) {
        for (const fs::path& file : files) {
            const std::string mutant = SwapName(lwtest::ReadText(file), random);
            const std::string breach = Compare(ws, mutant, tally);
            EXPECT_EQ(breach, "") << file << " (tour " << round << ")\n--- texte :\n" << mutant;
        }
    }
    std::cout << "[ noms échangés ] " << tally.inputs << " textes, " << tally.translatorErrors
              << " refusés par le Traducteur, " << tally.checkerStricter
              << " refusés par le seul front-end (noms, types), " << tally.bothAccept
              << " acceptés par les deux, dont " << tally.compiled << " compilés par fpc\n";
}
