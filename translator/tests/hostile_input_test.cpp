// Bad input and a hostile exchange folder: nesting past the limit, deep
// indentation, a library cut short, input/output failures, links planted
// in the exchange folder.
#include <set>

#include "test_support.h"

namespace {

using translator::RunOutcome;
using translator::test::Workspace;
namespace fs = std::filesystem;

// n copies of text, at most per copies on one source line (lines stop at 255
// characters).
std::string repeat(const std::string& text, int n, int per = 1) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text + ((i + 1) % per == 0 ? "\n" : "");
    return out + "\n";
}

const std::string kNesting = "Imbrication trop profonde (plus de 100 niveaux)";

TEST(Nesting, PastTheLimitIsAMessageWithItsLineNeverACrash) {
    struct Case {
        const char* name;
        std::string source;
        long line; // where the first level too many stands: every expression, NON and
                   // block counts one level
    };
    const std::vector<Case> cases = {
        {"parentheses", "SOIT A UN ENTIER;\nDEBUT\n A :=\n" + repeat("(", 20000) + "1\nFIN\n", 104},
        {"NON", "SOIT A UN BOOLEEN;\nDEBUT\n A :=\n" + repeat("NON", 20000) + "VRAI\nFIN\n", 103},
        {"SI", "SOIT A UN ENTIER;\nDEBUT\n A := 1;\n" + repeat("SI A = 1 :", 5000) + "A := 2\nFIN\n",
         104},
        {"TANTQUE", "SOIT A UN ENTIER;\nDEBUT\n" + repeat("TANTQUE A < 1 :", 5000) + "A := 2\nFIN\n", 103},
        {"POUR", "SOIT A UN ENTIER;\nDEBUT\n" + repeat("POUR A := 1, 2", 5000) + "FIN\n", 103},
        {"function calls",
         "SOIENT A UN ENTIER; F UNE FONCTION(ENTIER);\nDEBUT\n A :=\n" + repeat("F(", 20000) + "1\nFIN\n",
         104},
        {"standard calls", "SOIT A UN ENTIER;\nDEBUT\n A :=\n" + repeat("MAX(1,", 20000) + "1\nFIN\n",
         103},
        {"elements",
         "SOIENT A UN ENTIER; T UN VECTEUR(3) DE ENTIERS;\nDEBUT\n A :=\n" +
             repeat("ELEMENT(T[", 20000) + "1\nFIN\n",
         103},
    };
    for (const Case& c : cases) {
        Workspace ws;
        const RunOutcome outcome = ws.translate(c.source);
        EXPECT_EQ(outcome.kind, RunOutcome::Kind::SyntaxError) << c.name;
        EXPECT_EQ(outcome.message, kNesting) << c.name;
        EXPECT_EQ(outcome.line, c.line) << c.name;
        EXPECT_EQ(ws.read("f_erreur.txt"), "2 " + std::to_string(c.line) + "\n" + kNesting) << c.name;
    }
}

// Up to the limit the algorithm translates, and the blanks of the
// indentation stop growing while the levels go on (a line's first token
// follows them after one more blank). Ninety-nine nested SI reach the limit:
// the statements of the innermost block stand at level 99, their
// expressions at level 100.
TEST(Nesting, UpToTheLimitTranslatesWithBoundedIndentation) {
    ASSERT_TRUE(translator::test::haveFpc());
    auto nested = [](int n) {
        return "SOIT A UN ENTIER;\nDEBUT\n A := 0;\n" + repeat("SI A >= 0 : A := A + 1;", n) +
               "ECRIRE(A)\n" + repeat("FSI", n) + "FIN\n";
    };
    {
        Workspace ws;
        const RunOutcome outcome = ws.translate(nested(100));
        EXPECT_EQ(outcome.message, kNesting);
        EXPECT_EQ(outcome.line, 103);
    }
    Workspace ws;
    ASSERT_EQ(ws.translate(nested(99)).kind, RunOutcome::Kind::Success);
    const std::vector<std::string> program = ws.lines("Prog_Pascal.txt");
    const size_t kMostBlanks = translator::kMaxIndentBlanks + 1;
    std::vector<size_t> ifIndents;
    for (const std::string& line : program) {
        const size_t blanks = line.find_first_not_of(' ');
        if (blanks == std::string::npos) continue;
        EXPECT_LE(blanks, kMostBlanks) << line;
        if (line.compare(blanks, 3, "IF ") == 0) ifIndents.push_back(blanks);
    }
    ASSERT_EQ(ifIndents.size(), 99u);
    for (size_t k = 1; k < ifIndents.size(); ++k)
        EXPECT_EQ(ifIndents[k], std::min<size_t>(ifIndents[0] + 2 * k, kMostBlanks)) << k;
    const translator::test::FpcProgram compiled(ws);
    ASSERT_EQ(compiled.compile(), 0) << compiled.log();
    ASSERT_EQ(compiled.run("< /dev/null > out.txt"), 0);
    EXPECT_EQ(compiled.output(), "99\n");
}

// ---- The library ---------------------------------------------------------------

// The real library cut right after its first line containing cut.
std::string libraryCutAfter(const std::string& cut) {
    const std::string library = translator::test::readText(translator::test::sourceLibrary());
    const size_t at = library.find(cut);
    EXPECT_NE(at, std::string::npos) << cut;
    return library.substr(0, library.find('\n', at) + 1);
}

TEST(TruncatedLibrary, IsReportedLikeAMissingSectionAndLeavesNoPartFile) {
    struct Case {
        const char* cut;
        const char* source;
        const char* section;
    };
    const Case cases[] = {
        {"MOD_W := A MOD B;", "SOIT A UN ENTIER;\nDEBUT A := MOD(7, 2) FIN\n", "MOD_W"},
        {"*** Standard MOD_W", "SOIT A UN ENTIER;\nDEBUT A := MOD(7, 2) FIN\n", "MOD_W"},
        {"PROCEDURE %ALLOUER%", "SOIT L UNE LISTE;\nDEBUT ALLOUER(L) FIN\n", "*** L"},
    };
    for (const Case& c : cases) {
        Workspace ws;
        ws.useLibraryText(libraryCutAfter(c.cut));
        translator::test::writeText(ws.exchange() / "f_erreur.txt", "1 0\nPas d'erreur");
        const RunOutcome outcome = ws.translate(c.source);
        EXPECT_EQ(outcome.kind, RunOutcome::Kind::IoError) << c.cut;
        EXPECT_EQ(outcome.message, std::string("Bibliothèque lw_pascal/implementations_pascal.txt : "
                                               "section « ") +
                                       c.section +
                                       " » tronquée (la bibliothèque finit avant la fin de la section)")
            << c.cut;
        EXPECT_EQ(ws.read("f_erreur.txt"), "3 0\n" + outcome.message);
        EXPECT_EQ(ws.exchangeNames(), (std::set<std::string>{"F_A_X", "f_erreur.txt"})) << c.cut;
    }
}

// ---- Input/output failures and planted links -----------------------------------

TEST(IoFailure, AFailedLastRenameRemovesThePartFilesBeforeTheReport) {
    Workspace ws;
    fs::create_directories(ws.exchange() / "Prog_Pascal.txt" / "occupe");
    const RunOutcome outcome =
        ws.translate("SOIENT L UNE LISTE; S UNE CHAINE; A UNE ACTION;\nDEBUT S := 'x' FIN\n"
                     "ACTION A\nDEBUT ALLOUER(L) FIN\n");
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::IoError);
    EXPECT_NE(outcome.message.find("Prog_Pascal.txt"), std::string::npos) << outcome.message;
    EXPECT_EQ(ws.read("f_erreur.txt"), "3 0\n" + outcome.message);
    EXPECT_EQ(ws.exchangeNames(), (std::set<std::string>{"F_A_X", "Prog_Pascal.txt", "f_erreur.txt"}));
}

// Every file a run writes in the exchange folder is made anew: a link planted
// under its name is replaced, and what it leads to is never written.
TEST(PlantedLinks, AreReplacedNeverFollowed) {
    const char* const names[] = {"Res.txt",      "Pascal.txt", "Principal.txt", "Prototypes.txt",
                                 "Standard.txt", "Oper.txt",   "Machines.txt",  "Var.txt",
                                 "Comment.txt",  "Prog_Pascal.txt.part", "Prog_Pascal.txt",
                                 "f_erreur.txt", "fcompil.orw"};
    for (const char* source : {"SOIENT A UN ENTIER; B UNE ACTION;\nDEBUT A := MAX(1, 2) FIN;\n"
                               "{ fin }\nACTION B\nDEBUT ECRIRE(1) FIN\n",
                               "SOIT A ENTIER;\nDEBUT FIN\n"}) {
        Workspace ws;
        const fs::path outside = ws.root() / "hors_du_dossier";
        fs::create_directories(outside);
        for (const char* name : names) {
            translator::test::writeText(outside / name, "à garder\n");
            fs::create_symlink(outside / name, ws.exchange() / name);
        }
        const RunOutcome outcome = ws.translate(source);
        EXPECT_NE(outcome.kind, RunOutcome::Kind::IoError) << outcome.dialogText;
        for (const char* name : names)
            EXPECT_EQ(translator::test::readText(outside / name), "à garder\n") << name;
        for (const char* written : {"f_erreur.txt", "Res.txt"})
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ws.exchange() / written))) << written;
    }
}

TEST(Argument, AFolderWithoutItsFinalSlashIsRefused) {
    Workspace ws;
    for (const fs::path& folder : {ws.exchange(), ws.root()}) {
        EXPECT_THROW(translator::RunSettings::fromArgument(folder.string()), std::invalid_argument) << folder;
        EXPECT_THROW(translator::RunSettings::fromArgument(folder.string() + "/"), std::invalid_argument);
    }
    // The built program writes nothing, in the root least of all.
    const fs::path program = fs::path(LW_BUILT_TREE) / "lw_pascal" / "lw_vers_pascal";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + program.string() + "' '" +
                                ws.exchange().string() + "' 2> '" + (ws.root() / "err.txt").string() +
                                "'";
    EXPECT_EQ(translator::test::shell(command), 0);
    EXPECT_FALSE(fs::exists(ws.root() / "f_erreur.txt"));
    EXPECT_FALSE(fs::exists(ws.exchange() / "f_erreur.txt"));
    EXPECT_NE(translator::test::readText(ws.root() / "err.txt").find("Chemin d'algorithme invalide"),
              std::string::npos);
}

} // namespace
