// W has one meaning: every algorithm of the corpus and every example,
// translated to C and compiled with gcc, and interpreted by executer
// --console, on the same input, print the same; an algorithm that meets a
// run-time fault stops both ways with the same message.
#include "tests/corpus/corpus_cases.h"
#include "fault_cases.h"
#include "translation_support.h"
#include "exchange_files.h"

namespace exchange = orvane::exchange;

namespace {

using c_translator::test::CProgram;
using c_translator::test::RunResult;
namespace fs = std::filesystem;

// The exit code stays at -1 until a run has given one. The status is kept apart from it because
// the comparisons below read the outcome and the message from the status, not from the exit code.
struct Interpreted {
    int exitCode = -1;
    std::string out;
    orvane::StatusReport status;
};

// executer on the algorithm, without a window, in a root of its own.
Interpreted interpret(const std::string& algorithm, const std::string& input) {
    c_translator::test::TempDir root;
    // The algorithm goes under the exchange folder of the temporary root because the status file
    // is read back from that same folder after the run.
    const fs::path work = root.path() / exchange::kFolder / exchange::kWorkingFile;
    c_translator::test::writeText(work, algorithm);
    c_translator::test::writeText(root.path() / "in.txt", input);
    Interpreted r;
    // The command first changes to the root, so the relative names in.txt, out.txt and err.txt,
    // and a data file that an algorithm opens by a relative name, stay in the temporary folder.
    r.exitCode = c_translator::test::shell("cd '" + root.path().string() + "' && '" + std::string(LWC_EXECUTER) + "' '" +
                                work.string() + "' F F 2 --console < in.txt > out.txt 2> err.txt");
    r.out = c_translator::test::readText(root.path() / "out.txt");
    // When no status can be read, a default report takes its place, and the caller's check on the
    // outcome decides.
    r.status = orvane::readStatusFile(root.path() / exchange::kFolder / exchange::kStatusFile).value_or(orvane::StatusReport{});
    return r;
}

// Returns the run and hands the C source back through program, which must not be null. The checks
// are EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void; after
// a failed translation the compilation is therefore still tried.
RunResult runInC(const std::string& algorithm, const std::string& input, std::string* program) {
    c_translator::test::TranslationRoot root;
    EXPECT_EQ(root.translate(algorithm), 0) << root.errors();
    CProgram c(root.program());
    EXPECT_TRUE(c.compile("gcc")) << c.log();
    *program = c.source();
    return c.run(input);
}

class BothWays : public ::testing::TestWithParam<corpus::RunCase> {};

TEST_P(BothWays, PrintTheSame) {
    const corpus::RunCase& c = GetParam();
    const std::string algorithm = c_translator::test::readText(c.algorithm);
    const std::string input = fs::exists(c.input) ? c_translator::test::readText(c.input) : "";
    std::string program;
    const RunResult compiled = runInC(algorithm, input, &program);
    const Interpreted interpreted = interpret(algorithm, input);
    EXPECT_EQ(interpreted.status.outcome, orvane::Outcome::Success) << interpreted.status.message;
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_EQ(compiled.out, interpreted.out) << "--- Prog_c.txt:\n" << program;
}

INSTANTIATE_TEST_SUITE_P(Algorithms, BothWays, ::testing::ValuesIn(corpus::RunCases(LWC_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<corpus::RunCase>& info) {
                             return corpus::TestName(info.param.name);
                         });

// The expected text is the message the interpreter gives during this test, not the one stored in
// the table. What was printed before the fault must agree too.
TEST(BothWaysFaults, StopWithTheSameMessage) {
    for (const auto& f : c_translator::test::kFaults) {
        std::string program;
        const RunResult compiled = runInC(f.algorithm, "", &program);
        const Interpreted interpreted = interpret(f.algorithm, "");
        EXPECT_EQ(interpreted.status.outcome, orvane::Outcome::RunTimeFault) << f.algorithm;
        EXPECT_EQ(compiled.exitCode, 1) << f.algorithm;
        EXPECT_EQ(compiled.err, interpreted.status.message + "\n") << f.algorithm;
        EXPECT_EQ(compiled.out, interpreted.out) << f.algorithm;
    }
}

// LIRE takes and refuses the same lines both ways, with the same message.
TEST(BothWaysFaults, ReadTheSameData) {
    // One full reading takes nine lines: one each for N, B, C and S, two for T, then one integer
    // and two characters for R.
    const std::string algorithm = R"(SOIENT N UN ENTIER; B UN BOOLEEN; C UN CAR; S UNE CHAINE;
  T UN VECTEUR(2) DE ENTIERS; R UNE STRUCTURE (ENTIER, VECTEUR(2) DE CAR);
DEBUT
  LIRE(N, B, C, S, T, R);
  ECRIRE(N, B, C, S, T, R)
FIN
)";
    // The first input is complete and starts with an empty line before the integer. The others
    // stop early: an empty line for B, no line left for S after a space for C, two characters for
    // C, a word for T[2], no second character for R, a word for N, and 2147483648, one more than
    // the largest ENTIER.
    const char* inputs[] = {
        "\n 5 \ntrue\nx\n texte \n1\n2\n3\na\nb\n", "5\n\ntrue\n", "5\ntrue\n \n", "5\ntrue\nxy\n",
        "5\ntrue\nx\ns\n1\ndeux\n", "5\ntrue\nx\ns\n1\n2\n3\na\n", "douze\n", "2147483648\n",
    };
    for (const char* input : inputs) {
        std::string program;
        const RunResult compiled = runInC(algorithm, input, &program);
        const Interpreted interpreted = interpret(algorithm, input);
        EXPECT_EQ(compiled.out, interpreted.out) << input;
        // Only the agreement of both ways is checked here, so an input that both refuse or both
        // accept passes.
        EXPECT_EQ(compiled.exitCode == 0, interpreted.status.outcome == orvane::Outcome::Success) << input;
        if (interpreted.status.outcome != orvane::Outcome::Success) {
            EXPECT_EQ(compiled.err, interpreted.status.message + "\n") << input;
        }
    }
}

} // namespace
