// Golden files: whole Prog_Pascal.txt outputs, checked line by line when
// they were made. A difference means the output changed: if the change is
// meant, review the new output line by line and replace the .pas file.
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(Golden, TranslationsMatchTheirReviewedOutput) {
    const fs::path folder = fs::path(LW_SOURCE_DIR) / "translator" / "tests" / "golden";
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".Alg") continue;
        fs::path expected = entry.path();
        expected.replace_extension(".pas");
        translator::test::Workspace ws;
        const translator::RunOutcome outcome = ws.translate(translator::test::readText(entry.path()));
        ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << entry.path() << outcome.dialogText;
        const std::vector<std::string> got = ws.lines("Prog_Pascal.txt");
        const std::vector<std::string> want = translator::test::splitLines(translator::test::readText(expected));
        for (size_t i = 0; i < std::max(got.size(), want.size()); ++i)
            ASSERT_EQ(i < got.size() ? got[i] : "<absent>", i < want.size() ? want[i] : "<absent>")
                << entry.path().filename() << ", line " << i + 1;
        ++compared;
    }
    EXPECT_GT(compared, 0) << "no golden file in " << folder;
}

} // namespace
