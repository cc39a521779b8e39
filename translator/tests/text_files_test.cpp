// Text files: lines read back exactly as written, the write buffer, files
// replaced by a new run, and the searches of the text helpers.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "errors.h"
#include "keywords.h"
#include "test_support.h"
#include "text.h"
#include "text_files.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Both readers, readLines and TextLines, go through the same table and must agree. A "\n" ends a
// line and does not separate two, so "a\n" is one line, "\n\n" is two empty ones and an empty file
// has none.
TEST(TextFiles, LinesOfEveryEndingShape) {
    translator::test::Workspace ws;
    const fs::path path = ws.root() / "lines.txt";
    // The text with a NUL byte is built with an explicit length, because a std::string made from a
    // plain literal stops at the first NUL: 4 bytes go in and the 3 before the "\n" must come
    // back.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\n", {"a\r"}},     // one "\r" goes with the line end
        {"\r", {""}},             // a last line without "\n" loses its "\r" too
        {"a\rb\n", {"a\rb"}},     // inside a line it stays
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
        {std::string(70000, 'z') + "\nfin", {std::string(70000, 'z'), "fin"}},
    };
    for (const auto& [text, expected] : cases) {
        translator::test::writeText(path, text);
        EXPECT_EQ(translator::readLines(path), expected) << text.substr(0, 20);
        const translator::TextLines file(path);
        EXPECT_EQ(Lines(file.lines().begin(), file.lines().end()), expected) << text.substr(0, 20);
    }
    // An absent file is an error, unlike an empty one, which gives an empty list.
    EXPECT_THROW(translator::readLines(ws.root() / "absent.txt"), translator::IoFailure);
    EXPECT_THROW(translator::TextLines(ws.root() / "absent.txt"), translator::IoFailure);
}

TEST(TextFiles, EveryLineWrittenIsReadBackInOrder) {
    translator::test::Workspace ws;
    const fs::path path = ws.root() / "out.txt";
    // Lines end in zero to six blanks, so trimming on the way out or in would show up in the
    // comparison.
    Lines written;
    // Well past the size the file writes in one block.
    for (int i = 0; i < 20000; ++i) written.push_back("ligne " + std::to_string(i) + std::string(i % 7, ' '));
    translator::OutFile out;
    out.open(path);
    for (const std::string& line : written) out.line(line);
    // text adds no line end, so the file stops at "fin"; the reader still counts it as a line,
    // hence the extra entry in written.
    out.text("fin");
    out.close();
    written.push_back("fin");
    EXPECT_EQ(translator::readLines(path), written);
    // Writing after close throws, so the text is not lost silently.
    EXPECT_THROW(out.line("fermé"), translator::IoFailure);

    // A discarded file keeps only what was written before.
    out.open(path);
    out.line("gardée");
    out.close();
    out.open(ws.root() / "abandon.txt");
    out.line("jamais écrite");
    // The short line is still in the write buffer at this point; discard closes the file and drops
    // it, and the file closed earlier is not touched.
    out.discard();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(translator::test::readText(ws.root() / "abandon.txt"), "");
    EXPECT_EQ(translator::test::readText(path), "gardée\n");
}

// The inner block ends without a call to close, so the destructor has to write out the buffered
// lines. That also covers a scope left by an exception.
TEST(TextFiles, AFileLeftOpenKeepsItsLines) {
    translator::test::Workspace ws;
    const fs::path path = ws.root() / "open.txt";
    {
        translator::OutFile out;
        out.open(path);
        out.line("écrite");
        out.line("avant l'arrêt");
    }
    EXPECT_EQ(translator::readLines(path), (Lines{"écrite", "avant l'arrêt"}));
}

TEST(TextFiles, OpeningMakesANewFileWhateverStoodUnderTheName) {
    translator::test::Workspace ws;
    const fs::path path = ws.root() / "res.txt";
    translator::OutFile out;
    // The second text is shorter than the first (6 bytes against 15), so any remains of the first
    // pass would show after it.
    for (const char* text : {"premier passage", "second"}) {
        out.open(path);
        out.line(text);
        out.close();
    }
    EXPECT_EQ(translator::test::readText(path), "second\n");

    // Links planted under the name are replaced, never written through:
    // what they lead to keeps its content.
    const fs::path outside = ws.root() / "ailleurs.txt";
    translator::test::writeText(outside, "intact\n");
    const fs::path symbolic = ws.root() / "symbolique.txt";
    fs::create_symlink(outside, symbolic);
    const fs::path hard = ws.root() / "physique.txt";
    fs::create_hard_link(outside, hard);
    const fs::path dangling = ws.root() / "pendant.txt";
    // The folder this link leads to does not exist, and the last check on it proves that opening
    // the link did not create it.
    fs::create_symlink(ws.root() / "absent" / "x.txt", dangling);
    const fs::path pipe = ws.root() / "tube.txt";
    // Opening a pipe for writing blocks until a reader opens it, so the name has to be replaced
    // without opening what stands there, or the test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& planted : {symbolic, hard, dangling, pipe}) {
        out.open(planted);
        out.line("nouveau");
        out.close();
        // symlink_status looks at the name itself; status would follow a link and report the
        // regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(planted))) << planted;
        EXPECT_EQ(translator::test::readText(planted), "nouveau\n") << planted;
    }
    EXPECT_EQ(translator::test::readText(outside), "intact\n");
    EXPECT_FALSE(fs::exists(ws.root() / "absent"));

    // A file that may not be written is not replaced (unless run as root,
    // which may write anything).
    const fs::path locked = ws.root() / "verrou.txt";
    translator::test::writeText(locked, "garde\n");
    // Removing a name needs rights on the folder, not on the file, so a read-only file could be
    // replaced unless open also respects the permissions of the file itself.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (geteuid() != 0) {
        EXPECT_THROW(out.open(locked), translator::IoFailure);
        EXPECT_EQ(translator::test::readText(locked), "garde\n");
    }

    // A folder of that name is an error, and stays.
    const fs::path folder = ws.root() / "dossier";
    fs::create_directory(folder);
    EXPECT_THROW(out.open(folder), translator::IoFailure);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(TextSearch, OccurrencesAtEveryPlace) {
    struct Case {
        std::string s, sub;
        size_t pos; // 1-based, 0 when absent
    };
    // Several cases fail after a partial match: in "aab" the first "a" matches and the second does
    // not fit "b", yet that second "a" starts the real match at 2. A scan that resumed after the
    // mismatch would miss it.
    const std::vector<Case> cases = {
        {"END.", "END.", 1},      {"  END.", "END.", 3},  {"ENDEND.", "END.", 4},
        {"EN", "END.", 0},        {"", "A", 0},           {"abc", "c", 3},
        {"aab", "ab", 2},         {"abab", "bab", 2},     {"$FIN", "$Fin", 0},
        {std::string(300, 'E') + "END.", "END.", 301}, {"ENENDEND.", "END.", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translator::pos(c.sub, c.s), c.pos) << c.s << " / " << c.sub;
        EXPECT_EQ(translator::contains(c.s, c.sub), c.pos > 0) << c.s << " / " << c.sub;
    }
    // The two helpers differ on an empty search text: contains says true while pos gives 0, so
    // contains cannot stand in for pos > 0 there.
    EXPECT_TRUE(translator::contains("abc", ""));
    EXPECT_EQ(translator::pos("", "abc"), 0u);
    // The result counts from the start of the string, not from the starting place: searching
    // "abab" from 2 finds "ab" at 3. A start past the end gives 0.
    EXPECT_EQ(translator::posFrom("ab", "abab", 2), 3u);
    EXPECT_EQ(translator::posFrom("ab", "abab", 4), 0u);
    EXPECT_EQ(translator::posFrom("b", "abab", 5), 0u);
}

TEST(TextSearch, ListMembershipNeedsTheWholeItem) {
    // An item counts as present when it is found together with its brackets, so "Liste" is not
    // found in "[Liste_s]", and the empty item needs a literal "[]".
    const std::string list = "[Pile][Liste_s][]";
    EXPECT_TRUE(translator::inList(list, "Pile"));
    EXPECT_TRUE(translator::inList(list, "Liste_s"));
    EXPECT_TRUE(translator::inList(list, ""));
    EXPECT_FALSE(translator::inList(list, "Liste"));
    EXPECT_FALSE(translator::inList(list, "ile"));
    EXPECT_TRUE(translator::inList(list, "Pile][Liste_s")); // membership is by substring
    EXPECT_FALSE(translator::inList("", ""));
    EXPECT_FALSE(translator::inList("[", ""));
    EXPECT_FALSE(translator::inList("Pile]", "Pile"));
    EXPECT_FALSE(translator::inList("[Pile", "Pile"));
}

TEST(Keywords, WordsCloseToKeywordsAreNotKeywords) {
    for (const char* word : {"SOI", "SOITS", "FINSIX", "S", "AFF_ELEMENTS", "CREER_LISTEBIS", "_SI",
                             "9SI", "ZZ", "A", "TABLEAUXX", "APPE"})
        EXPECT_EQ(translator::LookupKeyword(word), nullptr) << word;
    // Comparing addresses requires the table entry itself, so a word listed twice in kKeywords
    // would fail for one of its entries.
    for (const translator::Keyword& k : translator::kKeywords) EXPECT_EQ(translator::LookupKeyword(k.word), &k) << k.word;
    EXPECT_EQ(translator::LookupKeyword(""), nullptr);
}

TEST(Keywords, CharacterClassesOfEveryByte) {
    // Bytes from 128 up become negative where char is signed, so the loop also covers
    // classification of the accented letters' bytes.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        // Class 10 is what remains: blanks, the NUL byte, "}", the double quote and every byte
        // from 128 up, among others.
        int expected = 10;
        if (c >= '0' && c <= '9') expected = 1;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') expected = 2;
        else if (std::string_view("*!&+-=()[],;.#").find(ch) != std::string_view::npos) expected = 3;
        else if (c == '/' || c == '{') expected = 4;
        else if (c == '<') expected = 5;
        else if (c == '>') expected = 6;
        else if (c == ':') expected = 7;
        else if (c == '\'') expected = 8;
        else if (c == '^') expected = 9;
        EXPECT_EQ(translator::CharClass(ch), expected) << c;
    }
}

} // namespace
