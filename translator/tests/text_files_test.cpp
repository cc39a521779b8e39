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

TEST(TextFiles, LinesOfEveryEndingShape) {
    lwtest::Workspace ws;
    const fs::path path = ws.Root() / "lines.txt";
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
        lwtest::WriteText(path, text);
        EXPECT_EQ(lw::ReadLines(path), expected) << text.substr(0, 20);
        const lw::TextLines file(path);
        EXPECT_EQ(Lines(file.Lines().begin(), file.Lines().end()), expected) << text.substr(0, 20);
    }
    EXPECT_THROW(lw::ReadLines(ws.Root() / "absent.txt"), lw::IoFailure);
    EXPECT_THROW(lw::TextLines(ws.Root() / "absent.txt"), lw::IoFailure);
}

TEST(TextFiles, EveryLineWrittenIsReadBackInOrder) {
    lwtest::Workspace ws;
    const fs::path path = ws.Root() / "out.txt";
    Lines written;
    // Well past the size the file writes in one block.
    for (int i = 0; i < 20000; ++i) written.push_back("ligne " + std::to_string(i) + std::string(i % 7, ' '));
    lw::OutFile out;
    out.Open(path);
    for (const std::string& line : written) out.Line(line);
    out.Text("fin");
    out.Close();
    written.push_back("fin");
    EXPECT_EQ(lw::ReadLines(path), written);
    EXPECT_THROW(out.Line("fermé"), lw::IoFailure);

    // A discarded file keeps only what was written before.
    out.Open(path);
    out.Line("gardée");
    out.Close();
    out.Open(ws.Root() / "abandon.txt");
    out.Line("jamais écrite");
    out.Discard();
    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(lwtest::ReadText(ws.Root() / "abandon.txt"), "");
    EXPECT_EQ(lwtest::ReadText(path), "gardée\n");
}

TEST(TextFiles, AFileLeftOpenKeepsItsLines) {
    lwtest::Workspace ws;
    const fs::path path = ws.Root() / "open.txt";
    {
        lw::OutFile out;
        out.Open(path);
        out.Line("écrite");
        out.Line("avant l'arrêt");
    }
    EXPECT_EQ(lw::ReadLines(path), (Lines{"écrite", "avant l'arrêt"}));
}

TEST(TextFiles, OpeningMakesANewFileWhateverStoodUnderTheName) {
    lwtest::Workspace ws;
    const fs::path path = ws.Root() / "res.txt";
    lw::OutFile out;
    for (const char* text : {"premier passage", "second"}) {
        out.Open(path);
        out.Line(text);
        out.Close();
    }
    EXPECT_EQ(lwtest::ReadText(path), "second\n");

    // Links planted under the name are replaced, never written through:
    // what they lead to keeps its content.
    const fs::path outside = ws.Root() / "ailleurs.txt";
    lwtest::WriteText(outside, "intact\n");
    const fs::path symbolic = ws.Root() / "symbolique.txt";
    fs::create_symlink(outside, symbolic);
    const fs::path hard = ws.Root() / "physique.txt";
    fs::create_hard_link(outside, hard);
    const fs::path dangling = ws.Root() / "pendant.txt";
    fs::create_symlink(ws.Root() / "absent" / "x.txt", dangling);
    const fs::path pipe = ws.Root() / "tube.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& planted : {symbolic, hard, dangling, pipe}) {
        out.Open(planted);
        out.Line("nouveau");
        out.Close();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(planted))) << planted;
        EXPECT_EQ(lwtest::ReadText(planted), "nouveau\n") << planted;
    }
    EXPECT_EQ(lwtest::ReadText(outside), "intact\n");
    EXPECT_FALSE(fs::exists(ws.Root() / "absent"));

    // A file that may not be written is not replaced (unless run as root,
    // which may write anything).
    const fs::path locked = ws.Root() / "verrou.txt";
    lwtest::WriteText(locked, "garde\n");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (geteuid() != 0) {
        EXPECT_THROW(out.Open(locked), lw::IoFailure);
        EXPECT_EQ(lwtest::ReadText(locked), "garde\n");
    }

    // A folder of that name is an error, and stays.
    const fs::path folder = ws.Root() / "dossier";
    fs::create_directory(folder);
    EXPECT_THROW(out.Open(folder), lw::IoFailure);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(TextSearch, OccurrencesAtEveryPlace) {
    struct Case {
        std::string s, sub;
        size_t pos; // 1-based, 0 when absent
    };
    const std::vector<Case> cases = {
        {"END.", "END.", 1},      {"  END.", "END.", 3},  {"ENDEND.", "END.", 4},
        {"EN", "END.", 0},        {"", "A", 0},           {"abc", "c", 3},
        {"aab", "ab", 2},         {"abab", "bab", 2},     {"$FIN", "$Fin", 0},
        {std::string(300, 'E') + "END.", "END.", 301}, {"ENENDEND.", "END.", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lw::Pos(c.sub, c.s), c.pos) << c.s << " / " << c.sub;
        EXPECT_EQ(lw::Contains(c.s, c.sub), c.pos > 0) << c.s << " / " << c.sub;
    }
    EXPECT_TRUE(lw::Contains("abc", ""));
    EXPECT_EQ(lw::Pos("", "abc"), 0u);
    EXPECT_EQ(lw::PosFrom("ab", "abab", 2), 3u);
    EXPECT_EQ(lw::PosFrom("ab", "abab", 4), 0u);
    EXPECT_EQ(lw::PosFrom("b", "abab", 5), 0u);
}

TEST(TextSearch, ListMembershipNeedsTheWholeItem) {
    const std::string list = "[Pile][Liste_s][]";
    EXPECT_TRUE(lw::InList(list, "Pile"));
    EXPECT_TRUE(lw::InList(list, "Liste_s"));
    EXPECT_TRUE(lw::InList(list, ""));
    EXPECT_FALSE(lw::InList(list, "Liste"));
    EXPECT_FALSE(lw::InList(list, "ile"));
    EXPECT_TRUE(lw::InList(list, "Pile][Liste_s")); // membership is by substring
    EXPECT_FALSE(lw::InList("", ""));
    EXPECT_FALSE(lw::InList("[", ""));
    EXPECT_FALSE(lw::InList("Pile]", "Pile"));
    EXPECT_FALSE(lw::InList("[Pile", "Pile"));
}

TEST(Keywords, WordsCloseToKeywordsAreNotKeywords) {
    for (const char* word : {"SOI", "SOITS", "FINSIX", "S", "AFF_ELEMENTS", "CREER_LISTEBIS", "_SI",
                             "9SI", "ZZ", "A", "TABLEAUXX", "APPE"})
        EXPECT_EQ(lw::LookupKeyword(word), nullptr) << word;
    for (const lw::Keyword& k : lw::kKeywords) EXPECT_EQ(lw::LookupKeyword(k.word), &k) << k.word;
    EXPECT_EQ(lw::LookupKeyword(""), nullptr);
}

TEST(Keywords, CharacterClassesOfEveryByte) {
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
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
        EXPECT_EQ(lw::CharClass(ch), expected) << c;
    }
}

} // namespace
