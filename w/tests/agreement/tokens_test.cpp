// The front-end's lexer and the Translator's scanner read the same tokens:
// same codes, same Pascal texts, same lines, on every corpus algorithm and on
// texts chosen for the corners of the lexical rules.
#include <gtest/gtest.h>

#include "translator_scan.h"
#include "w/syntax/lexer.h"

namespace {

// "code 'text' line" per token, up to the end token.
std::vector<std::string> Front(const w::LexResult& r) {
    std::vector<std::string> out;
    for (const w::Token& t : r.tokens)
        out.push_back(std::to_string(w::code(t.code)) + " '" + w::pascalText(t) + "' " +
                      std::to_string(t.code == w::Tok::End ? t.pos.line : t.end.line));
    return out;
}

std::vector<std::string> Back(const wtest::TranslatorScan& s) {
    std::vector<std::string> out;
    for (const wtest::ScannedToken& t : s.tokens)
        out.push_back(std::to_string(t.code) + " '" + t.text + "' " + std::to_string(t.line));
    return out;
}

TEST(TokenAgreement, EveryCorpusAlgorithm) {
    translator::test::Workspace ws;
    const auto files = wtest::CorpusAlgorithms();
    ASSERT_GE(files.size(), 30u);
    for (const auto& file : files) {
        const std::string source = translator::test::readText(file);
        const wtest::TranslatorScan back = wtest::ScanWithTranslator(source, ws);
        const w::LexResult front = w::lex(source);
        ASSERT_EQ(back.lexicalError, 0) << file;
        EXPECT_TRUE(front.diagnostics.empty()) << file;
        EXPECT_EQ(Front(front), Back(back)) << file;
    }
}

TEST(TokenAgreement, CornersOfTheLexicalRules) {
    const char* const texts[] = {
        "SI a<>b ALORS x := 007 + 0000 FSI",
        "a/b /* x*y */ c {a{b} d /**/ e /*/ f */ g",
        "^ ^= # & ! <= >= < > = :=:",
        "'l''arbre' '' '''' 'a\nb'",
        "x\t:=\ty;\n\n\n   \t\n",
        "DEBUT\r\nFIN\r\n",
        "fsi FinSi Tq tantque fintantque ftq finpour fpour pour sinon",
        "un une des de vers pointeur pointeurs structure structures",
        "mod MOD Mod max min exp caract entete struct",
        "DEBUT FIN$",
        "DEBUT FIN $ trailing",
        "X := 1 . 2 [3] (4)",
        "A_b_1 _x 9_ 12abc",
        "",
        "\n\n",
        "{ only a comment }",
        "x := 1 { comment at the end",
        "ECRIRE('open string",
        "Durée",
        "x := 12345678901",
        "Abcdefghijklmnopqrst",
        "'$'",
        "'ab'$",
        "{ $ }",
        "X := 1 % 2",
    };
    translator::test::Workspace ws;
    for (const char* text : texts) {
        const wtest::TranslatorScan back = wtest::ScanWithTranslator(text, ws);
        const w::LexResult front = w::lex(text);
        if (back.lexicalError == 0) {
            EXPECT_EQ(Front(front), Back(back)) << text;
            // A "$" that ends the text early is accepted by the Translator:
            // the front-end refuses text after it, and only then.
            continue;
        }
        // Up to the Translator's error the tokens agree (the word an accented
        // letter cuts is read whole by the front-end), and the front-end
        // reports an error too.
        ASSERT_FALSE(front.diagnostics.empty()) << text;
        const auto f = Front(front), b = Back(back);
        for (size_t i = 0; i + 1 < b.size(); ++i) EXPECT_EQ(f.at(i), b[i]) << text;
        EXPECT_LE(front.diagnostics.front().pos.line, back.errorLine) << text;
    }
}

} // namespace
