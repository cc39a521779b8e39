// The program indenter as the Editor runs it: the working file arranged in
// place or left byte for byte, and the status file beside it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "arrange_support.h"
#include "exchange_files.h"
#include "status_file.h"

namespace {

namespace fs = std::filesystem;
namespace exchange = orvane::exchange;
using indenter::test::readText;
using indenter::test::writeText;

// A fresh exchange folder holding the working file.
class Exchange {
public:
    // The process id keeps test programs running side by side apart, and the counter separates the
    // fixtures of one process. The folder is removed first because a process id can come back
    // after a run that left its folder behind.
    Exchange() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("indenter_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / exchange::kFolder);
    }
    // The error_code overload is used so that a failed removal does not throw out of the
    // destructor.
    ~Exchange() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path folder() const { return dir_ / exchange::kFolder; }
    fs::path workingFile() const { return folder() / exchange::kWorkingFile; }
    // The result is optional, so the tests assert that it is there before they look inside.
    std::optional<orvane::StatusReport> statusReport() const {
        return orvane::readStatusFile(folder() / exchange::kStatusFile);
    }

private:
    fs::path dir_;
};

// Runs the built program with these arguments; its exit code.
int runIndenter(const std::vector<std::string>& arguments) {
    // The program is started without a shell, so blanks and quotes in an argument arrive as they
    // are: "en plus" stays one argument.
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        std::string program = INDENTER_PROGRAM;
        argv.push_back(program.data());
        // execv takes pointers to modifiable characters, hence the copies. The vector is not
        // changed once its pointers are taken, as that could leave argv dangling.
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails. _Exit ends the child at once, so it neither goes on with
        // the remaining tests nor runs the parent's exit handlers.
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program ended by a signal gives -1, which matches none of the exit codes expected below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, ArrangesTheWorkingFileInPlace) {
    Exchange ex;
    // CRLF, a blank line and a tab between statements all count as layout: the result has plain
    // line feeds and one statement per line.
    writeText(ex.workingFile(), "soit X un entier;\r\n\r\ndebut X := 1;\tecrire(X) fin\r\n");
    EXPECT_EQ(runIndenter({ex.workingFile().string(), "3", "OUI"}), 0);
    EXPECT_EQ(readText(ex.workingFile()),
              "SOIT\n   X UN ENTIER;\nDEBUT\n   X := 1;\n   ECRIRE(X)\nFIN\n");
    const auto report = ex.statusReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->outcome, orvane::Outcome::Success);
    EXPECT_EQ(report->number, 0);
    EXPECT_EQ(report->message, "Pas d'erreur");
    // The raw bytes are checked too, beyond what readStatusFile makes of them: numbers on the
    // first line, then the message with no line end after it.
    EXPECT_EQ(readText(ex.folder() / exchange::kStatusFile), "1 0\nPas d'erreur");
}

TEST(Program, LeavesACorruptAlgorithmByteForByte) {
    Exchange ex;
    // Blank lines, CRLF, tabs, trailing blanks, Windows-1252 bytes and no
    // final line end: nothing of it may change.
    const std::string corrupt =
        "SOIENT N UN ENTIER;  \r\n\r\n\tDEBUT\r\n  SI N > 0 :\r\n    ECRIRE('\xe9t\xe9')\r\n"
        "   \r\nFIN";
    writeText(ex.workingFile(), corrupt);
    // An error in the algorithm is still exit code 0, because the program did its work and the
    // status file carries the verdict.
    EXPECT_EQ(runIndenter({ex.workingFile().string(), "4", "OUI"}), 0);
    EXPECT_EQ(readText(ex.workingFile()), corrupt);
    const auto report = ex.statusReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->outcome, orvane::Outcome::AlgorithmError);
    EXPECT_EQ(report->number, 7);
    EXPECT_EQ(report->message, std::string(w::parse(corrupt).diagnostics.front().message));
}

TEST(Program, ReplacesALinkedWorkingFileWithoutWritingThroughIt) {
    Exchange ex;
    // The target lies under the fixture's own root, beside the exchange folder, so the destructor
    // removes it too.
    const fs::path elsewhere = ex.folder().parent_path() / "ailleurs.Alg";
    const std::string original = "DEBUT ECRIRE(1) FIN";
    writeText(elsewhere, original);
    fs::create_symlink(elsewhere, ex.workingFile());
    EXPECT_EQ(runIndenter({ex.workingFile().string(), "4", "NON"}), 0);
    EXPECT_EQ(readText(elsewhere), original);
    // The arranged text takes the place of the link itself, so the file it pointed to keeps its
    // text.
    EXPECT_FALSE(fs::is_symlink(ex.workingFile()));
    EXPECT_EQ(readText(ex.workingFile()), "debut\n    ecrire(1)\nfin\n");
}

// The name becomes the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BadRun {
    const char* name;
    std::vector<std::string> extra; // after the working file
    const char* messagePart;
};

// Without this, GoogleTest would print the raw bytes of the struct in its messages.
void PrintTo(const BadRun& c, std::ostream* os) { *os << c.name; }

// The first three fail on the step: 13 is past the limit, -1 has a sign, quatre is not digits. The
// fourth fails on the case word, and the last two on the number of arguments, before any value is
// read.
const BadRun kBadRuns[] = {
    {"StepTooLarge", {"13", "OUI"}, "Pas d'aération invalide : « 13 »"},
    {"NegativeStep", {"-1", "OUI"}, "Pas d'aération invalide : « -1 »"},
    {"StepNotANumber", {"quatre", "OUI"}, "« quatre »"},
    {"CaseWordUnknown", {"4", "PEUT-ETRE"}, "« PEUT-ETRE » (OUI ou NON est attendu)"},
    {"MissingCaseWord", {"4"}, "Arguments attendus"},
    {"ExtraArgument", {"4", "OUI", "en plus"}, "Arguments attendus"},
};

class BadArguments : public ::testing::TestWithParam<BadRun> {};

// The exit code is 0 here as well: the fault is told through the status file, which could still be
// written.
TEST_P(BadArguments, ReportTheToolsFaultAndTouchNothing) {
    Exchange ex;
    const std::string messy = "DEBUT ECRIRE(1) FIN";
    writeText(ex.workingFile(), messy);
    std::vector<std::string> arguments = {ex.workingFile().string()};
    arguments.insert(arguments.end(), GetParam().extra.begin(), GetParam().extra.end());
    EXPECT_EQ(runIndenter(arguments), 0);
    EXPECT_EQ(readText(ex.workingFile()), messy);
    const auto report = ex.statusReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->outcome, orvane::Outcome::ToolFailure);
    EXPECT_NE(report->message.find(GetParam().messagePart), std::string::npos) << report->message;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadArguments, ::testing::ValuesIn(kBadRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The exchange folder exists even though the file does not, so there is a place for the report.
// The last check makes sure that no empty file was created on the way.
TEST(Program, MissingWorkingFileIsNamed) {
    Exchange ex;
    EXPECT_EQ(runIndenter({ex.workingFile().string(), "4", "OUI"}), 0);
    const auto report = ex.statusReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->outcome, orvane::Outcome::ToolFailure);
    EXPECT_NE(report->message.find(ex.workingFile().string() + " n'existe pas"),
              std::string::npos)
        << report->message;
    EXPECT_FALSE(fs::exists(ex.workingFile()));
}

// With no path, or an empty one, there is no folder to put a status file in, so the exit code
// alone tells the failure.
TEST(Program, WithoutAWorkingFileWritesNothing) {
    EXPECT_EQ(runIndenter({}), 2);
    EXPECT_EQ(runIndenter({""}), 2);
}

} // namespace
