// One run of executer, from the working file to the files it leaves in the
// working file's folder:
//   f_erreur.txt          Success, «1 0» and "Pas d'erreur"; AlgorithmError,
//                         the line and the front-end's message for an error
//                         found before running; RunTimeFault, the line and the
//                         message of a fault during the run (or of the stop);
//                         ToolFailure (also 3), number 0, when the working
//                         file cannot be read or an output cannot be written
//   donnees.orw           every value LIRE read, one per line, as typed
//   resultats.orw         every line ECRIRE wrote
//   simulation.orw        the trace (simulation only)
//   simulation_etat.jsonl the state behind the trace (simulation only)
// All are written even when the run fails halfway, holding what happened up
// to the fault; f_erreur.txt is written last.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/status_file.h"
#include "interp/terminal.h"
#include "io/command_line.h"

namespace executer {

struct SessionSettings {
    const std::atomic<bool>* stop = nullptr;
    const char* stackBase = nullptr; // the running thread's stack, for the depth guard
    std::size_t stackSize = 0;
    std::uint64_t seed = 0;          // random numbers; 0: from the clock
    std::uint64_t traceLimit = 100000;
};

// Runs the command line's algorithm with this terminal and writes the files.
// Returns what f_erreur.txt holds.
orvane::StatusReport runSession(const CommandLine& line, Terminal& terminal,
                                const SessionSettings& settings);

// The folder where a working file's exchange files go, and a file of it,
// whatever the letter case of the names already there.
std::filesystem::path exchangeFolder(const std::string& workFile);
std::filesystem::path exchangeFile(const std::string& workFile, const char* name);

} // namespace executer
