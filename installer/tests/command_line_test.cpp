// The command line, and an installation without a window as a teacher runs
// it for a room of machines.
#include <gtest/gtest.h>

#include "command_line.h"
#include "installer_fixture.h"

namespace fs = std::filesystem;
using namespace installer::test;
using Mode = installer::CommandLine::Mode;

namespace {

// Both spellings of the destination option are covered, as is --menu before and after it. The last
// case shows that --help wins even behind a complete --destination.
TEST(CommandLine, ReadsTheWindowTheConsoleAndHelpForms) {
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        std::string destination;
        bool menu;
    } cases[] = {
        {{}, Mode::Window, "", false},
        {{"--destination", "/srv/salle 12"}, Mode::Console, "/srv/salle 12", false},
        {{"--destination=/srv/orvane", "--menu"}, Mode::Console, "/srv/orvane", true},
        {{"--menu", "--destination", "x"}, Mode::Console, "x", true},
        {{"--destination", "/x", "--help"}, Mode::Help, "", false},
    };
    for (const auto& c : cases) {
        const installer::CommandLine line = installer::parseCommandLine(c.arguments);
        EXPECT_EQ(line.mode, c.mode) << ::testing::PrintToString(c.arguments);
        // For the help form the other fields carry no promise, so they are not compared.
        if (c.mode == Mode::Help) continue;
        EXPECT_EQ(line.destination, c.destination);
        EXPECT_EQ(line.menuEntry, c.menu);
    }
}

// The cases are, in order: a value that is absent, one that is empty, --menu without a
// destination, a bare path, the same option given twice, and a shortened option name. Each must
// also come with a message.
TEST(CommandLine, RejectsWhatItCannotRead) {
    const std::vector<std::string> wrong[] = {
        {"--destination"}, {"--destination="}, {"--menu"}, {"/srv/orvane"},
        {"--destination", "a", "--destination", "b"}, {"--dest", "a"},
    };
    for (const auto& arguments : wrong) {
        const installer::CommandLine line = installer::parseCommandLine(arguments);
        EXPECT_EQ(line.mode, Mode::Wrong) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(line.error.empty());
    }
}

// One console installation in its own temporary folder. The members are initialised in the order
// they are declared and each uses earlier ones, so `box` has to stay first; it is also destroyed
// last. The menu entry goes below the sandbox, away from the data folder of whoever runs the
// tests.
struct ConsoleRun {
    Sandbox box;
    fs::path medium = box.root() / "medium";
    fs::path source = makeSourceTree(medium);
    installer::MenuEntryPlace menu = installer::menuEntryPlace((box.root() / "data").c_str(), nullptr);
    std::ostringstream out, err;
    // The sandbox root is passed as the current folder, so a relative destination lands inside it.
    int run(const std::vector<std::string>& arguments) {
        return installer::runConsoleInstall(installer::parseCommandLine(arguments), medium, box.root(), menu, out,
                                         err);
    }
};

// The destination is relative and holds a blank: "salle 12" becomes <sandbox>/salle12, and that
// cleaned path is expected in the final status and in the root file.
TEST(ConsoleInstall, PrintsTheProgressAndTheStatusAndCreatesTheEntryWhenAsked) {
    ConsoleRun t;
    const int code = t.run({"--destination", "salle 12", "--menu"});

    EXPECT_EQ(code, 0) << t.err.str();
    EXPECT_EQ(t.err.str(), "");
    const fs::path destination = t.box.root() / "salle12";
    const std::string out = t.out.str();
    // rfind(text, 0) can only match at position 0, so this checks how the output begins: the
    // general status first, then the source tree itself.
    EXPECT_EQ(out.rfind("Copie en cours ...\nCopie en cours ... //" + t.source.string() + "\n", 0), 0u) << out;
    EXPECT_NE(out.find("Copie en cours ... //" + (t.source / "Lw_expose" / "W").string() + "\n"),
              std::string::npos);
    EXPECT_NE(out.find("Installation terminée : " + destination.string() + "\n"), std::string::npos) << out;
    EXPECT_EQ(readFile(destination / "Lw_editeur" / "Chemin.txt"), destination.string() + "\n");
    EXPECT_TRUE(fs::exists(t.menu.desktopFile));
}

// Three separate runs: a file that fails gives 1, a refused destination gives 2, an interrupted
// copy gives 1. Each block has its own sandbox, so nothing carries over.
TEST(ConsoleInstall, ExitsNonZeroWhenAFileFailedOrTheDestinationIsRefused) {
    {
        ConsoleRun t;
        // Creates a folder named options.txt, which stands exactly where the file of that name has
        // to go and makes that one file fail.
        fs::create_directories(t.box.root() / "cible" / "Lw_editeur" / "options.txt");
        EXPECT_EQ(t.run({"--destination", (t.box.root() / "cible").string(), "--menu"}), 1);
        EXPECT_EQ(t.err.str().rfind("Fichier " + (t.source / "Lw_editeur" / "options.txt").string() + " : ", 0), 0u)
            << t.err.str();
        EXPECT_NE(t.out.str().find("Installation terminée mais il y a des erreurs"), std::string::npos);
        EXPECT_FALSE(fs::exists(t.menu.desktopFile)) << "no entry for a failed installation";
    }
    {
        ConsoleRun t;
        EXPECT_EQ(t.run({"--destination", t.source.string()}), 2);
        EXPECT_EQ(t.err.str(), "Choisir un autre répertoire d'installation : " + t.source.string() + "\n");
        // The refusal comes before any progress line, so standard output stays empty.
        EXPECT_EQ(t.out.str(), "");
    }
    {
        ConsoleRun t;
        fs::create_directories(t.box.root() / "cible");
        // A plain file takes the name of a folder of the tree. Unlike a failed file, a folder that
        // cannot be created ends the copy.
        writeFile(t.box.root() / "cible" / "Lw_Tmp", "");
        EXPECT_EQ(t.run({"--destination", (t.box.root() / "cible").string()}), 1);
        EXPECT_NE(t.out.str().find("Installation interrompue : "), std::string::npos) << t.out.str();
        EXPECT_NE(t.err.str().find("Impossible de créer le dossier"), std::string::npos);
    }
}

} // namespace
