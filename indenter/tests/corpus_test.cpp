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
using windent_test::Holds;
using windent_test::Idempotent;
using windent_test::LinesFit;
using windent_test::ReadText;
using windent_test::SaysTheSame;

std::vector<fs::path> CorpusFiles() {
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
    const std::string source = ReadText(GetParam());
    const w::ParseResult parsed = w::parse(source);
    for (const windent::Options options :
         {windent::Options{4, true}, windent::Options{2, false}, windent::Options{12, true}}) {
        SCOPED_TRACE("pas " + std::to_string(options.step) +
                     (options.upperKeywords ? " OUI" : " NON"));
        const windent::Arrangement a = windent::Arrange(source, options);
        if (!parsed.diagnostics.empty()) {
            ASSERT_FALSE(a.ok);
            EXPECT_EQ(a.line, parsed.diagnostics.front().pos.line);
            EXPECT_EQ(a.message, parsed.diagnostics.front().message);
            continue;
        }
        ASSERT_TRUE(a.ok) << a.message;
        EXPECT_TRUE(SaysTheSame(source, a.text));
        EXPECT_TRUE(Holds(windent_check::OnePerLine(a.text)));
        EXPECT_TRUE(Holds(windent_check::KeywordsInCase(a.text, options.upperKeywords)));
        EXPECT_TRUE(LinesFit(a.text));
        EXPECT_TRUE(Idempotent(a.text, options.step, options.upperKeywords));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.parent_path().filename().string() +
                                                "_" + info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
