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

#include "agreement_rules.h"
#include "translator_scan.h"

namespace {

namespace fs = std::filesystem;

struct Tally {
    int inputs = 0, translatorErrors = 0, bothAccept = 0, checkerStricter = 0, compiled = 0;
};

// Holds the rules above for one text; returns a description of a breach, or
// "". compile: check the contract with fpc too.
std::string Compare(translator::test::Workspace& ws, const std::string& source, Tally& tally, bool compile = true) {
    ++tally.inputs;
    const wtest::TranslatorSide back = wtest::Classify(ws.translate(source));
    const w::Analysis front = w::analyse(source);
    if (back.kind != wtest::TranslatorSide::Success) ++tally.translatorErrors;
    const std::string breach = wtest::Disagreement(back, front);
    if (!breach.empty() || back.kind != wtest::TranslatorSide::Success) return breach;
    if (!front.ok()) {
        ++tally.checkerStricter;
        return "";
    }
    ++tally.bothAccept;
    if (!compile) return "";
    if (!translator::test::haveFpc()) return "fpc introuvable : `make test` l'installe";
    fs::remove_all(ws.root() / "fpc");
    const translator::test::FpcProgram program(ws);
    if (program.compile() != 0) return "le front-end accepte mais fpc refuse le Pascal :\n" + program.log();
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
// A text where one type word or machine word is replaced by another of its
// kind (ENTIER by CAR, LISTE by PILE...): the declarations change, the
// statements do not, and the checker must refuse what fpc would.
std::string SwapTypeWord(const std::string& source, std::mt19937& random) {
    static const std::vector<std::string> typeWords = {"ENTIER", "BOOLEEN", "CAR", "CHAINE"};
    static const std::vector<std::string> machineWords = {"LISTE", "LISTEBI", "FILE", "PILE", "ARB"};
    const w::LexResult lexed = w::lex(source);
    std::vector<const w::Token*> words;
    for (const w::Token& t : lexed.tokens)
        if (t.code == w::Tok::TypeWord || t.code == w::Tok::Machine) words.push_back(&t);
    if (words.empty()) return source;
    const w::Token& target = *words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(random)];
    const auto& pool = target.code == w::Tok::TypeWord ? typeWords : machineWords;
    const std::string& other = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    std::vector<size_t> lineStart{0};
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n') lineStart.push_back(i + 1);
    const size_t at = lineStart[static_cast<size_t>(target.pos.line - 1)] + static_cast<size_t>(target.pos.column - 1);
    return source.substr(0, at) + other + source.substr(at + target.text.size());
}

TEST(Differential, CorpusExamplesAndFaultyAlgorithms) {
    translator::test::Workspace ws;
    Tally tally;
    for (const fs::path& file : wtest::CorpusAlgorithms())
        EXPECT_EQ(Compare(ws, translator::test::readText(file), tally, false), "") << file;
    EXPECT_EQ(tally.bothAccept, tally.inputs);
    for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / "tests/corpus/errors")) {
        if (entry.path().extension() != ".Alg") continue;
        EXPECT_EQ(Compare(ws, translator::test::readText(entry.path()), tally), "") << entry.path();
    }
}

TEST(Differential, MutatedAlgorithms) {
    translator::test::Workspace ws;
    Tally tally;
    std::mt19937 random(20240611);
    const auto files = wtest::CorpusAlgorithms();
    for (int round = 0; round < 9; ++round) {
        for (const fs::path& file : files) {
            const std::string mutant = Mutate(translator::test::readText(file), random);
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
    translator::test::Workspace ws;
    Tally tally;
    std::mt19937 random(7);
    const auto files = wtest::CorpusAlgorithms();
    for (int round = 0; round < 3; ++round) {
        for (const fs::path& file : files) {
            const std::string mutant = SwapName(translator::test::readText(file), random);
            const std::string breach = Compare(ws, mutant, tally);
            EXPECT_EQ(breach, "") << file << " (tour " << round << ")\n--- texte :\n" << mutant;
        }
    }
    std::cout << "[ noms échangés ] " << tally.inputs << " textes, " << tally.translatorErrors
              << " refusés par le Traducteur, " << tally.checkerStricter
              << " refusés par le seul front-end (noms, types), " << tally.bothAccept
              << " acceptés par les deux, dont " << tally.compiled << " compilés par fpc\n";
}

TEST(Differential, SwappedTypeWords) {
    translator::test::Workspace ws;
    Tally tally;
    std::mt19937 random(11);
    const auto files = wtest::CorpusAlgorithms();
    for (int round = 0; round < 3; ++round) {
        for (const fs::path& file : files) {
            const std::string mutant = SwapTypeWord(translator::test::readText(file), random);
            const std::string breach = Compare(ws, mutant, tally);
            EXPECT_EQ(breach, "") << file << " (tour " << round << ")\n--- texte :\n" << mutant;
        }
    }
    std::cout << "[ types échangés ] " << tally.inputs << " textes, " << tally.translatorErrors
              << " refusés par le Traducteur, " << tally.checkerStricter
              << " refusés par le seul front-end (noms, types), " << tally.bothAccept
              << " acceptés par les deux, dont " << tally.compiled << " compilés par fpc\n";
}
