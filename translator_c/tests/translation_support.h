// Running the real lw_vers_c on an algorithm in a temporary installation
// root, and compiling what it writes.
#pragma once

#include <filesystem>
#include <string>

#include "c_program.h"
#include "status_file.h"

namespace lwctest {

// A temporary installation root holding lw_c/implementations_c.txt (the
// source tree's) and Lw_Tmp/, where the algorithm is translated.
class TranslationRoot {
  public:
    TranslationRoot() {
        fs::create_directories(root_.path() / "Lw_Tmp");
        fs::create_directories(root_.path() / "lw_c");
        fs::copy_file(SourceLibraryPath(), root_.path() / "lw_c" / "implementations_c.txt");
    }

    // Runs the Pascal translator on the algorithm and compiles its program
    // with fpc into `executable`; false when either fails.
    bool pascal(const std::string& algorithm, const fs::path& executable) {
        const fs::path library = root_.path() / "lw_pascal" / "implementations_pascal.txt";
        if (!fs::exists(library)) {
            fs::create_directories(library.parent_path());
            fs::copy_file(fs::path(LWC_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt", library);
        }
        WriteText(workFile(), algorithm);
        if (Shell("'" + std::string(LWC_PASCAL_PROGRAM) + "' '" + workFile().string() + "' > /dev/null 2>&1") != 0)
            return false;
        const fs::path source = executable.string() + ".pas";
        fs::copy_file(root_.path() / "Lw_Tmp" / "Prog_Pascal.txt", source, fs::copy_options::overwrite_existing);
        return Shell("fpc -Mobjfpc -v0 '" + source.string() + "' '-o" + executable.string() + "' > /dev/null 2>&1") == 0;
    }

    // Runs lw_vers_c on the algorithm; the exit code.
    int translate(const std::string& algorithm) {
        WriteText(workFile(), algorithm);
        return Shell("'" + std::string(LWC_PROGRAM) + "' '" + workFile().string() + "' 2> '" +
                     (root_.path() / "stderr.txt").string() + "'");
    }

    fs::path workFile() const { return root_.path() / "Lw_Tmp" / "F_A_X"; }
    fs::path root() const { return root_.path(); }
    std::string program() const { return ReadText(root_.path() / "Lw_Tmp" / "Prog_c.txt"); }
    std::string errors() const { return ReadText(root_.path() / "stderr.txt"); }
    orvane::StatusReport status() const {
        return orvane::readStatusFile(root_.path() / "Lw_Tmp" / "f_erreur.txt").value_or(orvane::StatusReport{});
    }

  private:
    TempDir root_;
};

inline std::string SanitizerFlags() {
    return "-g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer";
}

} // namespace lwctest
