// The marker lines of a simulation trace that end a stretch of the run: the
// interpreter writes them (after the two blanks every trace text starts
// with), the simulation window looks for them to run on to a loop's exit or
// a module's end. The module end is followed by the module's name and, for a
// function, " = " and its result.
#pragma once

namespace orvane {

inline constexpr const char* kForExitMarker = "+++ Sortie boucle \"POUR\"";
inline constexpr const char* kWhileExitMarker = "+++ Sortie boucle \"TANTQUE\"";
inline constexpr const char* kModuleEndMarker = "<<< Fin module";

} // namespace orvane
