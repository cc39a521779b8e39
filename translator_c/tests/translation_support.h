// Running the real lw_vers_c on an algorithm in a temporary installation
// root, and compiling what it writes.
#pragma once

#include <filesystem>
#include <string>

#include "c_program.h"
#include "exchange_files.h"
#include "status_file.h"

namespace c_translator::test {

// A temporary installation root holding lw_c/implementations_c.txt (the
// source tree's) and Lw_Tmp/, where the algorithm is translated.
class TranslationRoot {
  public:
    TranslationRoot() {
        fs::create_directories(root_.path() / orvane::exchange::kFolder);
        fs::create_directories(root_.path() / "lw_c");
        fs::copy_file(sourceLibraryPath(), root_.path() / "lw_c" / "implementations_c.txt");
    }

    // Runs the Pascal translator on the algorithm and compiles its program
    // with fpc into `executable`; false when either fails.
    bool pascal(const std::string& algorithm, const fs::path& executable) {
        const fs::path library = root_.path() / "lw_pascal" / "implementations_pascal.txt";
        if (!fs::exists(library)) {
            fs::create_directories(library.parent_path());
            fs::copy_file(fs::path(LWC_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt", library);
        }
        writeText(workFile(), algorithm);
        if (shell("'" + std::string(LWC_PASCAL_PROGRAM) + "' '" + workFile().string() + "' > /dev/null 2>&1") != 0)
            return false;
        const fs::path source = executable.string() + ".pas";
        fs::copy_file(root_.path() / orvane::exchange::kFolder / orvane::exchange::kPascalProgram, source, fs::copy_options::overwrite_existing);
        return shell("fpc -Mobjfpc -v0 '" + source.string() + "' '-o" + executable.string() + "' > /dev/null 2>&1") == 0;
    }

    // Runs lw_vers_c on the algorithm; the exit code.
    int translate(const std::string& algorithm) {
        writeText(workFile(), algorithm);
        return shell("'" + std::string(LWC_PROGRAM) + "' '" + workFile().string() + "' 2> '" +
                     (root_.path() / "stderr.txt").string() + "'");
    }

    fs::path workFile() const { return root_.path() / orvane::exchange::kFolder / orvane::exchange::kWorkingFile; }
    fs::path root() const { return root_.path(); }
    std::string program() const { return readText(root_.path() / orvane::exchange::kFolder / orvane::exchange::kCProgram); }
    std::string errors() const { return readText(root_.path() / "stderr.txt"); }
    orvane::StatusReport status() const {
        return orvane::readStatusFile(root_.path() / orvane::exchange::kFolder / orvane::exchange::kStatusFile).value_or(orvane::StatusReport{});
    }

  private:
    TempDir root_;
};

inline std::string sanitizerFlags() {
    return "-g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer";
}

} // namespace c_translator::test
