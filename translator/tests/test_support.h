// Shared fixtures of the Translator's tests: a temporary installation root
// with an exchange folder and an implementation library.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "text.h"
#include "probe.h"
#include "translator.h"

namespace translator::test {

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

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The statement lines of the main program in Res.txt: after its BEGIN line,
// up to and without the "$FIN" line.
inline std::vector<std::string> mainBody(const std::vector<std::string>& res) {
    std::vector<std::string> body;
    bool inBody = false;
    for (const std::string& line : res) {
        if (!inBody) {
            inBody = translator::trim(line) == "BEGIN";
            continue;
        }
        if (translator::contains(line, "$FIN")) break;
        body.push_back(line);
    }
    return body;
}

// The exit code of a shell command; -1 when it did not exit normally.
inline int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool haveFpc() { return shell("command -v fpc > /dev/null 2>&1") == 0; }

// The library of the source tree.
inline fs::path sourceLibrary() {
    return fs::path(LW_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt";
}

// A temporary installation root: <root>/Lw_Tmp for the exchange and
// <root>/lw_pascal/implementations_pascal.txt, copied from the source tree
// unless a test gives its own text.
class Workspace {
public:
    Workspace() {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("lw_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Lw_Tmp");
        fs::create_directories(root_ / "lw_pascal");
        if (fs::exists(sourceLibrary()))
            fs::copy_file(sourceLibrary(), root_ / "lw_pascal" / "implementations_pascal.txt");
    }
    ~Workspace() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const fs::path& root() const { return root_; }
    fs::path exchange() const { return root_ / "Lw_Tmp"; }
    fs::path sourcePath() const { return exchange() / "F_A_X"; }

    void useLibraryText(const std::string& text) {
        writeText(root_ / "lw_pascal" / "implementations_pascal.txt", text);
    }

    translator::RunOutcome translate(const std::string& source) {
        writeText(sourcePath(), source);
        translator::Translator translator(translator::RunSettings::fromArgument(sourcePath().string()));
        return translator.run();
    }

    // A translator on the source, with its first token read; the probe
    // reaches its parts and routines.
    class Started {
    public:
        explicit Started(RunSettings settings)
            : translator_(std::make_unique<Translator>(std::move(settings))), probe_(*translator_) {}
        Probe* operator->() { return &probe_; }
        Probe& operator*() { return probe_; }

    private:
        std::unique_ptr<Translator> translator_;
        Probe probe_;
    };

    Started start(const std::string& source) {
        writeText(sourcePath(), source);
        Started started(RunSettings::fromArgument(sourcePath().string()));
        started->startRun();
        return started;
    }

    // The translator after the program pass up to the main program's FIN.
    // Errors propagate as the exceptions of errors.h.
    Started runMainProgram(const std::string& source) {
        Started started = start(source);
        started->openPartFiles();
        started->beginUnit();
        started->translateMainProgram();
        return started;
    }

    // Res.txt as the main program's pass leaves it (it is emptied after each
    // unit's assembly).
    std::vector<std::string> mainProgramRes(const std::string& source) {
        const Started started = runMainProgram(source);
        return lines("Res.txt");
    }

    std::string read(const std::string& exchangeFile) const {
        return readText(exchange() / exchangeFile);
    }
    std::vector<std::string> lines(const std::string& exchangeFile) const {
        return splitLines(read(exchangeFile));
    }
    bool exists(const std::string& exchangeFile) const {
        return fs::exists(exchange() / exchangeFile);
    }
    // The names in the exchange folder.
    std::set<std::string> exchangeNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(exchange()))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    fs::path root_;
};

// The Prog_Pascal.txt of a workspace's run, copied as prog.pas into the
// folder <root>/fpc, where Free Pascal compiles it and the program runs.
class FpcProgram {
public:
    explicit FpcProgram(const Workspace& ws) : dir_(ws.root() / "fpc") {
        fs::create_directories(dir_);
        fs::copy_file(ws.exchange() / "Prog_Pascal.txt", dir_ / "prog.pas");
    }

    const fs::path& dir() const { return dir_; }

    // fpc -Mobjfpc's exit code; its messages go to fpc.log.
    int compile() const {
        return shell("cd '" + dir_.string() + "' && fpc -Mobjfpc -v0 -oprog prog.pas > fpc.log 2>&1");
    }
    // The program's exit code, run for 20 seconds at most with the given
    // redirections ("< /dev/null > out.txt"...).
    int run(const std::string& redirections) const {
        return shell("cd '" + dir_.string() + "' && timeout 20 ./prog " + redirections);
    }

    std::string source() const { return readText(dir_ / "prog.pas"); }
    std::string log() const { return readText(dir_ / "fpc.log"); }
    std::string output() const { return readText(dir_ / "out.txt"); }

private:
    fs::path dir_;
};

} // namespace translator::test
