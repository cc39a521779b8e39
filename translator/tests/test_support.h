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
#include "translator.h"

namespace lwtest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The statement lines of the main program in Res.txt: after its BEGIN line,
// up to and without the "$FIN" line.
inline std::vector<std::string> MainBody(const std::vector<std::string>& res) {
    std::vector<std::string> body;
    bool inBody = false;
    for (const std::string& line : res) {
        if (!inBody) {
            inBody = lw::Trim(line) == "BEGIN";
            continue;
        }
        if (lw::Contains(line, "$FIN")) break;
        body.push_back(line);
    }
    return body;
}

// The exit code of a shell command; -1 when it did not exit normally.
inline int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool HaveFpc() { return Shell("command -v fpc > /dev/null 2>&1") == 0; }

// The library of the source tree.
inline fs::path SourceLibrary() {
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
        if (fs::exists(SourceLibrary()))
            fs::copy_file(SourceLibrary(), root_ / "lw_pascal" / "implementations_pascal.txt");
    }
    ~Workspace() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const fs::path& Root() const { return root_; }
    fs::path Exchange() const { return root_ / "Lw_Tmp"; }
    fs::path SourcePath() const { return Exchange() / "F_A_X"; }

    void UseLibraryText(const std::string& text) {
        WriteText(root_ / "lw_pascal" / "implementations_pascal.txt", text);
    }

    lw::RunOutcome Translate(const std::string& source) {
        WriteText(SourcePath(), source);
        lw::Translator translator(lw::RunSettings::FromArgument(SourcePath().string()));
        return translator.Run();
    }

    // A translator on the source, with its first token read.
    std::unique_ptr<lw::Translator> Start(const std::string& source) {
        WriteText(SourcePath(), source);
        auto translator =
            std::make_unique<lw::Translator>(lw::RunSettings::FromArgument(SourcePath().string()));
        translator->StartRun();
        return translator;
    }

    // The translator after the program pass up to the main program's FIN.
    // Errors propagate as the exceptions of errors.h.
    std::unique_ptr<lw::Translator> RunMainProgram(const std::string& source) {
        std::unique_ptr<lw::Translator> translator = Start(source);
        translator->OpenPartFiles();
        translator->ResetModuleState();
        translator->TranslateMainProgram();
        return translator;
    }

    // Res.txt as the main program's pass leaves it (it is emptied after each
    // unit's assembly).
    std::vector<std::string> MainProgramRes(const std::string& source) {
        const std::unique_ptr<lw::Translator> translator = RunMainProgram(source);
        return Lines("Res.txt");
    }

    std::string Read(const std::string& exchangeFile) const {
        return ReadText(Exchange() / exchangeFile);
    }
    std::vector<std::string> Lines(const std::string& exchangeFile) const {
        return SplitLines(Read(exchangeFile));
    }
    bool Exists(const std::string& exchangeFile) const {
        return fs::exists(Exchange() / exchangeFile);
    }
    // The names in the exchange folder.
    std::set<std::string> ExchangeNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Exchange()))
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
    explicit FpcProgram(const Workspace& ws) : dir_(ws.Root() / "fpc") {
        fs::create_directories(dir_);
        fs::copy_file(ws.Exchange() / "Prog_Pascal.txt", dir_ / "prog.pas");
    }

    const fs::path& Dir() const { return dir_; }

    // fpc -Mobjfpc's exit code; its messages go to fpc.log.
    int Compile() const {
        return Shell("cd '" + dir_.string() + "' && fpc -Mobjfpc -v0 -oprog prog.pas > fpc.log 2>&1");
    }
    // The program's exit code, run for 20 seconds at most with the given
    // redirections ("< /dev/null > out.txt"...).
    int Run(const std::string& redirections) const {
        return Shell("cd '" + dir_.string() + "' && timeout 20 ./prog " + redirections);
    }

    std::string Source() const { return ReadText(dir_ / "prog.pas"); }
    std::string Log() const { return ReadText(dir_ / "fpc.log"); }
    std::string Output() const { return ReadText(dir_ / "out.txt"); }

private:
    fs::path dir_;
};

} // namespace lwtest
