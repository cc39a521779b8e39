// The checker on real algorithms: its status file, and what it leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "checker.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> CheckFolders() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
        if (entry.path().filename().string().rfind("lw_check_", 0) == 0)
            names.insert(entry.path().filename().string());
    return names;
}

// An installation root with its exchange folder and the implementation library.
class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("lw_checker_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Lw_Tmp");
        fs::create_directories(root_ / "lw_pascal");
        const fs::path library =
            fs::path(LW_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt";
        if (fs::exists(library))
            fs::copy_file(library, root_ / "lw_pascal" / "implementations_pascal.txt");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path Working() const { return root_ / "Lw_Tmp" / "F_A_X"; }
    fs::path Status() const { return root_ / "Lw_Tmp" / "f_erreur.txt"; }

    // Runs the checker the way the Editor names the file ("lw_Tmp" spelling).
    std::string CheckSource(const std::string& source) {
        WriteText(Working(), source);
        EXPECT_EQ(lwcheck::Main(Working().string()), 0);
        return ReadText(Status());
    }

    fs::path root_;
};

struct Case {
    const char* name;
    const char* source;
    const char* status; // the whole status file
};

TEST_F(CheckerTest, WritesTheOutcomeOfTheFirstErrorOrSuccess) {
    const Case cases[] = {
        {"empty program", "DEBUT\nFIN\n", "1 0\nPas d'erreur"},
        {"declared names", "SOIENT X UN ENTIER;\nDEBUT\n  X := 1;\n  ECRIRE(X)\nFIN\n",
         "1 0\nPas d'erreur"},
        {"undeclared name with its line",
         "SOIENT X UN ENTIER;\nDEBUT\n  X := 1;\n  Total := X\nFIN\n",
         "2 4\nIdentificateur non déclaré : Total"},
        {"undeclared name in an expression",
         "SOIENT X UN ENTIER;\nDEBUT\n\n  X := Y + 1\nFIN\n",
         "2 4\nIdentificateur non déclaré : Y"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckSource(c.source), c.status) << c.name;
}

TEST_F(CheckerTest, SyntaxErrorGivesOutcomeTwoWithTheTranslatorsMessageAndLine) {
    const std::string status = CheckSource("SOIENT X UN ENTIER\nDEBUT\n  X := 1\nFIN\n");
    ASSERT_EQ(status.substr(0, 2), "2 ");
    const std::optional<orvane::StatusReport> report = orvane::readStatusFile(Status());
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->number, 2);
    EXPECT_FALSE(report->message.empty());
    EXPECT_NE(report->message, "Pas d'erreur");
}

TEST_F(CheckerTest, LeavesNoTranslationFileInTheExchangeFolderNorTemporaryFolder) {
    const std::set<std::string> before = CheckFolders();
    const char* sources[] = {"DEBUT\nFIN\n", "DEBUT\n  Z := 1\nFIN\n", "DEBUT FIN FIN"};
    for (const char* source : sources) {
        CheckSource(source);
        EXPECT_EQ(Entries(root_ / "Lw_Tmp"), (std::set<std::string>{"F_A_X", "f_erreur.txt"}))
            << source;
    }
    EXPECT_EQ(CheckFolders(), before);
}

TEST_F(CheckerTest, OverwritesAnEarlierReport) {
    WriteText(Status(), "1 0\nPas d'erreur");
    EXPECT_EQ(CheckSource("DEBUT\n  Q := 2\nFIN\n"), "2 2\nIdentificateur non déclaré : Q");
}

TEST_F(CheckerTest, MissingAlgorithmIsReportedAsAnError) {
    EXPECT_EQ(lwcheck::Main(Working().string()), 0);
    const std::optional<orvane::StatusReport> report = orvane::readStatusFile(Status());
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->status, 2u);
    EXPECT_FALSE(report->message.empty());
}

TEST_F(CheckerTest, ProgramWritesTheReportNextToTheWorkingFile) {
    fs::rename(root_ / "Lw_Tmp", root_ / "lw_tmp");
    WriteText(root_ / "lw_tmp" / "F_A_X", "DEBUT\n  W := 1\nFIN\n");
    const std::string command =
        std::string(LW_COMPILER_PROGRAM) + " '" + (root_ / "lw_tmp" / "F_A_X").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadText(root_ / "lw_tmp" / "f_erreur.txt"), "2 2\nIdentificateur non déclaré : W");
}

TEST_F(CheckerTest, ProgramWithoutArgumentFails) {
    EXPECT_NE(std::system(LW_COMPILER_PROGRAM), 0);
}

} // namespace
