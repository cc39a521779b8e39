// The copy of the installation tree on temporary folders: what arrives, the
// destinations refused, and every way a copy can fail.
#include <gtest/gtest.h>

#include <vector>

#include "installer_fixture.h"
#include "tree_copier.h"

namespace fs = std::filesystem;
using namespace installer::test;

namespace {

// Keeps every report in the order it came, so a test can check the sequence of folders and tell
// failed files from a stop.
struct Recorder : installer::CopyObserver {
    std::vector<fs::path> folders;
    std::vector<std::pair<fs::path, std::string>> failures;
    std::vector<std::string> stops;
    void folderStarted(const fs::path& folder) override { folders.push_back(folder); }
    void fileFailed(const fs::path& file, const std::string& reason) override { failures.emplace_back(file, reason); }
    void stopped(const std::string& message) override { stops.push_back(message); }
};

// A source tree laid out in a fresh sandbox, ready to be copied. `box` must stay the first member
// because `installerFolder` is derived from it.
struct Installation {
    Sandbox box;
    fs::path installerFolder = box.root() / "medium";
    fs::path source;
    // The tree is created on disk here; without the editor folder, the copy has no place for the
    // root file.
    explicit Installation(bool withEditorFolder = true) { source = makeSourceTree(installerFolder, withEditorFolder); }
    installer::TreeCopier copier() const { return installer::TreeCopier(source, installerFolder); }
    installer::InstallOutcome install(const fs::path& destination, Recorder& recorder) const {
        return copier().install(destination, recorder);
    }
};

// Looks for ".part" in every name below `root`, the mark of a file whose copy was not completed or
// not tidied up.
bool hasTemporaryLeftovers(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().filename().string().find(".part") != std::string::npos) return true;
    return false;
}

// Follows a choice with blanks in two folder names and a trailing slash through to the installed
// files, comparing contents, run bits and the reported folders.
TEST(TreeCopier, CopiesEveryFolderAndFileIntoTheChosenFolderWithoutItsBlanks) {
    Installation t;
    const fs::path destination =
        installer::destinationFromChoice((t.box.root() / "mes cours" / "algo rithmes").string() + "/", "/");
    ASSERT_EQ(destination, t.box.root() / "mescours" / "algorithmes");
    Recorder recorder;

    const installer::InstallOutcome outcome = t.install(destination, recorder);

    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(recorder.failures.empty());
    EXPECT_TRUE(recorder.stops.empty());
    auto expected = treeContents(t.source);
    // The root file is the one entry the destination has beyond the source tree: a single line
    // with the destination's path.
    expected["Lw_editeur/Chemin.txt"] = destination.string() + "\n";
    EXPECT_EQ(treeContents(destination), expected);
    EXPECT_TRUE(fs::is_directory(destination / "Lw_Tmp")) << "an empty folder is part of the tree";
    EXPECT_TRUE(hasRunBit(destination / "Lw_editeur" / "orvane2_plus"));
    EXPECT_TRUE(hasRunBit(destination / "lw_pascal" / "lw_vers_pascal"));
    EXPECT_FALSE(hasRunBit(destination / "Lw_editeur" / "options.txt"));
    EXPECT_FALSE(fs::exists(t.box.root() / "mes cours"));
    // Progress names each source folder, the tree first, in name order.
    const std::vector<fs::path> folders = {t.source,
                                           t.source / "Lw_Tmp",
                                           t.source / "Lw_editeur",
                                           t.source / "Lw_exemples",
                                           t.source / "Lw_expose",
                                           t.source / "Lw_expose" / "W",
                                           t.source / "lw_pascal"};
    EXPECT_EQ(recorder.folders, folders);
}

// Between the two runs one installed file and one source file are changed. Afterwards the
// destination must equal the source again, so neither a local edit nor an old version survives.
TEST(TreeCopier, InstallingTwiceReplacesEveryFile) {
    Installation t;
    const fs::path destination = t.box.root() / "installation";
    Recorder first;
    ASSERT_TRUE(t.install(destination, first).ok());
    writeFile(destination / "lw_pascal" / "implementations_pascal.txt", "modifié par un élève");
    writeFile(t.source / "Lw_expose" / "W" / "Index.htm", "<html>nouvelle aide</html>\n");

    Recorder second;
    const installer::InstallOutcome outcome = t.install(destination, second);

    // The reason of the first failure is printed only if there is one; the list may be empty when
    // the copy was stopped instead.
    EXPECT_TRUE(outcome.ok()) << (second.failures.empty() ? "" : second.failures[0].second);
    auto expected = treeContents(t.source);
    expected["Lw_editeur/Chemin.txt"] = destination.string() + "\n";
    EXPECT_EQ(treeContents(destination), expected);
    EXPECT_FALSE(hasTemporaryLeftovers(destination));
}

// The result is built from the text alone, as none of these folders has to exist. "salle 12"
// chosen in "/home/le prof" gives /home/leprof/salle12, so blanks of the current folder go too.
// The root keeps its slash, and "/ / /" is reduced to it.
TEST(TreeCopier, DestinationFromChoice) {
    const struct {
        const char* chosen;
        const char* current;
        const char* expected;
    } cases[] = {
        {"/home/eleve/Mes Algorithmes", "/", "/home/eleve/MesAlgorithmes"},
        {"/home/eleve/orvane/", "/", "/home/eleve/orvane"},
        {"/home/eleve/./a/../b//", "/", "/home/eleve/b"},
        {"salle 12", "/home/le prof", "/home/leprof/salle12"},
        {"/", "/tmp", "/"},
        {"/ / /", "/tmp", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(installer::destinationFromChoice(c.chosen, c.current), fs::path(c.expected)) << c.chosen;
}

// The refused paths reach the tree or the Installer's folder directly, through "..", through
// links, or through folders that do not exist yet. An empty path and one with a line break are
// refused as well.
TEST(TreeCopier, RefusesTheSourceTreeWhatLiesInsideItAndTheInstallersFolder) {
    Installation t;
    fs::create_symlink(t.source, t.box.root() / "lien_vers_arbre");
    fs::create_symlink(t.installerFolder, t.box.root() / "lien_vers_support");
    const struct {
        fs::path destination;
        bool accepted;
    } cases[] = {
        {t.source, false},
        {t.source / "Lw_editeur", false},
        {t.source / "pas_encore" / "cree", false},
        {t.installerFolder / "Repertoires_Installation" / ".." / "Repertoires_Installation", false},
        {t.box.root() / "lien_vers_arbre", false},
        {t.box.root() / "lien_vers_arbre" / "Lw_Tmp", false},
        {t.box.root() / "lien_vers_support" / "Repertoires_Installation", false},
        {t.installerFolder, false},
        {t.box.root() / "lien_vers_support", false},
        {t.box.root() / "avec\nretour", false},
        {"", false},
        {t.box.root() / "ailleurs", true},
        {t.installerFolder / "Repertoires_Installation2", true},
        {t.installerFolder / "autre", true},
        {t.box.root(), true},
    };
    const installer::TreeCopier copier = t.copier();
    for (const auto& c : cases) EXPECT_EQ(copier.accepts(c.destination), c.accepted) << c.destination;
}

// A target that cannot be replaced is reported by its source path; the other
// files are copied all the same and the root file is written.
TEST(TreeCopier, AFileThatCannotBeReplacedIsReportedAndTheCopyGoesOn) {
    // Each case puts an obstacle at the target path before the copy. The lambdas capture nothing,
    // which lets them be stored as plain function pointers.
    const struct {
        const char* what;
        bool needsNonRoot;
        void (*prepare)(const fs::path& target);
    } cases[] = {
        {"a folder stands where the file goes", false,
         [](const fs::path& target) { fs::create_directories(target / "dedans"); }},
        {"the target file is read-only", true,
         [](const fs::path& target) { writeFile(target, "protégé", fs::perms(0444)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && runningAsRoot()) continue; // root writes through any mode
        Installation t;
        const fs::path destination = t.box.root() / "installation";
        const fs::path target = destination / "lw_pascal" / "implementations_pascal.txt";
        c.prepare(target);
        Recorder recorder;

        const installer::InstallOutcome outcome = t.install(destination, recorder);

        EXPECT_FALSE(outcome.ok());
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(outcome.failedFiles, 1);
        ASSERT_EQ(recorder.failures.size(), 1u);
        // The report names the source file and not the target, matching what CopyObserver
        // promises.
        EXPECT_EQ(recorder.failures[0].first, t.source / "lw_pascal" / "implementations_pascal.txt");
        EXPECT_FALSE(recorder.failures[0].second.empty());
        EXPECT_EQ(readFile(destination / "lw_pascal" / "lw_vers_pascal"), readFile(t.source / "lw_pascal" / "lw_vers_pascal"));
        EXPECT_EQ(readFile(destination / "Lw_editeur" / "Chemin.txt"), destination.string() + "\n");
        EXPECT_FALSE(hasTemporaryLeftovers(destination));
    }
}

// The file stands in the place of lw_pascal, the last folder in name order, so the other folders
// are already complete when the copy stops.
TEST(TreeCopier, AFolderThatCannotBeCreatedStopsAndKeepsWhatWasCopied) {
    Installation t;
    const fs::path destination = t.box.root() / "installation";
    writeFile(destination / "lw_pascal", "un fichier à la place du dossier");
    Recorder recorder;

    const installer::InstallOutcome outcome = t.install(destination, recorder);

    EXPECT_TRUE(outcome.stopped);
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_EQ(recorder.stops[0], "Impossible de créer le dossier " + (destination / "lw_pascal").string() +
                                     " : un fichier porte déjà ce nom");
    // Folders before lw_pascal (in name order) were copied and stay.
    EXPECT_EQ(readFile(destination / "Lw_expose" / "W" / "Index.htm"), "<html>aide</html>\n");
    // The root file is written after the copy, so an interrupted installation does not record
    // itself.
    EXPECT_FALSE(fs::exists(destination / "Lw_editeur" / "Chemin.txt"));
}

// All files arrive and none fails, yet the outcome is not ok: without Lw_editeur there is no
// folder to hold the root file, and that is reported as a stop.
TEST(TreeCopier, ATreeWithoutTheEditorFolderIsCopiedButNotRecorded) {
    Installation t(false);
    const fs::path destination = t.box.root() / "installation";
    Recorder recorder;

    const installer::InstallOutcome outcome = t.install(destination, recorder);

    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(recorder.failures.empty());
    // Equal contents also prove that the missing folder was not created just to hold the root
    // file.
    EXPECT_EQ(treeContents(destination), treeContents(t.source));
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_NE(recorder.stops[0].find((destination / "Lw_editeur").string() + " n'existe pas"), std::string::npos)
        << recorder.stops[0];
}

// On a case-sensitive file system a plain copy would create Lw_editeur beside LW_EDITEUR. The
// existing folder and its chemin.TXT must be reused instead, keeping their spelling.
TEST(TreeCopier, FoldersAndTheRootFileOfAnEarlierInstallationAreFoundWhateverTheirCase) {
    Installation t;
    const fs::path destination = t.box.root() / "installation";
    writeFile(destination / "LW_EDITEUR" / "chemin.TXT", "/ancienne/installation\n");
    Recorder recorder;

    ASSERT_TRUE(t.install(destination, recorder).ok());

    EXPECT_FALSE(fs::exists(destination / "Lw_editeur"));
    EXPECT_EQ(readFile(destination / "LW_EDITEUR" / "chemin.TXT"), destination.string() + "\n");
    EXPECT_TRUE(hasRunBit(destination / "LW_EDITEUR" / "orvane2_plus"));
}

// Opening the target for writing would follow the link and overwrite the file outside the
// destination. The link itself has to give way to a regular file, and the file it pointed to must
// keep its text.
TEST(TreeCopier, ALinkPlantedInTheDestinationIsReplacedNotWrittenThrough) {
    Installation t;
    const fs::path destination = t.box.root() / "installation";
    writeFile(t.box.root() / "precieux.txt", "ne pas écraser");
    fs::create_directories(destination / "Lw_editeur");
    fs::create_symlink(t.box.root() / "precieux.txt", destination / "Lw_editeur" / "options.txt");
    Recorder recorder;

    ASSERT_TRUE(t.install(destination, recorder).ok());

    EXPECT_EQ(readFile(t.box.root() / "precieux.txt"), "ne pas écraser");
    EXPECT_FALSE(fs::is_symlink(destination / "Lw_editeur" / "options.txt"));
    EXPECT_EQ(readFile(destination / "Lw_editeur" / "options.txt"), "16640215\n0\n10\n");
}

// The link points back to the tree that contains it, so following it would go round in circles. It
// counts as one failed file, and nothing of that name appears in the destination.
TEST(TreeCopier, ALinkToAFolderInTheSourceIsReportedNotFollowed) {
    Installation t;
    fs::create_directory_symlink(t.source, t.source / "Lw_expose" / "boucle");
    const fs::path destination = t.box.root() / "installation";
    Recorder recorder;

    const installer::InstallOutcome outcome = t.install(destination, recorder);

    EXPECT_EQ(outcome.failedFiles, 1);
    ASSERT_EQ(recorder.failures.size(), 1u);
    EXPECT_EQ(recorder.failures[0].first, t.source / "Lw_expose" / "boucle");
    EXPECT_FALSE(fs::exists(destination / "Lw_expose" / "boucle"));
}

// Uses a bare Sandbox because Installation would create the tree. The destination must not exist
// afterwards, so the source has to be checked before any folder is made.
TEST(TreeCopier, AMissingSourceTreeStopsAtOnce) {
    Sandbox box;
    const installer::TreeCopier copier(box.root() / "Repertoires_Installation", box.root());
    Recorder recorder;

    const installer::InstallOutcome outcome = copier.install(box.root() / "installation", recorder);

    EXPECT_TRUE(outcome.stopped);
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_NE(recorder.stops[0].find("introuvable"), std::string::npos);
    EXPECT_FALSE(fs::exists(box.root() / "installation"));
}

// Six names of 60 characters, each with its separator, add 6 * 61 = 366 characters to the sandbox
// path. Each name stays below the usual limit of 255 for a single one; only the whole path exceeds
// it, which a fixed buffer of that size could not hold.
TEST(TreeCopier, PathsLongerThan255CharactersAreInstalled) {
    Installation t;
    fs::path destination = t.box.root();
    for (int i = 0; i < 6; ++i) destination /= std::string(60, static_cast<char>('a' + i));
    ASSERT_GT(destination.string().size(), 360u);
    Recorder recorder;

    ASSERT_TRUE(t.install(destination, recorder).ok());
    EXPECT_EQ(readFile(destination / "Lw_expose" / "W" / "Index.htm"), "<html>aide</html>\n");
}

} // namespace
