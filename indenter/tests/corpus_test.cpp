// Every algorithm of the shared corpus, the student examples and the
// Translator's golden files, arranged with several steps and both keyword
// cases: the arranged text says the same, has one statement and one
// declaration per line, fits W's lines, and stays as it is when arranged
// again. An algorithm with a lexical or syntax error is refused with the
// front-end's first error.
#include <algorithm>
#include <set>

#include "arrange_support.h"
#include "printer.h"

namespace {

namespace fs = std::filesystem;
using windent_test::Idempotent;
using windent_test::Lines;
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

// The first token of each statement and declaration opens its own line:
// only blanks stand before it.
void CollectStarts(const w::Block& block, std::vector<int>& starts) {
    for (const w::StmtPtr& s : block) {
        starts.push_back(s->tokens.first);
        switch (s->kind) {
        case w::StmtKind::If:
            CollectStarts(s->as<w::IfStmt>().then, starts);
            CollectStarts(s->as<w::IfStmt>().otherwise, starts);
            break;
        case w::StmtKind::While: CollectStarts(s->as<w::WhileStmt>().body, starts); break;
        case w::StmtKind::For: CollectStarts(s->as<w::ForStmt>().body, starts); break;
        default: break;
        }
    }
}

::testing::AssertionResult OnePerLine(const std::string& arranged) {
    const w::ParseResult parsed = w::parse(arranged);
    const w::Program& p = *parsed.program;
    std::vector<int> starts;
    for (const auto& d : p.decls) starts.push_back(d.tokens.first);
    CollectStarts(p.body, starts);
    for (const auto& m : p.modules) {
        for (const auto& d : m->decls) starts.push_back(d.tokens.first);
        CollectStarts(m->body, starts);
    }
    const std::vector<std::string> lines = Lines(arranged);
    for (const int index : starts) {
        const w::Token& t = p.tokens[static_cast<size_t>(index)];
        const std::string& line = lines[static_cast<size_t>(t.pos.line - 1)];
        if (line.find_first_not_of(' ') != static_cast<size_t>(t.pos.column - 1))
            return ::testing::AssertionFailure()
                   << "« " << t.text << " » does not open line " << t.pos.line << " : " << line;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult KeywordsInCase(const std::string& arranged, bool upper) {
    const w::ParseResult parsed = w::parse(arranged);
    for (const w::Token& t : parsed.program->tokens) {
        if (!t.keyword) continue;
        const bool wrong = std::any_of(t.text.begin(), t.text.end(), [&](char c) {
            return upper ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z');
        });
        if (wrong) return ::testing::AssertionFailure() << "keyword « " << t.text << " »";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LinesFitW(const std::string& arranged) {
    for (const std::string& line : Lines(arranged)) {
        if (line.size() > static_cast<size_t>(windent::kMaxLineLength))
            return ::testing::AssertionFailure() << "line of " << line.size() << " : " << line;
        if (!line.empty() && line.back() == ' ')
            return ::testing::AssertionFailure() << "blank at the end of : " << line;
    }
    return ::testing::AssertionSuccess();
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
        EXPECT_TRUE(OnePerLine(a.text));
        EXPECT_TRUE(KeywordsInCase(a.text, options.upperKeywords));
        EXPECT_TRUE(LinesFitW(a.text));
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
