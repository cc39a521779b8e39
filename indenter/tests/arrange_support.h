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

namespace windent_test {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The arranged text, or a failure naming the error.
inline std::string Arranged(const std::string& source, int step = 4, bool upper = true) {
    const windent::Arrangement a = windent::Arrange(source, {step, upper});
    EXPECT_TRUE(a.ok) << "ligne " << a.line << " : " << a.message << "\n" << source;
    return a.text;
}

inline ::testing::AssertionResult Holds(const std::string& why) {
    if (why.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why;
}

inline ::testing::AssertionResult SaysTheSame(const std::string& source, const std::string& arranged) {
    return Holds(windent_check::SaysTheSame(source, arranged));
}

inline ::testing::AssertionResult Idempotent(const std::string& arranged, int step, bool upper) {
    return Holds(windent_check::Idempotent(arranged, {step, upper}));
}

inline ::testing::AssertionResult LinesFit(const std::string& arranged) {
    return Holds(windent_check::LinesFit(arranged));
}

} // namespace windent_test
