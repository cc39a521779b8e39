// Runs an algorithm built into its executable tree (tree_builder.h).
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "tree_builder.h"
#include "context.h"

namespace executer {

struct RunResult {
    bool ok = false;       // the run went to its end
    bool stopped = false;  // the user stopped it
    int line = 0;          // the line of the fault
    std::string message;   // French
};

struct RunSettings {
    std::filesystem::path fileFolder; // where the algorithm's files (OUVRIR) are
    int loopLimit = 0;                // simulation: rounds traced per run of a loop; 0 for all
    const std::atomic<bool>* stop = nullptr;
    const char* stackBase = nullptr;  // the running thread's stack, when known
    std::size_t stackSize = 0;
    std::uint64_t seed = 0;           // random numbers (0: from the clock)
    // Bounds for runs that must end (fuzzing): loop rounds and calls (0: none),
    // values held at once, and files kept inside fileFolder.
    std::uint64_t roundLimit = 0;
    std::uint64_t heapSlots = Heap::kMaxLiveSlots;
    bool confineFiles = false;
};

// Runs `program` to its end or to its first fault. Every output written
// before a fault stays written.
RunResult runProgram(const ExecutableProgram& program, const RunSettings& settings, RunOutputs outputs);

} // namespace executer
