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
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// An installation root with its exchange folder, and nothing else: the
// checker needs no library.
class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("lw_checker_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Lw_Tmp");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path Working() const { return root_ / "Lw_Tmp" / "F_A_X"; }
    fs::path Status() const { return root_ / "Lw_Tmp" / "f_erreur.txt"; }

    std::string CheckSource(const std::string& source) {
        WriteText(Working(), source);
        EXPECT_EQ(lwcheck::Main(Working().string()), 0);
        return ReadText(Status());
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
    for (const Case& c : cases) EXPECT_EQ(CheckSource(c.source), c.status) << c.name;
}

TEST_F(CheckerTest, WritesNothingButTheStatusFile) {
    const std::set<std::string> before = Entries(fs::temp_directory_path());
    for (const char* source : {"DEBUT\nFIN\n", "DEBUT\n  Z := 1\nFIN\n", "DEBUT FIN FIN"}) {
        CheckSource(source);
        EXPECT_EQ(Entries(root_ / "Lw_Tmp"), (std::set<std::string>{"F_A_X", "f_erreur.txt"})) << source;
    }
    // no private folder left in the temporary folder either
    std::set<std::string> after = Entries(fs::temp_directory_path());
    for (const std::string& name : before) after.erase(name);
    for (const std::string& name : after) EXPECT_EQ(name.rfind("lw_check", 0), std::string::npos) << name;
}

TEST_F(CheckerTest, ReplacesAnEarlierReportAndAPlantedLink) {
    WriteText(Status(), "1 0\nPas d'erreur");
    EXPECT_EQ(CheckSource("DEBUT\n  Q := 2\nFIN\n"), "2 2\nIdentificateur non déclaré : Q");
    // a link planted under the report's name is replaced, its target left alone
    const fs::path elsewhere = root_ / "ailleurs.txt";
    WriteText(elsewhere, "ne pas toucher");
    fs::remove(Status());
    fs::create_symlink(elsewhere, Status());
    EXPECT_EQ(CheckSource("DEBUT\nFIN\n"), "1 0\nPas d'erreur");
    EXPECT_FALSE(fs::is_symlink(Status()));
    EXPECT_EQ(ReadText(elsewhere), "ne pas toucher");
}

TEST_F(CheckerTest, AFailureOfTheToolIsNoSyntaxError) {
    // missing algorithm: outcome 3, line 0, a French message naming the file
    EXPECT_EQ(lwcheck::Main(Working().string()), 0);
    EXPECT_EQ(ReadText(Status()), "3 0\nLe vérificateur ne trouve pas l'algorithme à vérifier : " +
                                      Working().string() + " n'existe pas");
    // a folder in place of the algorithm
    fs::create_directories(Working());
    EXPECT_EQ(lwcheck::Main(Working().string()), 0);
    EXPECT_EQ(ReadText(Status()),
              "3 0\nLe vérificateur attend un fichier d'algorithme, pas le dossier " + Working().string());
    fs::remove(Working());
    // an algorithm that cannot be read (root reads everything: then skipped)
    WriteText(Working(), "DEBUT FIN");
    ::chmod(Working().c_str(), 0);
    if (::access(Working().c_str(), R_OK) != 0) {
        EXPECT_EQ(lwcheck::Main(Working().string()), 0);
        const std::string status = ReadText(Status());
        EXPECT_EQ(status.rfind("3 0\nLe vérificateur ne peut pas ouvrir l'algorithme " + Working().string(), 0), 0u)
            << status;
    }
    ::chmod(Working().c_str(), 0644);
}

TEST_F(CheckerTest, ProgramWritesTheReportNextToTheWorkingFile) {
    fs::rename(root_ / "Lw_Tmp", root_ / "lw_tmp");
    WriteText(root_ / "lw_tmp" / "F_A_X", "DEBUT\n  W := 1\nFIN\n");
    const std::string command = std::string(LW_COMPILER_PROGRAM) + " '" + (root_ / "lw_tmp" / "F_A_X").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadText(root_ / "lw_tmp" / "f_erreur.txt"), "2 2\nIdentificateur non déclaré : W");
    EXPECT_EQ(Entries(root_ / "lw_tmp"), (std::set<std::string>{"F_A_X", "f_erreur.txt"}));
}

// Where no report can be written, the program says so in French on stderr,
// naming what is missing and where, and fails.
TEST_F(CheckerTest, ProgramNamesTheFolderWhereItCannotReport) {
    const struct {
        const char* what;
        fs::path working;
        std::vector<std::string> said; // lines expected on stderr
    } cases[] = {
        {"a missing folder", root_ / "absent" / "F_A_X",
         {"compiler : Le vérificateur ne trouve pas l'algorithme à vérifier : " + (root_ / "absent" / "F_A_X").string() +
              " n'existe pas",
          "compiler : impossible d'écrire le compte rendu " + (root_ / "absent" / "f_erreur.txt").string()}},
        {"a file in place of the folder", root_ / "fichier" / "F_A_X",
         {"compiler : Le vérificateur ne trouve pas l'algorithme à vérifier : " + (root_ / "fichier" / "F_A_X").string() +
              " n'existe pas",
          "compiler : impossible d'écrire le compte rendu " + (root_ / "fichier" / "f_erreur.txt").string()}},
        {"a folder in place of the report", root_ / "dossier" / "F_A_X",
         {"compiler : impossible d'écrire le compte rendu " + (root_ / "dossier" / "f_erreur.txt").string()}},
    };
    WriteText(root_ / "fichier", "DEBUT FIN");
    fs::create_directories(root_ / "dossier" / "f_erreur.txt");
    WriteText(root_ / "dossier" / "F_A_X", "DEBUT FIN");
    const fs::path errors = root_ / "stderr.txt";
    for (const auto& c : cases) {
        const std::string command = std::string(LW_COMPILER_PROGRAM) + " '" + c.working.string() + "' 2> '" +
                                    errors.string() + "'";
        EXPECT_NE(std::system(command.c_str()), 0) << c.what;
        std::string expected;
        for (const std::string& line : c.said) expected += line + "\n";
        EXPECT_EQ(ReadText(errors), expected) << c.what;
    }
}

TEST_F(CheckerTest, ProgramWithoutArgumentFails) {
    EXPECT_NE(std::system((std::string(LW_COMPILER_PROGRAM) + " 2> /dev/null").c_str()), 0);
}

// Every algorithm of tests/corpus/errors gets the line and message written
// in its first comment; every correct algorithm of the corpus passes.
TEST(CheckerCorpus, FaultyAlgorithmsGetTheirMessage) {
    const std::regex expectation(R"((?:\{|/\*) attendu : ligne (\d+) : (.*) (?:\}|\*/)\s*$)");
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / "tests/corpus/errors")) {
        if (entry.path().extension() != ".Alg") continue;
        ++count;
        const std::string text = ReadText(entry.path());
        const std::string first = text.substr(0, text.find('\n'));
        std::smatch m;
        ASSERT_TRUE(std::regex_match(first, m, expectation)) << entry.path() << " : " << first;
        const orvane::StatusReport report = lwcheck::Check(text);
        EXPECT_EQ(report.status, 2u) << entry.path();
        EXPECT_EQ(std::to_string(report.number) + " : " + report.message, m[1].str() + " : " + m[2].str())
            << entry.path();
    }
    EXPECT_GE(count, 25);
}

TEST(CheckerCorpus, CorrectAlgorithmsPass) {
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"})
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Alg") {
                const orvane::StatusReport report = lwcheck::Check(ReadText(entry.path()));
                EXPECT_EQ(report.status, 1u) << entry.path() << " : " << report.number << " " << report.message;
            }
}

} // namespace
