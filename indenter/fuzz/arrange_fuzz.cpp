// Fuzz target: the arranger on arbitrary bytes, with the step and the keyword
// case taken from the first byte. An algorithm that is arranged must come out
// saying the same (same tokens and comments, no error), with one statement per
// line, its keywords in the chosen case, lines W can read, and unchanged when
// arranged again. Any break of these stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tests/faithful.h"

namespace {

void stopUnlessHolds(const std::string& why, const char* property) {
    if (why.empty()) return;
    std::fprintf(stderr, "%s: %s\n", property, why.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    indenter::Options options;
    options.step = data[0] % (indenter::kMaxStep + 1);
    options.upperKeywords = (data[0] & 0x80) != 0;
    const std::string source(reinterpret_cast<const char*>(data + 1), size - 1);
    const indenter::Arrangement arranged = indenter::arrange(source, options);
    if (!arranged.ok) return 0;
    stopUnlessHolds(indenter::test::differenceInMeaning(source, arranged.text), "says the same");
    stopUnlessHolds(indenter::test::statementNotOpeningALine(arranged.text), "one per line");
    stopUnlessHolds(indenter::test::keywordInOtherCase(arranged.text, options.upperKeywords), "keyword case");
    stopUnlessHolds(indenter::test::lineThatDoesNotFit(arranged.text), "lines fit");
    stopUnlessHolds(indenter::test::changeWhenArrangedAgain(arranged.text, options), "idempotent");
    return 0;
}
