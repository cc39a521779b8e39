// The command line of executer:
//   executer [--console] WORKFILE F F 2      execute
//   executer [--console] WORKFILE V V [" "]  simulate, every round of every loop traced
//   executer [--console] WORKFILE V F n      simulate, at most n rounds (1 to 99) of
//                                            each run of a loop traced
// --fenetre shows the window even where no display is known (offscreen tests).
// The words after WORKFILE may come as separate arguments or in one, with
// extra blanks; a missing final word takes its usual value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace executer {

struct CommandLine {
    std::string workFile;
    bool simulate = false;
    int loopLimit = 0;     // simulation: rounds traced per run of a loop; 0 for all
    bool console = false;  // --console: standard input and output, no window
    bool window = false;   // --fenetre: the window even where no display is known (tests, offscreen)
};

struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error; // French, when line is empty
};

// `arguments` excludes the program's own name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// How to call the program, for the message of a malformed command line.
extern const char* const kUsage;

} // namespace executer
