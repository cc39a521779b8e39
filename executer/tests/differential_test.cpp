// W has one meaning: every algorithm of the corpus and every example is run
// both ways, translated by lw_vers_pascal, compiled with fpc -Mobjfpc and run,
// and interpreted by executer --console, on the same input; the two outputs
// must be the same.
//
// Where the Pascal's behaviour is a fault, the interpreter does better: the
// cases are listed at the end, each with what the Pascal does.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "session_support.h"
#include "tests/corpus/corpus_cases.h"

namespace executer::test {
namespace {

const fs::path kSource = LW_SOURCE_DIR;
const fs::path kTree = LW_BUILT_TREE;

// Runs a shell command; the exit code, or -1.
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

using corpus::RunCase;

// A temporary folder holding one run of each side.
class Sides {
public:
    Sides() {
        char pattern[] = "/tmp/executer_diff_XXXXXX";
        dir_ = mkdtemp(pattern);
        for (const fs::path& d : {exchangeOf("pascal"), dir_ / "pascal/run", exchangeOf("interp")})
            fs::create_directories(d);
        fs::create_directory_symlink(kTree / "lw_pascal", dir_ / "pascal/lw_pascal");
    }
    ~Sides() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Translates, compiles and runs; false (and `why`) when a step fails.
    bool pascal(const fs::path& algorithm, const fs::path& input, std::string& output, int& exitCode,
                std::string& why) {
        const fs::path work = exchangeOf("pascal") / orvane::exchange::kWorkingFile;
        const fs::path status = exchangeOf("pascal") / orvane::exchange::kStatusFile;
        fs::copy_file(algorithm, work, fs::copy_options::overwrite_existing);
        if (shell(quoted(kTree / "lw_pascal/lw_vers_pascal") + " " + quoted(work) + " > /dev/null 2>&1") != 0 ||
            readText(status).rfind("1 0", 0) != 0) {
            why = "traduction : " + readText(status);
            return false;
        }
        fs::copy_file(exchangeOf("pascal") / orvane::exchange::kPascalProgram, dir_ / "pascal/prog.pas",
                      fs::copy_options::overwrite_existing);
        if (shell("cd " + quoted(dir_ / "pascal") + " && fpc -Mobjfpc prog.pas > fpc.log 2>&1") != 0) {
            why = "fpc : " + readText(dir_ / "pascal/fpc.log");
            return false;
        }
        exitCode = shell("cd " + quoted(dir_ / "pascal/run") + " && ../prog < " + quoted(input) + " > ../out.txt 2>&1");
        output = readText(dir_ / "pascal/out.txt");
        return true;
    }

    orvane::StatusReport interpret(const fs::path& algorithm, const fs::path& input, std::string& output) {
        const fs::path work = exchangeOf("interp") / orvane::exchange::kWorkingFile;
        fs::copy_file(algorithm, work, fs::copy_options::overwrite_existing);
        shell(quoted(kTree / "Lw_executer/executer") + " --console " + quoted(work) + " F F 2 < " + quoted(input) +
              " > " + quoted(dir_ / "interp/out.txt") + " 2> " + quoted(dir_ / "interp/err.txt"));
        output = readText(dir_ / "interp/out.txt");
        return orvane::readStatusFile(exchangeOf("interp") / orvane::exchange::kStatusFile)
            .value_or(orvane::StatusReport{});
    }

private:
    fs::path exchangeOf(const char* side) const { return dir_ / side / orvane::exchange::kFolder; }

    fs::path dir_;
};

bool haveFpc() { return shell("command -v fpc > /dev/null 2>&1") == 0; }

class Differential : public ::testing::TestWithParam<RunCase> {};

TEST_P(Differential, TheInterpreterPrintsWhatTheCompiledTranslationPrints) {
    const RunCase& c = GetParam();
    ASSERT_TRUE(haveFpc()) << "fpc est introuvable : `make test` l'installe";
    const fs::path input = fs::exists(c.input) ? c.input : fs::path("/dev/null");
    Sides sides;
    std::string pascalOut, interpOut, why;
    int exitCode = 0;
    ASSERT_TRUE(sides.pascal(c.algorithm, input, pascalOut, exitCode, why)) << why;
    ASSERT_EQ(exitCode, 0) << pascalOut;
    const orvane::StatusReport r = sides.interpret(c.algorithm, input, interpOut);
    EXPECT_EQ(r.outcome, orvane::Outcome::Success) << "ligne " << r.number << " : " << r.message;
    EXPECT_EQ(interpOut, pascalOut);
    if (fs::exists(c.expected)) {
        EXPECT_EQ(interpOut, readText(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Differential, ::testing::ValuesIn(corpus::RunCases(kSource)),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             return corpus::TestName(info.param.name);
                         });

// Where the Pascal is at fault and the interpreter does better. Each case
// runs both ways; the Pascal's behaviour is checked as it is described, so
// that a change on either side shows here.
struct Better {
    const char* what;
    const char* algorithm;
    const char* pascal;      // what the compiled Pascal prints (its first line), or "" when it crashes
    bool pascalCrashes;      // a run-time error ends the Pascal with a non-zero code
    long line;               // the interpreter's fault line (0: it runs to its end)
    const char* interpreter; // the start of the interpreter's message, or its output
};

const Better kBetter[] = {
    {"integer overflow wraps around in the Pascal",
     "SOIENT N UN ENTIER;\nDEBUT\n  N := 2147483647;\n  N := N + 1;\n  ECRIRE(N)\nFIN", "-2147483648", false, 4,
     "Dépassement de capacité"},
    {"division by zero crashes the Pascal", "SOIENT N UN ENTIER;\nDEBUT\n  N := 0;\n  ECRIRE(7 / N)\nFIN", "",
     true, 4, "Division par zéro : 7 / 0"},
    {"a variable without a value reads 0 in the Pascal",
     "SOIENT N UN ENTIER;\nDEBUT\n  ECRIRE(N + 1)\nFIN", "1", false, 3, "Variable N utilisée sans valeur"},
    {"an empty stack stops the Pascal with a line among the results",
     "SOIENT P UNE PILE DE ENTIERS; X UN ENTIER;\nDEBUT\n  CREERPILE(P);\n  DEPILER(P, X)\nFIN",
     "Erreur : DEPILER sur une pile vide", true, 4, "DEPILER(P, X) : la pile P est vide"},
    {"an index out of bounds goes unnoticed in the Pascal",
     "SOIENT T UN VECTEUR(2) DE ENTIERS;\nDEBUT\n  AFF_ELEMENT(T[1], 5);\n  AFF_ELEMENT(T[2], 6);\n"
     "  ECRIRE(ELEMENT(T[3]) * 0)\nFIN",
     "0", false, 5, "Indice hors limites : T[3], bornes 1..2"},
};

void PrintTo(const Better& b, std::ostream* os) { *os << b.what; }

class BetterThanPascal : public ::testing::TestWithParam<Better> {};

TEST_P(BetterThanPascal, TheInterpreterStopsWithAMessage) {
    const Better& b = GetParam();
    ASSERT_TRUE(haveFpc());
    RunFolder folder;
    writeText(folder.exchange() / "algo.Alg", b.algorithm);
    Sides sides;
    std::string pascalOut, interpOut, why;
    int exitCode = 0;
    ASSERT_TRUE(sides.pascal(folder.exchange() / "algo.Alg", "/dev/null", pascalOut, exitCode, why)) << why;
    EXPECT_EQ(exitCode != 0, b.pascalCrashes) << pascalOut;
    if (*b.pascal) {
        EXPECT_EQ(splitLines(pascalOut).at(0), b.pascal);
    }
    const orvane::StatusReport r = sides.interpret(folder.exchange() / "algo.Alg", "/dev/null", interpOut);
    EXPECT_EQ(r.outcome, orvane::Outcome::RunTimeFault);
    EXPECT_EQ(r.number, b.line);
    EXPECT_EQ(r.message.rfind(b.interpreter, 0), 0u) << r.message;
}

INSTANTIATE_TEST_SUITE_P(Listed, BetterThanPascal, ::testing::ValuesIn(kBetter),
                         [](const ::testing::TestParamInfo<Better>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
} // namespace executer::test
