// Fixtures of the C translator's tests: a temporary folder, a C program
// compiled there with the flags a student's compiler would use, and its run.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "c_library.h"

namespace c_translator::test {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The exit code of a shell command; -1 when it did not exit normally.
inline int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool haveCompiler(const std::string& name) {
    return shell("command -v " + name + " > /dev/null 2>&1") == 0;
}

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lwc_test_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// A C program in its own folder: prog.c, the executable prog, and the files
// the program writes.
class CProgram {
  public:
    explicit CProgram(std::string source) : source_(std::move(source)) {
        writeText(dir_.path() / "prog.c", source_);
    }

    // Compiles with -std=c11 -Wall -Wextra -Werror (plus `extra`); the log
    // holds the compiler's messages.
    bool compile(const std::string& compiler = "gcc", const std::string& extra = "") {
        const std::string command = "cd '" + dir_.path().string() + "' && " + compiler +
                                    " -std=c11 -Wall -Wextra -Werror " + extra +
                                    " prog.c -o prog > compile.log 2>&1";
        const bool ok = shell(command) == 0;
        log_ = readText(dir_.path() / "compile.log");
        return ok;
    }

    RunResult run(const std::string& input = "", const std::string& environment = "") const {
        writeText(dir_.path() / "in.txt", input);
        RunResult r;
        r.exitCode = shell("cd '" + dir_.path().string() + "' && " + environment +
                           " ./prog < in.txt > out.txt 2> err.txt");
        r.out = readText(dir_.path() / "out.txt");
        r.err = readText(dir_.path() / "err.txt");
        return r;
    }

    const std::string& log() const { return log_; }
    const std::string& source() const { return source_; }
    const fs::path& dir() const { return dir_.path(); }

  private:
    TempDir dir_;
    std::string source_;
    std::string log_;
};

inline fs::path sourceLibraryPath() {
    return fs::path(LWC_SOURCE_DIR) / "tree" / "lw_c" / "implementations_c.txt";
}

inline const c_translator::CLibrary& sourceLibrary() {
    static const c_translator::CLibrary library = c_translator::CLibrary::load(sourceLibraryPath());
    return library;
}

inline std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

} // namespace c_translator::test
