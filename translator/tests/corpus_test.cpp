// End to end: every algorithm of the corpus is translated, compiled with
// Free Pascal (fpc -Mobjfpc), run on its input, and its output compared with
// the expected one.
//
// The shared corpus is tests/corpus/programs/<name>.Alg with <name>.in
// (optional) and <name>.out, and so are the Translator's own programs in
// translator/tests/programs; the student examples of tree/Lw_exemples take
// their input and expected output from tests/corpus/examples/<name>.in and .out.
#include <algorithm>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct CorpusCase {
    std::string name;
    fs::path algorithm, input, expected;
};

void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.name; }

std::vector<CorpusCase> FindCases() {
    std::vector<CorpusCase> cases;
    const fs::path corpus = fs::path(LW_SOURCE_DIR) / "tests" / "corpus";
    const fs::path programs = corpus / "programs";
    auto add = [&](const std::string& name, const fs::path& algorithm, const fs::path& stem) {
        fs::path input = stem;
        input += ".in";
        fs::path expected = stem;
        expected += ".out";
        cases.push_back({name, algorithm, input, expected});
    };
    // The Translator's own programs: correct algorithms that the checker
    // does not accept yet (NIL passed to a module).
    const fs::path own = fs::path(LW_SOURCE_DIR) / "translator" / "tests" / "programs";
    for (const fs::path& folder : {programs, own})
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".Alg")
                    add(entry.path().stem().string(), entry.path(),
                        entry.path().parent_path() / entry.path().stem());
    const fs::path examples = fs::path(LW_SOURCE_DIR) / "tree" / "Lw_exemples";
    if (fs::exists(examples))
        for (const auto& entry : fs::directory_iterator(examples))
            if (entry.path().extension() == ".Alg")
                add("exemple_" + entry.path().stem().string(), entry.path(),
                    corpus / "examples" / entry.path().stem());
    std::sort(cases.begin(), cases.end(),
              [](const CorpusCase& a, const CorpusCase& b) { return a.name < b.name; });
    return cases;
}

class Corpus : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(Corpus, TranslatesCompilesAndRunsRight) {
    const CorpusCase& c = GetParam();
    ASSERT_TRUE(lwtest::HaveFpc()) << "fpc (Free Pascal) est introuvable : `make test` l'installe";
    ASSERT_TRUE(fs::exists(c.expected)) << "sortie attendue absente : " << c.expected;

    lwtest::Workspace ws;
    const lw::RunOutcome outcome = ws.Translate(lwtest::ReadText(c.algorithm));
    ASSERT_EQ(outcome.kind, lw::RunOutcome::Kind::Success)
        << c.algorithm << " : " << outcome.dialogText;

    const lwtest::FpcProgram program(ws);
    ASSERT_EQ(program.Compile(), 0) << "fpc refuse le programme de " << c.algorithm << " :\n"
                                    << program.Log() << "\n--- Prog_Pascal.txt:\n"
                                    << program.Source();

    const std::string input = fs::exists(c.input) ? c.input.string() : "/dev/null";
    EXPECT_EQ(program.Run("< '" + input + "' > out.txt 2> err.txt"), 0)
        << lwtest::ReadText(program.Dir() / "err.txt");
    EXPECT_EQ(program.Output(), lwtest::ReadText(c.expected))
        << c.algorithm << "\n--- Prog_Pascal.txt:\n" << program.Source();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus);

INSTANTIATE_TEST_SUITE_P(Algorithms, Corpus, ::testing::ValuesIn(FindCases()),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
