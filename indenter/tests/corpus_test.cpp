// Every algorithm of the shared corpus, the student examples and the
// Translator's golden files, arranged with several steps and both keyword
// cases: the arranged text says the same, has one statement and one
// declaration per line, fits W's lines, and stays as it is when arranged
// again. An algorithm with a lexical or syntax error is refused with the
// front-end's first error.
#include <algorithm>

#include "arrange_support.h"

namespace {

namespace fs = std::filesystem;
using indenter::test::holds;
using indenter::test::isIdempotent;
using indenter::test::linesFit;
using indenter::test::readText;
using indenter::test::saysTheSame;

std::vector<fs::path> corpusFiles() {
    const fs::path source(LW_SOURCE_DIR);
    std::vector<fs::path> files;
    for (const fs::path& folder :
         {source / "tests/corpus/programs", source / "tests/corpus/errors",
          source / "tree/Lw_exemples", source / "translator/tests/golden"}) {
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".Alg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Corpus : public ::testing::TestWithParam<fs::path> {};

TEST_P(Corpus, ArrangesFaithfully) {
    const std::string source = readText(GetParam());
    const w::ParseResult parsed = w::parse(source);
    for (const indenter::Options options :
         {indenter::Options{4, true}, indenter::Options{2, false}, indenter::Options{12, true}}) {
        SCOPED_TRACE("pas " + std::to_string(options.step) +
                     (options.upperKeywords ? " OUI" : " NON"));
        const indenter::Arrangement a = indenter::arrange(source, options);
        if (!parsed.diagnostics.empty()) {
            ASSERT_FALSE(a.ok);
            EXPECT_EQ(a.line, parsed.diagnostics.front().pos.line);
            EXPECT_EQ(a.message, parsed.diagnostics.front().message);
            continue;
        }
        ASSERT_TRUE(a.ok) << a.message;
        EXPECT_TRUE(saysTheSame(source, a.text));
        EXPECT_TRUE(holds(indenter::test::statementNotOpeningALine(a.text)));
        EXPECT_TRUE(holds(indenter::test::keywordInOtherCase(a.text, options.upperKeywords)));
        EXPECT_TRUE(linesFit(a.text));
        EXPECT_TRUE(isIdempotent(a.text, options.step, options.upperKeywords));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(corpusFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.parent_path().filename().string() +
                                                "_" + info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
