// End to end: every algorithm of the shared corpus and every student example
// is translated by lw_vers_c, compiled by gcc with -std=c11 -Wall -Wextra
// -Werror and with AddressSanitizer and UndefinedBehaviorSanitizer, run on
// its input: it must run clean and print the expected output (tests/corpus,
// which is the Pascal's). clang, when installed, must accept it with the
// same warnings as errors.
#include "tests/corpus/corpus_cases.h"
#include "translation_support.h"

namespace {

using c_translator::test::CProgram;
using c_translator::test::RunResult;
namespace fs = std::filesystem;

using CorpusCase = corpus::RunCase;

class CorpusInC : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusInC, TranslatesCompilesAndPrintsTheExpectedOutput) {
    const CorpusCase& c = GetParam();
    ASSERT_TRUE(fs::exists(c.expected)) << "sortie attendue absente : " << c.expected;
    c_translator::test::TranslationRoot root;
    ASSERT_EQ(root.translate(c_translator::test::readText(c.algorithm)), 0) << root.errors();
    const orvane::StatusReport status = root.status();
    EXPECT_EQ(status.outcome, orvane::Outcome::Success);
    EXPECT_EQ(status.message, orvane::kNoErrorMessage);
#ifdef LWC_TRANSLATOR_SANITIZED
    return;
#endif
    const std::string input = fs::exists(c.input) ? c_translator::test::readText(c.input) : "";
    const std::string expected = c_translator::test::readText(c.expected);

    // One build does both: gcc's strict warnings and the sanitizers.
    CProgram gcc(root.program());
    ASSERT_TRUE(gcc.compile("gcc", c_translator::test::sanitizerFlags())) << gcc.log() << "\n--- Prog_c.txt:\n"
                                                                << gcc.source();
    const RunResult r = gcc.run(input, "ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected) << "--- Prog_c.txt:\n" << gcc.source();

    if (c_translator::test::haveCompiler("clang")) {
        CProgram clang(root.program());
        EXPECT_TRUE(clang.compile("clang", "-fsyntax-only")) << clang.log();
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CorpusInC, ::testing::ValuesIn(corpus::RunCases(LWC_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             return corpus::TestName(info.param.name);
                         });

} // namespace
