// A fresh folder per test, removed at its end, and the reading of a whole file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace orvane::test {

// A file that cannot be opened reads as an empty string, so a test expecting empty content cannot
// tell the two apart.
inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Must be created inside a running test, since current_test_info is null elsewhere. The process id
// and test name keep parallel runs apart.
struct TempFolder {
    std::filesystem::path dir;
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("orvane_common_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" +
               test->name());
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempFolder() { std::filesystem::remove_all(dir); }
    // A copy's destructor would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

} // namespace orvane::test
