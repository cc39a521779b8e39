// The checker on real algorithms: its status file, what it leaves behind, the
// failures of the tool itself, and the corpus of faulty algorithms.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "checker.h"
#include "exchange_files.h"

namespace fs = std::filesystem;
namespace exchange = orvane::exchange;

namespace {

// A file that cannot be opened reads as an empty string, so a missing report shows up as a failed
// comparison rather than an exception.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The stream closes on return, so the text is on disk before the checker opens it.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A set, because directory_iterator gives its entries in no specified order.
std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// An installation root with its exchange folder, and nothing else: the
// checker needs no library.
class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates concurrent runs and the counter separates the tests of one run,
        // as in lw_checker_test_4242_0 then lw_checker_test_4242_1. An earlier process may have
        // had the same id, hence the removal that follows.
        root_ = fs::temp_directory_path() /
                ("lw_checker_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / exchange::kFolder);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(root_, ec);
    }
    fs::path working() const { return root_ / exchange::kFolder / exchange::kWorkingFile; }
    fs::path status() const { return root_ / exchange::kFolder / exchange::kStatusFile; }

    // Runs the checker in this process and returns the raw status file. Exit code 0 is expected
    // for faulty sources too, since it only says that the report was written.
    std::string checkSource(const std::string& source) {
        writeText(working(), source);
        EXPECT_EQ(checker::runProgram(working().string()), 0);
        return readText(status());
    }

    fs::path root_;
};

TEST_F(CheckerTest, WritesTheOutcomeOfTheFirstErrorOrSuccess) {
    struct Case {
        const char* name;
        const char* source;
        const char* status; // the whole status file
    };
    const Case cases[] = {
        {"empty program", "DEBUT\nFIN\n", "1 0\nPas d'erreur"},
        {"declared names", "SOIENT X UN ENTIER;\nDEBUT\n  X := 1;\n  ECRIRE(X)\nFIN\n", "1 0\nPas d'erreur"},
        {"undeclared name at the end of its line",
         "SOIENT X UN ENTIER;\nDEBUT\n  X := 1;\n  Total := X\nFIN\n", "2 4\nIdentificateur non déclaré : Total"},
        {"the first of two errors", "SOIENT X UN ENTIER;\nDEBUT\n  X := VRAI;\n  X := (1\nFIN\n",
         "2 3\nTypes incompatibles : on ne peut pas ranger une valeur de type BOOLEEN dans X, de type ENTIER"},
        {"a missing ; on its own line", "SOIENT X UN ENTIER\nDEBUT\n  X := 1\nFIN\n",
         "2 1\n** ';' attendu à la fin de cette ligne, avant « DEBUT »"},
        // a value the Pascal compiler would refuse: the checker says so first
        {"integer given a boolean", "SOIT X UN ENTIER; DEBUT X := VRAI FIN",
         "2 1\nTypes incompatibles : on ne peut pas ranger une valeur de type BOOLEEN dans X, de type ENTIER"},
    };
    for (const Case& c : cases) EXPECT_EQ(checkSource(c.source), c.status) << c.name;
}

TEST_F(CheckerTest, WritesNothingButTheStatusFile) {
    // Taken after SetUp, so it already holds root_. Otherwise the name of root_, which itself
    // starts with lw_check, would fail the last loop.
    const std::set<std::string> before = entries(fs::temp_directory_path());
    // One correct program, one with an undeclared name and one with text after its end: the folder
    // must hold the same two files whatever the verdict.
    for (const char* source : {"DEBUT\nFIN\n", "DEBUT\n  Z := 1\nFIN\n", "DEBUT FIN FIN"}) {
        checkSource(source);
        EXPECT_EQ(entries(root_ / exchange::kFolder), (std::set<std::string>{exchange::kWorkingFile, exchange::kStatusFile})) << source;
    }
    // no private folder left in the temporary folder either
    std::set<std::string> after = entries(fs::temp_directory_path());
    for (const std::string& name : before) after.erase(name);
    // Other programs may add entries to the temporary folder meanwhile, so only new names that
    // start with lw_check count as leftovers.
    for (const std::string& name : after) EXPECT_EQ(name.rfind("lw_check", 0), std::string::npos) << name;
}

TEST_F(CheckerTest, ReplacesAnEarlierReportAndAPlantedLink) {
    writeText(status(), "1 0\nPas d'erreur");
    EXPECT_EQ(checkSource("DEBUT\n  Q := 2\nFIN\n"), "2 2\nIdentificateur non déclaré : Q");
    // a link planted under the report's name is replaced, its target left alone
    const fs::path elsewhere = root_ / "ailleurs.txt";
    writeText(elsewhere, "ne pas toucher");
    // create_symlink fails when the name is already taken, and the check above has just left a
    // report there.
    fs::remove(status());
    fs::create_symlink(elsewhere, status());
    // Had the checker opened the existing name for writing, the text would have gone through the
    // link into ailleurs.txt; the two expectations below rule that out.
    EXPECT_EQ(checkSource("DEBUT\nFIN\n"), "1 0\nPas d'erreur");
    EXPECT_FALSE(fs::is_symlink(status()));
    EXPECT_EQ(readText(elsewhere), "ne pas toucher");
}

TEST_F(CheckerTest, AFailureOfTheToolIsNoSyntaxError) {
    // missing algorithm: outcome 3, line 0, a French message naming the file
    EXPECT_EQ(checker::runProgram(working().string()), 0);
    EXPECT_EQ(readText(status()), "3 0\nLe vérificateur ne trouve pas l'algorithme à vérifier : " +
                                      working().string() + " n'existe pas");
    // a folder in place of the algorithm
    fs::create_directories(working());
    // The exit code stays 0: the folder around the working path is still writable, so the failure
    // can be reported there.
    EXPECT_EQ(checker::runProgram(working().string()), 0);
    EXPECT_EQ(readText(status()),
              "3 0\nLe vérificateur attend un fichier d'algorithme, pas le dossier " + working().string());
    // The working path is still an empty folder here, and writeText could not create a file under
    // that name.
    fs::remove(working());
    // an algorithm that cannot be read (root reads everything: then skipped)
    writeText(working(), "DEBUT FIN");
    ::chmod(working().c_str(), 0);
    if (::access(working().c_str(), R_OK) != 0) {
        EXPECT_EQ(checker::runProgram(working().string()), 0);
        const std::string report = readText(status());
        // Only the beginning is compared, because the message ends with the strerror text, which
        // depends on the system and its locale.
        EXPECT_EQ(report.rfind("3 0\nLe vérificateur ne peut pas ouvrir l'algorithme " + working().string(), 0), 0u)
            << report;
    }
    ::chmod(working().c_str(), 0644);
}

// Runs the built program through the shell, with the exchange folder moved to lw_tmp: the report
// must follow the path given as argument.
TEST_F(CheckerTest, ProgramWritesTheReportNextToTheWorkingFile) {
    fs::rename(root_ / exchange::kFolder, root_ / "lw_tmp");
    writeText(root_ / "lw_tmp" / exchange::kWorkingFile, "DEBUT\n  W := 1\nFIN\n");
    // The single quotes keep a path with spaces as one argument.
    const std::string command = std::string(LW_COMPILER_PROGRAM) + " '" + (root_ / "lw_tmp" / exchange::kWorkingFile).string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readText(root_ / "lw_tmp" / exchange::kStatusFile), "2 2\nIdentificateur non déclaré : W");
    EXPECT_EQ(entries(root_ / "lw_tmp"), (std::set<std::string>{exchange::kWorkingFile, exchange::kStatusFile}));
}

// Where no report can be written, the program says so in French on stderr,
// naming what is missing and where, and fails.
TEST_F(CheckerTest, ProgramNamesTheFolderWhereItCannotReport) {
    const struct {
        const char* what;
        fs::path working;
        // In order of output: the reading failure comes before the writing failure. The third case
        // has a readable algorithm, so only the second kind of line appears.
        std::vector<std::string> said; // lines expected on stderr
    } cases[] = {
        {"a missing folder", root_ / "absent" / exchange::kWorkingFile,
         {"compiler : Le vérificateur ne trouve pas l'algorithme à vérifier : " + (root_ / "absent" / exchange::kWorkingFile).string() +
              " n'existe pas",
          "compiler : impossible d'écrire le compte rendu " + (root_ / "absent" / exchange::kStatusFile).string()}},
        {"a file in place of the folder", root_ / "fichier" / exchange::kWorkingFile,
         {"compiler : Le vérificateur ne trouve pas l'algorithme à vérifier : " + (root_ / "fichier" / exchange::kWorkingFile).string() +
              " n'existe pas",
          "compiler : impossible d'écrire le compte rendu " + (root_ / "fichier" / exchange::kStatusFile).string()}},
        {"a folder in place of the report", root_ / "dossier" / exchange::kWorkingFile,
         {"compiler : impossible d'écrire le compte rendu " + (root_ / "dossier" / exchange::kStatusFile).string()}},
    };
    // A regular file where a folder is expected: no path below it can exist, so both reading and
    // writing fail.
    writeText(root_ / "fichier", "DEBUT FIN");
    // A folder already bears the report's name, so the report cannot take its place although the
    // algorithm beside it is readable.
    fs::create_directories(root_ / "dossier" / exchange::kStatusFile);
    writeText(root_ / "dossier" / exchange::kWorkingFile, "DEBUT FIN");
    const fs::path errors = root_ / "stderr.txt";
    for (const auto& c : cases) {
        // The redirection truncates stderr.txt on each run, so each case sees only its own lines.
        const std::string command = std::string(LW_COMPILER_PROGRAM) + " '" + c.working.string() + "' 2> '" +
                                    errors.string() + "'";
        // std::system returns a wait status, not the plain exit code, so it is only compared with
        // 0.
        EXPECT_NE(std::system(command.c_str()), 0) << c.what;
        std::string expected;
        for (const std::string& line : c.said) expected += line + "\n";
        EXPECT_EQ(readText(errors), expected) << c.what;
    }
}

TEST_F(CheckerTest, ProgramWithoutArgumentFails) {
    EXPECT_NE(std::system((std::string(LW_COMPILER_PROGRAM) + " 2> /dev/null").c_str()), 0);
}

// Every algorithm of tests/corpus/errors gets the line and message written
// in its first comment; every correct algorithm of the corpus passes.
TEST(CheckerCorpus, FaultyAlgorithmsGetTheirMessage) {
    // Group 1 is the line and group 2 the message: "{ attendu : ligne 3 : texte }" gives "3" and
    // "texte". The trailing \s* also accepts the carriage return left by a CRLF line ending, as
    // the text is cut at the newline only.
    const std::regex expectation(R"((?:\{|/\*) attendu : ligne (\d+) : (.*) (?:\}|\*/)\s*$)");
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / "tests/corpus/errors")) {
        if (entry.path().extension() != ".Alg") continue;
        ++count;
        const std::string text = readText(entry.path());
        const std::string first = text.substr(0, text.find('\n'));
        std::smatch m;
        // ASSERT stops the whole test at the first malformed comment, since m would have no groups
        // to compare.
        ASSERT_TRUE(std::regex_match(first, m, expectation)) << entry.path() << " : " << first;
        const orvane::StatusReport report = checker::check(text);
        EXPECT_EQ(report.outcome, orvane::Outcome::AlgorithmError) << entry.path();
        EXPECT_EQ(std::to_string(report.number) + " : " + report.message, m[1].str() + " : " + m[2].str())
            << entry.path();
    }
    // Without a minimum, a folder with no .Alg file would let the test pass having checked
    // nothing.
    EXPECT_GE(count, 25);
}

TEST(CheckerCorpus, CorrectAlgorithmsPass) {
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"})
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Alg") {
                const orvane::StatusReport report = checker::check(readText(entry.path()));
                // The line and message are printed on failure, to show which construct was wrongly
                // refused.
                EXPECT_EQ(report.outcome, orvane::Outcome::Success) << entry.path() << " : " << report.number << " " << report.message;
            }
}

} // namespace
