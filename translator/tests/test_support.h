// Shared fixtures of the Translator's tests: a temporary installation root
// with an exchange folder and an implementation library.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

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

    lw::RunOutcome Translate(const std::string& source, bool strictNames = false) {
        WriteText(SourcePath(), source);
        lw::RunSettings settings = lw::RunSettings::FromArgument(SourcePath().string());
        settings.strictNames = strictNames;
        lw::Translator translator(settings);
        return translator.Run();
    }

    // Runs the program pass up to the main program's FIN and returns Res.txt
    // as it stands then (it is emptied after each unit's assembly).
    // Errors propagate as the exceptions of errors.h.
    std::vector<std::string> MainProgramRes(const std::string& source) {
        WriteText(SourcePath(), source);
        lw::Translator translator(lw::RunSettings::FromArgument(SourcePath().string()));
        translator.StartRun();
        translator.OpenPartFiles();
        translator.ResetModuleState();
        translator.TranslateMainProgram();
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

private:
    fs::path root_;
};

} // namespace lwtest
