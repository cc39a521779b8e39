// The state of one run: the heap, the files, the frames of the variables,
// where input comes from and output goes, and the trace of a simulation.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/files.h"
#include "runtime/heap.h"
#include "runtime/run_error.h"
#include "runtime/standard.h"
#include "value_stack.h"

namespace executer {

class LineFile;
class StateRecorder;
class Terminal;
class Tracer;
struct ExecutableModule;

// Where the value of a variable of a frame lives in the state record: the
// frame that owns it and its slot there.
using Owner = std::pair<std::int64_t, int>;

// One slot of a frame: its own value, and where the variable it names lives
// (that value, or the caller's variable for a shared parameter).
struct FrameSlot {
    Value own;
    Value* value = nullptr;
    FrameSlot() = default;
    FrameSlot& operator=(FrameSlot&& other) noexcept {
        own = std::move(other.own);
        value = other.value;
        return *this;
    }
};

// The variables of the main program or of one module call.
struct Frame {
    FrameSlot* slots = nullptr;
    Owner* owners = nullptr; // simulation only: who owns each slot
    std::int64_t id = 0;     // 0 for the main program
    const ExecutableModule* module = nullptr;
};

// Where the outputs of a run go; any may be null.
struct RunOutputs {
    Terminal* terminal = nullptr;
    LineFile* data = nullptr;     // donnees.orw: every value LIRE read, as typed
    LineFile* results = nullptr;  // resultats.orw: every line ECRIRE wrote
    Tracer* tracer = nullptr;     // simulation.orw (simulation only)
    StateRecorder* recorder = nullptr; // simulation_etat.jsonl (simulation only)
};

class RunContext {
public:
    static constexpr int kMaxDepth = 100000;

    RunContext(const std::filesystem::path& fileFolder, RunOutputs outputs,
               const std::atomic<bool>* stop, int loopLimit, std::uint64_t heapSlots = Heap::kMaxLiveSlots)
        : heap(heapSlots), files(fileFolder, heap), terminal(outputs.terminal), data(outputs.data),
          results(outputs.results), tracer(outputs.tracer), recorder(outputs.recorder),
          loopLimit(loopLimit), stop_(stop) {}
    ~RunContext() {
        // Values go before the heap that holds their objects.
        globals.clear();
    }

    Value& global(int slot) { return globals[static_cast<std::size_t>(slot)]; }
    Value& local(int slot) { return *frame->slots[slot].value; }

    // Gives a variable a value, telling the state record.
    void setGlobal(int slot, Value v) {
        global(slot) = std::move(v);
        if (recorder) recordVariable(0, slot, global(slot));
    }
    void setLocal(int slot, Value v) {
        local(slot) = std::move(v);
        if (recorder) recordVariable(frame->owners[slot].first, frame->owners[slot].second, local(slot));
    }
    void setGlobalInt(int slot, std::int32_t v) {
        global(slot).setInt(v);
        if (recorder) recordVariable(0, slot, global(slot));
    }
    void setLocalInt(int slot, std::int32_t v) {
        local(slot).setInt(v);
        if (recorder) recordVariable(frame->owners[slot].first, frame->owners[slot].second, local(slot));
    }
    void recordVariable(std::int64_t frameId, int slot, const Value& v);

    // Stops the run when the user asked to ("Arrêter", Ctrl+C), or past the
    // number of loop rounds and calls allowed (0: no bound).
    void checkStop() {
        if (stop_ && stop_->load(std::memory_order_relaxed)) throw RunStopped();
        if (roundLimit && ++rounds > roundLimit)
            throw RunError("Trop de tours de boucle et d'appels (plus de " + std::to_string(roundLimit) + ")");
    }
    bool stopRequested() const { return stop_ && stop_->load(std::memory_order_relaxed); }

    // Order matters: the heap outlives every value below it.
    Heap heap;
    FileTable files;
    Random random;
    std::vector<Value> globals;
    Frame mainFrame;
    Frame* frame = &mainFrame;
    ChunkStack<FrameSlot> slots;
    ChunkStack<Owner> owners;
    std::int64_t nextFrameId = 1;

    Terminal* terminal;
    LineFile* data;
    LineFile* results;
    Tracer* tracer;
    StateRecorder* recorder;
    int loopLimit; // simulation: rounds traced per run of a loop (0: all)

    std::uint64_t roundLimit = 0;
    std::uint64_t rounds = 0;
    int line = 0;   // the line of the statement running
    int depth = 0;  // module calls in progress
    const char* stackBase = nullptr; // the running thread's stack, for the depth guard
    std::size_t stackSize = 0;

private:
    const std::atomic<bool>* stop_;
};

} // namespace executer
