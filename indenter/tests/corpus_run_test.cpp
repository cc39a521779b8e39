// End to end: every program of the shared corpus and every student example,
// as written and as arranged (lower-case keywords, step 3), is translated to
// Pascal, compiled with fpc -Mobjfpc and run on its input: both programs print
// the same, which is the expected output. (When both translations are the
// same Pascal text, that program is compiled and run once.)
#include "arrange.h"
#include "exchange_files.h"
#include "test_support.h"
#include "tests/corpus/corpus_cases.h"

namespace {

namespace fs = std::filesystem;

using corpus::RunCase;

// The Pascal translation of an algorithm.
std::string pascalOf(const std::string& algorithm) {
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText << "\n" << algorithm;
    return ws.read(orvane::exchange::kPascalProgram);
}

// What a Pascal program prints when compiled and run on the input.
std::string outputOf(const std::string& pascal, const fs::path& input) {
    translator::test::Workspace ws;
    translator::test::writeText(ws.exchange() / orvane::exchange::kPascalProgram, pascal);
    const translator::test::FpcProgram program(ws);
    EXPECT_EQ(program.compile(), 0) << program.log() << "\n" << program.source();
    const std::string in = fs::exists(input) ? input.string() : "/dev/null";
    EXPECT_EQ(program.run("< '" + in + "' > out.txt 2> err.txt"), 0)
        << translator::test::readText(program.dir() / "err.txt");
    return program.output();
}

class ArrangedCorpus : public ::testing::TestWithParam<RunCase> {};

TEST_P(ArrangedCorpus, PrintsWhatTheOriginalPrints) {
    const RunCase& c = GetParam();
    ASSERT_TRUE(translator::test::haveFpc()) << "fpc (Free Pascal) est introuvable : `make test` l'installe";
    const std::string original = translator::test::readText(c.algorithm);
    const indenter::Arrangement arranged = indenter::arrange(original, {3, false});
    ASSERT_TRUE(arranged.ok) << arranged.line << " : " << arranged.message;
    ASSERT_NE(arranged.text, original);
    const std::string pascalBefore = pascalOf(original);
    const std::string pascalAfter = pascalOf(arranged.text);
    ASSERT_FALSE(pascalBefore.empty());
    ASSERT_FALSE(pascalAfter.empty());
    const std::string after = outputOf(pascalAfter, c.input);
    EXPECT_EQ(after, translator::test::readText(c.expected)) << arranged.text;
    // The same Pascal prints the same: only a different program is run again.
    if (pascalAfter != pascalBefore) {
        EXPECT_EQ(after, outputOf(pascalBefore, c.input)) << arranged.text;
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ArrangedCorpus);

INSTANTIATE_TEST_SUITE_P(Algorithms, ArrangedCorpus,
                         ::testing::ValuesIn(corpus::RunCases(LW_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             return corpus::TestName(info.param.name);
                         });

} // namespace
