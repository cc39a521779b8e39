// A whole run: the folders, the status file, the assembled program and the
// files left in the exchange folder; and the built program itself.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "test_support.h"

namespace {

using translator::RunOutcome;
using translator::test::Workspace;
namespace fs = std::filesystem;

// Checks translation at two levels: inside the test process, through a Workspace that returns a
// RunOutcome, and through the shell, by starting the installed program. Both levels leave their
// results in the exchange folder, so the tests compare those files as well as the message or exit
// code. Each test that translates makes its own Workspace, and files planted there before the run
// show what a run replaces and what it leaves alone.
TEST(RunSettings, FoldersComeFromTheArgument) {
    struct Case {
        std::string argument, exchange, root;
    };
    // The last component is dropped to get the exchange folder, and one more folder to get the
    // root. For "/a/b/inst/lw_Tmp/F_A_X" that gives "/a/b/inst/lw_Tmp/" and then "/a/b/inst/".
    // Both keep their final slash, backslashes count as separators, and the letter case is kept.
    const std::vector<Case> cases = {
        {"/inst/Lw_Tmp/F_A_X", "/inst/Lw_Tmp/", "/inst/"},
        {"\\inst\\Lw_Tmp\\F_A_X", "/inst/Lw_Tmp/", "/inst/"},
        {"/a/b/inst/lw_Tmp/F_A_X", "/a/b/inst/lw_Tmp/", "/a/b/inst/"},
        {"/Lw_Tmp/F_A_X", "/Lw_Tmp/", "/"},
    };
    for (const Case& c : cases) {
        const translator::RunSettings s = translator::RunSettings::fromArgument(c.argument);
        EXPECT_EQ(s.exchangeFolder.generic_string(), c.exchange) << c.argument;
        EXPECT_EQ(s.rootFolder.generic_string(), c.root) << c.argument;
    }
    // Each of these lacks a part: "/F_A_X" has no named folder above the file, the empty argument
    // has nothing, and the last one ends in a slash and so names no file.
    EXPECT_THROW(translator::RunSettings::fromArgument("/F_A_X"), std::invalid_argument);
    EXPECT_THROW(translator::RunSettings::fromArgument(""), std::invalid_argument);
    EXPECT_THROW(translator::RunSettings::fromArgument("/inst/Lw_Tmp/"), std::invalid_argument);
}

// The brace opened on the first line is closed only on the last, so the six lines form a single
// Pascal comment and must stay together.
const std::vector<std::string> kBanner = {
    "  {**--------------------------------------------------------**/",
    "  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/",
    "  /**             Equipe Orvane II+ pour Linux               **/",
    "  /**             Enseignement de l'algorithmique en W       **/",
    "  /**             (c) 2026 - Tous droits reserves            **/",
    "  /**--------------------------------------------------------**}",
};

TEST(Run, EmptyAlgorithmGivesTheWholeProgram) {
    Workspace ws;
    const RunOutcome outcome = ws.translate("DEBUT FIN");
    ASSERT_EQ(outcome.kind, RunOutcome::Kind::Success) << outcome.dialogText;
    std::vector<std::string> expected = kBanner;
    // The comparison is exact, so the blanks in the seemingly empty lines matter. The ";" before
    // READLN separates it from the last statement of the body, which carries none; with no
    // statements it follows an empty one, which Pascal allows.
    for (const char* line : {"", "  PROGRAM Mon_programme;", "   ", "", "",
                             "   {Corps du programme principal }", "   BEGIN", "    ",
                             "     ;READLN;", "   END."})
        expected.push_back(line);
    EXPECT_EQ(ws.lines("Prog_Pascal.txt"), expected);
    // size() counts bytes, so an accented letter in UTF-8 would count as two and break the width.
    for (const std::string& line : kBanner) EXPECT_EQ(line.size(), 64u) << line;
}

// The whole folder is compared as a set, so a working file left behind after a success fails the
// test, whatever its name.
TEST(Run, SuccessLeavesOnlyTheOutputsAndTheStatusFile) {
    Workspace ws;
    ASSERT_EQ(ws.translate("DEBUT\nFIN;\n").kind, RunOutcome::Kind::Success);
    EXPECT_EQ(ws.read("f_erreur.txt"), "1 0\nPas d'erreur");
    EXPECT_EQ(ws.exchangeNames(),
              (std::set<std::string>{"F_A_X", "Prog_Pascal.txt", "Res.txt", "f_erreur.txt"}));
}

TEST(Run, SyntaxErrorReportsTheLineOfTheFollowingToken) {
    Workspace ws;
    // An older program is planted to show that a failed run does not overwrite or remove it.
    translator::test::writeText(ws.exchange() / "Prog_Pascal.txt", "ancien programme\n");
    const RunOutcome outcome =
        ws.translate("{ Calcul }\nSOIENT\n  N UN ENTIER\nDEBUT\nFIN\n");
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::SyntaxError);
    EXPECT_EQ(outcome.dialogText, "Erreur syntaxique :** ';' attendu(Ligne 4)");
    EXPECT_EQ(ws.read("f_erreur.txt"), "2 4\n** ';' attendu");
    EXPECT_TRUE(ws.exists("fcompil.orw"));
    EXPECT_EQ(ws.read("fcompil.orw"), "");
    EXPECT_EQ(ws.read("Prog_Pascal.txt"), "ancien programme\n");
}

TEST(Run, LexicalErrorWritesItsMessage) {
    Workspace ws;
    const RunOutcome outcome = ws.translate("DEBUT\n  X := 12345678901\nFIN");
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::LexicalError);
    EXPECT_EQ(outcome.dialogText, "Erreur syntaxique");
    EXPECT_EQ(ws.read("f_erreur.txt"), "2 2\nErreur dans une constante numérique");
    EXPECT_FALSE(ws.exists("Prog_Pascal.txt"));
}

TEST(Run, StrayTextAfterTheProgramIsError14) {
    Workspace ws;
    const RunOutcome outcome = ws.translate("DEBUT FIN\nDEBUT");
    EXPECT_EQ(outcome.dialogText, "Erreur syntaxique :** 'ACTION ou FONCTION' attendue(Ligne 2)");
}

TEST(Run, MissingLibraryIsReportedAndNeverSuccess) {
    Workspace ws;
    fs::remove(ws.root() / "lw_pascal" / "implementations_pascal.txt");
    // A success status from an earlier run is planted, so the test fails if the run stops without
    // replacing it.
    translator::test::writeText(ws.exchange() / "f_erreur.txt", "1 0\nPas d'erreur");
    const RunOutcome outcome = ws.translate("DEBUT FIN");
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::IoError);
    EXPECT_NE(outcome.dialogText.find("implementations_pascal.txt"), std::string::npos);
    // Only the leading code is compared; the rest of the status text is left open.
    EXPECT_EQ(ws.read("f_erreur.txt").substr(0, 2), "3 ");
    EXPECT_FALSE(ws.exists("Prog_Pascal.txt"));
}

TEST(Run, LibraryFolderIsFoundWhateverItsLetterCase) {
    Workspace ws;
    fs::rename(ws.root() / "lw_pascal", ws.root() / "LW_PASCAL");
    EXPECT_EQ(ws.translate("DEBUT FIN").kind, RunOutcome::Kind::Success);
}

// ---- The built program, from the installation tree -----------------------

struct ProgramRun {
    // Real exit codes run from 0 to 255, so -1 can stand for a run that did not end normally.
    int exitCode = -1;
    std::string err;
};

// The arguments go into the shell command as they are, so callers quote their paths themselves.
// Both display variables are removed, so that the program finds no display and its messages can be
// read from standard error.
ProgramRun runBuilt(const std::string& arguments, const fs::path& errFile) {
    const fs::path program = fs::path(LW_BUILT_TREE) / "lw_pascal" / "lw_vers_pascal";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + program.string() + "' " +
                                arguments + " 2> '" + errFile.string() + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code: on Linux an exit with 3 comes back
    // as 768, so the macros must unpack it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = translator::test::readText(errFile);
    return run;
}

TEST(BuiltProgram, TranslatesFromTheInstallationTree) {
    Workspace ws;
    translator::test::writeText(ws.sourcePath(), "DEBUT\nFIN\n");
    const ProgramRun run = runBuilt("'" + ws.sourcePath().string() + "'", ws.root() / "err.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ws.read("f_erreur.txt"), "1 0\nPas d'erreur");
    EXPECT_NE(ws.read("Prog_Pascal.txt").find("  PROGRAM Mon_programme;"), std::string::npos);
}

// The exit code is 0 even after an error, so a caller has to look at standard error or at the
// status file to learn how the run went.
TEST(BuiltProgram, ErrorsGoToStandardErrorAsOneLineAndExitWithZero) {
    Workspace ws;
    translator::test::writeText(ws.sourcePath(), "SOIT N ENTIER;\nDEBUT FIN\n");
    ProgramRun run = runBuilt("'" + ws.sourcePath().string() + "'", ws.root() / "err.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "Erreur syntaxique :** ':' attendu(Ligne 1)\n");

    // With no argument at all the program explains its usage.
    run = runBuilt("", ws.root() / "err.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("Usage"), std::string::npos);

    // The folder does not exist, so there is no source to read; the message must still name the
    // file.
    run = runBuilt("'" + (ws.root() / "absent" / "F_A_X").string() + "'", ws.root() / "err.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("F_A_X"), std::string::npos);
}

} // namespace
