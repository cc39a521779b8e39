// The Installer's command line: no argument opens the window; a destination
// installs without one, for a whole room of machines.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "menu_entry.h"

namespace installer {

struct CommandLine {
    enum class Mode { Window, Console, Help, Wrong };
    Mode mode = Mode::Window;
    std::string destination;
    bool menuEntry = false;
    std::string error; // why the line is wrong
};

// installer [--destination DIR [--menu]] | --help
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// How to call the program.
extern const char* const kUsage;

// Installs the tree found next to the program in `installerFolder` into the
// line's destination, printing the progress and the final status on `out`
// and every error on `err`. Returns 0 on success, 1 when something failed,
// 2 when the destination is refused.
int runConsoleInstall(const CommandLine& line, const std::filesystem::path& installerFolder,
                      const std::filesystem::path& currentFolder, const MenuEntryPlace& menu,
                      std::ostream& out, std::ostream& err);

} // namespace installer
