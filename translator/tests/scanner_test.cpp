// The scanner: token codes and Pascal forms, limits, comments and OutLine.
#include <string>
#include <utility>
#include <vector>

#include "errors.h"
#include "keywords.h"
#include "scanner.h"
#include "test_support.h"
#include "text.h"

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

// Opens a run on the source and scans every token up to the end mark.
struct ScanRun {
    // The order of these members matters. The scanner is built on resFile, so resFile comes first,
    // and members are destroyed in reverse, so the workspace goes last, after the file in it is
    // closed.
    translator::test::Workspace ws;
    translator::OutFile resFile;
    translator::Scanner scanner{resFile};

    // Res.txt is opened before the scanner starts because scanning can write to it. start()
    // already reads the first token, so token() and text() are valid as soon as the constructor
    // returns.
    explicit ScanRun(const std::string& source) {
        translator::test::writeText(ws.sourcePath(), source);
        resFile.open(ws.exchange() / "Res.txt");
        scanner.start(translator::readLines(ws.sourcePath()));
    }
    // Code and text are saved before scan() moves on to the next token. The end mark is not part
    // of the result. The guard stops a scanner that never reaches the end mark, so the test fails
    // instead of hanging.
    Tokens all() {
        Tokens tokens;
        for (int guard = 0; scanner.token() != translator::Tok::End && guard < 100000; ++guard) {
            tokens.emplace_back(w::code(scanner.token()), scanner.text());
            scanner.scan();
        }
        return tokens;
    }
    // Closing the file first makes sure that buffered lines are on disk before they are read. Call
    // it after the last scan; outLine() can still be read afterwards.
    std::vector<std::string> res() {
        resFile.close();
        return ws.lines("Res.txt");
    }
};

Tokens scanAll(const std::string& source) { return ScanRun(source).all(); }

// Gives 0 when the source scans without a lexical error, so the table below can hold good and bad
// sources side by side.
int lexicalErrorOf(const std::string& source) {
    try {
        scanAll(source);
    } catch (const translator::LexicalFailure& e) {
        return e.number;
    }
    return 0;
}

TEST(Scanner, TokensAndTheirPascalForms) {
    // Each pair is a token code and the text for Pascal. ALORS shows what happens to a word that
    // is no keyword: it becomes an ordinary name, "Alors", with code 1. Leading zeros go, but
    // "0000" keeps one. A "$" ends the source, so "a $ b" gives A alone.
    const std::vector<std::pair<std::string, Tokens>> cases = {
        {"SI a<>b ALORS", {{17, "IF"}, {1, "A"}, {6, "<>"}, {1, "B"}, {1, "Alors"}}},
        {"x := 007", {{1, "X"}, {13, ":="}, {22, "7"}}},
        {"0000 00120", {{22, "0"}, {22, "120"}}},
        {"a / b", {{1, "A"}, {4, "DIV"}, {1, "B"}}},
        {"maVariable MAVARIABLE x_1Y", {{1, "Mavariable"}, {1, "Mavariable"}, {1, "X_1y"}}},
        {"Soit Un entiers CHAINE de", {{23, "VAR"}, {40, ""}, {2, "INTEGER"}, {2, "STRING"}, {43, "DE"}}},
        {"tq ftq FinSi Fin APPEL mod", {{15, "WHILE"}, {16, "END"}, {24, "END"}, {42, "$FIN"}, {51, ""}, {34, "MOD_W"}}},
        {"* + - = ( ) [ ] , ; .", {{4, "*"}, {5, "+"}, {5, "-"}, {6, "="}, {7, "("}, {8, ")"},
                                   {37, "["}, {38, "]"}, {9, ","}, {11, ";"}, {12, "."}}},
        // The symbols that mean nothing in Pascal come out in their Pascal form.
        {"# & ! ^ ^= ET OU NON", {{6, "<>"}, {4, "AND"}, {5, "OR"}, {3, "NOT"}, {6, "<>"},
                                 {4, "AND"}, {5, "OR"}, {3, "NOT"}}},
        {"< <= <> > >= : :=", {{6, "<"}, {6, "<="}, {6, "<>"}, {6, ">"}, {6, ">="}, {10, ":"}, {13, ":="}}},
        {"'l''arbre' ''''", {{25, "'l''arbre'"}, {25, "''''"}}},
        {"\tx\t:=\t1\t", {{1, "X"}, {13, ":="}, {22, "1"}}},
        {"a $ b", {{1, "A"}}},
        {"a\n \t \n b", {{1, "A"}, {1, "B"}}},
        {"a\r\nb\r\n", {{1, "A"}, {1, "B"}}},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(scanAll(source), expected) << source;
}

// The loop runs over the keyword table itself, so a keyword added there is tested without a change
// here.
TEST(Scanner, EveryKeywordIsFoundInAnyLetterCase) {
    for (const translator::Keyword& k : translator::kKeywords) {
        std::string lower(k.word);
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const Tokens tokens = scanAll(lower);
        ASSERT_EQ(tokens.size(), 1u) << k.word;
        EXPECT_EQ(tokens[0], (std::pair<int, std::string>{w::code(k.code), std::string(k.pascal)})) << k.word;
    }
}

TEST(Scanner, LimitsAndLexicalErrors) {
    const std::string name19 = "A" + std::string(18, 'b');
    // The accepted cases sit right at the limits: 19 characters for a name, 10 digits for a
    // number. For a string, 200 + 1 blank + 54 = 255 characters pass, and one more x makes 256 and
    // gives error 2. A "$" inside a comment or a string gives the same error as a missing end,
    // since it stops the source there.
    const std::vector<std::pair<std::string, int>> cases = {
        {name19, 0},
        {name19 + "c", 1},
        // A string longer than a source line goes on to the next line; the
        // blank that ends the first line belongs to it.
        {"'" + std::string(200, 'x') + "\n" + std::string(54, 'x') + "'", 0},
        {"'" + std::string(200, 'x') + "\n" + std::string(55, 'x') + "'", 2},
        {"'" + std::string(200, 'x') + "\n" + std::string(52, 'x') + "'''", 0}, // '' counts as one
        {"1234567890", 0},
        {"12345678901", 6},
        {"a @ b", 3},
        {"x := é", 3},
        {"{ pas de fin", 4},
        {"/* pas de fin *", 4},
        {"{ un $ dedans }", 4},
        {"'pas de fin", 5},
        {"'un $ dedans'", 5},
    };
    for (const auto& [source, number] : cases) EXPECT_EQ(lexicalErrorOf(source), number) << source;
}

TEST(Scanner, LongLinesAreCutAt255Characters) {
    // The b is character 262 of its line, beyond the cut, so it vanishes without an error.
    EXPECT_EQ(scanAll("a" + std::string(260, ' ') + "b\nc"), (Tokens{{1, "A"}, {1, "C"}}));
    // A line that fills the 255 characters gets no blank at its end: its last
    // word runs on into the next line.
    EXPECT_EQ(scanAll(std::string(254, ' ') + "ab\nc"), (Tokens{{1, "Ac"}}));
}

// The accented letters would be lexical error 3 outside quotes. A line break inside a string turns
// into one blank.
TEST(Scanner, StringsAreKeptByteForByteAndMaySpanLines) {
    EXPECT_EQ(scanAll("'été'"), (Tokens{{25, "'été'"}}));
    EXPECT_EQ(scanAll("'ab\ncd'"), (Tokens{{25, "'ab cd'"}}));
}

TEST(Scanner, LineNumberFollowsTheSource) {
    ScanRun run("a\n\nb\n  c");
    EXPECT_EQ(run.scanner.lineNumber() - 1, 1);
    run.scanner.scan();
    EXPECT_EQ(run.scanner.text(), "B");
    EXPECT_EQ(run.scanner.lineNumber() - 1, 3);
    run.scanner.scan();
    EXPECT_EQ(run.scanner.lineNumber() - 1, 4);
}

// The scan that meets the end mark is the one that echoes ";", so the statement is complete once
// all() returns. The ";" alone does not send the line to Res.txt.
TEST(Scanner, EachTokenIsEchoedAfterTheNextScan) {
    ScanRun run("x := a + 1 ;");
    run.all();
    EXPECT_EQ(run.scanner.outLine(), "    X := A + 1 ;");
}

// The comment is what pushes the finished "X ;" out to Res.txt; it then opens a new output line,
// and Y goes on behind it.
TEST(Scanner, CommentAfterSemicolonStartsTheNextLine) {
    ScanRun run("x ; { note } y");
    run.all();
    EXPECT_EQ(run.scanner.outLine(), "  { note } Y");
    EXPECT_EQ(run.res(), (std::vector<std::string>{"    X ;"}));
}

TEST(Scanner, CommentInsideAStatementGoesOnALineBeforeIt) {
    ScanRun run("x := /* a*b */ 1 { c { d }");
    run.all();
    EXPECT_EQ(run.scanner.outLine(), "    X := 1");
    EXPECT_EQ(run.res(), (std::vector<std::string>{"  { a*b }", "  { c   d }"}));
}

// The first part keeps the blank added at the end of its source line, and the second part gets no
// indentation.
TEST(Scanner, CommentOverSeveralLinesKeepsEachPartOnItsOwnLine) {
    ScanRun run("x := {ab\ncd}\n 1");
    run.all();
    EXPECT_EQ(run.res(), (std::vector<std::string>{"  {ab ", "cd}", ""}));
    EXPECT_EQ(run.scanner.outLine(), "    X := 1");
}

TEST(Scanner, OverlongOutputLineIsWrittenBeforeItPassesTheLimit) {
    std::string source;
    // 6000 names of two characters each, blank included, make about 12000 characters. With no ";"
    // and no comment among them, only the length limit can send a line out.
    for (int i = 0; i < 6000; ++i) source += "a\n";
    ScanRun run(source);
    run.all();
    const std::vector<std::string> res = run.res();
    ASSERT_EQ(res.size(), 1u);
    EXPECT_LE(res[0].size(), translator::kOutLineLimit);
    // Every token but the last (still pending) reached the output once.
    const std::string all = res[0] + run.scanner.outLine();
    // Counting the names in both pieces together shows that the cut neither loses nor doubles one.
    size_t count = 0;
    for (size_t at = all.find(" A"); at != std::string::npos; at = all.find(" A", at + 1)) ++count;
    EXPECT_EQ(count, 6000u);
}

} // namespace
