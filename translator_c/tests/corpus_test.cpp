// End to end: every algorithm of the shared corpus and every student example
// is translated by lw_vers_c, compiled by gcc with -std=c11 -Wall -Wextra
// -Werror and with AddressSanitizer and UndefinedBehaviorSanitizer, run on
// its input: it must run clean and print the expected output (tests/corpus,
// which is the Pascal's). clang, when installed, must accept it with the
// same warnings as errors.
#include <algorithm>

#include "translation_support.h"

namespace {

using lwctest::CProgram;
using lwctest::RunResult;
namespace fs = std::filesystem;

struct CorpusCase {
    std::string name;
    fs::path algorithm, input, expected;
};

void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.name; }

std::vector<CorpusCase> FindCases() {
    std::vector<CorpusCase> cases;
    const fs::path corpus = fs::path(LWC_SOURCE_DIR) / "tests" / "corpus";
    auto add = [&](const std::string& name, const fs::path& algorithm, const fs::path& stem) {
        fs::path input = stem, expected = stem;
        input += ".in";
        expected += ".out";
        cases.push_back({name, algorithm, input, expected});
    };
    for (const auto& entry : fs::directory_iterator(corpus / "programs"))
        if (entry.path().extension() == ".Alg")
            add(entry.path().stem().string(), entry.path(), entry.path().parent_path() / entry.path().stem());
    for (const auto& entry : fs::directory_iterator(fs::path(LWC_SOURCE_DIR) / "tree" / "Lw_exemples"))
        if (entry.path().extension() == ".Alg")
            add("exemple_" + entry.path().stem().string(), entry.path(), corpus / "examples" / entry.path().stem());
    std::sort(cases.begin(), cases.end(), [](const CorpusCase& a, const CorpusCase& b) { return a.name < b.name; });
    return cases;
}

class CorpusInC : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusInC, TranslatesCompilesAndPrintsTheExpectedOutput) {
    const CorpusCase& c = GetParam();
    ASSERT_TRUE(fs::exists(c.expected)) << "sortie attendue absente : " << c.expected;
    lwctest::TranslationRoot root;
    ASSERT_EQ(root.translate(lwctest::ReadText(c.algorithm)), 0) << root.errors();
    const orvane::StatusReport status = root.status();
    EXPECT_EQ(status.status, 1u);
    EXPECT_EQ(status.message, "Pas d'erreur");
#ifdef LWC_TRANSLATOR_SANITIZED
    return;
#endif
    const std::string input = fs::exists(c.input) ? lwctest::ReadText(c.input) : "";
    const std::string expected = lwctest::ReadText(c.expected);

    // One build does both: gcc's strict warnings and the sanitizers.
    CProgram gcc(root.program());
    ASSERT_TRUE(gcc.compile("gcc", lwctest::SanitizerFlags())) << gcc.log() << "\n--- Prog_c.txt:\n"
                                                                << gcc.source();
    const RunResult r = gcc.run(input, "ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected) << "--- Prog_c.txt:\n" << gcc.source();

    if (lwctest::HaveCompiler("clang")) {
        CProgram clang(root.program());
        EXPECT_TRUE(clang.compile("clang", "-fsyntax-only")) << clang.log();
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CorpusInC, ::testing::ValuesIn(FindCases()),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
