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
#include "w/parse/parser.h"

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

inline std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The arranged text, or a failure naming the error.
inline std::string Arranged(const std::string& source, int step = 4, bool upper = true) {
    const windent::Arrangement a = windent::Arrange(source, {step, upper});
    EXPECT_TRUE(a.ok) << "ligne " << a.line << " : " << a.message << "\n" << source;
    return a.text;
}

// The arranged text says what the source says: it parses without error, with
// the same tokens (keywords in any case, everything else as written) and the
// same comments, in the same order.
inline ::testing::AssertionResult SaysTheSame(const std::string& source,
                                              const std::string& arranged) {
    const w::ParseResult before = w::parse(source);
    const w::ParseResult after = w::parse(arranged);
    if (!after.diagnostics.empty())
        return ::testing::AssertionFailure()
               << "the arranged text has an error at line " << after.diagnostics[0].pos.line
               << " : " << after.diagnostics[0].message << "\n" << arranged;
    const auto& a = before.program->tokens;
    const auto& b = after.program->tokens;
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " tokens became " << b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        const bool keyword = a[i].keyword != nullptr;
        const bool same = a[i].code == b[i].code && a[i].value == b[i].value &&
                          (keyword ? Upper(a[i].text) == Upper(b[i].text) : a[i].text == b[i].text);
        if (!same)
            return ::testing::AssertionFailure()
                   << "token " << i << " « " << a[i].text << " » (line " << a[i].pos.line
                   << ") became « " << b[i].text << " » (line " << b[i].pos.line << ")";
    }
    const auto& ca = before.program->comments;
    const auto& cb = after.program->comments;
    if (ca.size() != cb.size())
        return ::testing::AssertionFailure() << ca.size() << " comments became " << cb.size();
    for (size_t i = 0; i < ca.size(); ++i)
        if (ca[i].text != cb[i].text)
            return ::testing::AssertionFailure()
                   << "comment « " << ca[i].text << " » became « " << cb[i].text << " »";
    return ::testing::AssertionSuccess();
}

// Arranging the arranged text again changes nothing.
inline ::testing::AssertionResult Idempotent(const std::string& arranged, int step, bool upper) {
    const windent::Arrangement again = windent::Arrange(arranged, {step, upper});
    if (!again.ok)
        return ::testing::AssertionFailure() << "refused at line " << again.line << " : "
                                             << again.message;
    if (again.text != arranged)
        return ::testing::AssertionFailure() << "first:\n" << arranged << "second:\n" << again.text;
    return ::testing::AssertionSuccess();
}

} // namespace windent_test
