// End to end: every algorithm of the corpus is translated, compiled with
// Free Pascal (fpc -Mobjfpc), run on its input, and its output compared with
// the expected one.
//
// The shared corpus is tests/corpus/programs/<name>.Alg with <name>.in
// (optional) and <name>.out; the student examples of tree/Lw_exemples take
// their input and expected output from tests/corpus/examples/<name>.in and .out.
#include "test_support.h"
#include "tests/corpus/corpus_cases.h"

namespace {

namespace fs = std::filesystem;
using CorpusCase = corpus::RunCase;

class Corpus : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(Corpus, TranslatesCompilesAndRunsRight) {
    const CorpusCase& c = GetParam();
    ASSERT_TRUE(translator::test::haveFpc()) << "fpc (Free Pascal) est introuvable : `make test` l'installe";
    ASSERT_TRUE(fs::exists(c.expected)) << "sortie attendue absente : " << c.expected;

    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(translator::test::readText(c.algorithm));
    ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success)
        << c.algorithm << " : " << outcome.dialogText;

    const translator::test::FpcProgram program(ws);
    ASSERT_EQ(program.compile(), 0) << "fpc refuse le programme de " << c.algorithm << " :\n"
                                    << program.log() << "\n--- Prog_Pascal.txt:\n"
                                    << program.source();

    const std::string input = fs::exists(c.input) ? c.input.string() : "/dev/null";
    EXPECT_EQ(program.run("< '" + input + "' > out.txt 2> err.txt"), 0)
        << translator::test::readText(program.dir() / "err.txt");
    EXPECT_EQ(program.output(), translator::test::readText(c.expected))
        << c.algorithm << "\n--- Prog_Pascal.txt:\n" << program.source();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus);

INSTANTIATE_TEST_SUITE_P(Algorithms, Corpus,
                         ::testing::ValuesIn(corpus::RunCases(LW_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             return corpus::TestName(info.param.name);
                         });

} // namespace
