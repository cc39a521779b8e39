// Shared checks of the indenter's tests: what an arrangement must keep.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arrange.h"
#include "faithful.h"

namespace indenter::test {

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text.
inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Replaces what the file held; the stream is closed on return, so the file can be read back
// straight after.
inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A final line end adds no empty line: "a\nb\n" gives two lines, and an empty text gives none.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The arranged text, or a failure naming the error.
inline std::string arrangedText(const std::string& source, int step = 4, bool upper = true) {
    const indenter::Arrangement a = indenter::arrange(source, {step, upper});
    // ASSERT cannot be used in a function that returns a value, so after a failure the caller goes
    // on with an empty text.
    EXPECT_TRUE(a.ok) << "ligne " << a.line << " : " << a.message << "\n" << source;
    return a.text;
}

// The checks answer with a reason, empty when the property holds; the reason becomes the failure
// message.
inline ::testing::AssertionResult holds(const std::string& why) {
    if (why.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why;
}

inline ::testing::AssertionResult saysTheSame(const std::string& source, const std::string& arranged) {
    return holds(indenter::test::differenceInMeaning(source, arranged));
}

// The step and case must be those the text was arranged with, or a change is to be expected.
inline ::testing::AssertionResult isIdempotent(const std::string& arranged, int step, bool upper) {
    return holds(indenter::test::changeWhenArrangedAgain(arranged, {step, upper}));
}

inline ::testing::AssertionResult linesFit(const std::string& arranged) {
    return holds(indenter::test::lineThatDoesNotFit(arranged));
}

} // namespace indenter::test
