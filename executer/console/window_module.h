// The entry of the console window's module (executer_fenetre.so, beside the
// program), loaded only when a run shows a window.
#pragma once

namespace executer {
class WindowTerminal;
}

inline constexpr const char* kWindowModule = "executer_fenetre.so";
inline constexpr const char* kWindowEntry = "ExecuterShowWindow";

// Shows the console window of a run that talks to `terminal`, and returns
// when the window is closed.
using ShowWindowFunction = int (*)(int argc, char** argv, int simulation, executer::WindowTerminal* terminal);
