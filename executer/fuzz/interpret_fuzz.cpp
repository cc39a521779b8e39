// libFuzzer target: arbitrary bytes as an algorithm. Whatever analyses
// without error is built into its executable tree and run, in execution and in simulation, with
// bounded rounds, values and files confined to a folder of its own; the run
// must end with a result or a fault, never a crash or a hang.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/run_thread.h"
#include "interp/tree_builder.h"
#include "interp/interpreter.h"
#include "interp/terminal.h"
#include "io/line_file.h"
#include "runtime/run_error.h"
#include "runtime/text_values.h"
#include "trace/state_record.h"
#include "trace/tracer.h"
#include "w/sema/analyse.h"

namespace {

namespace fs = std::filesystem;

// Values for LIRE, in turn; the data run out after a while.
class ScriptTerminal : public executer::Terminal {
public:
    executer::ReadReply read(const executer::ReadRequest& request) override {
        static const char* const kLines[] = {"3", "-7", "a", "TRUE", "false", "2147483647", "", "mot"};
        if (++reads_ > 50) throw executer::RunError("Plus de données");
        for (int k = 0; k < 8; ++k) {
            const std::string line = kLines[(reads_ + k) % 8];
            executer::ParsedInput p = executer::parseInput(request.kind, line);
            if (p.ok) return {std::move(p.value), line};
        }
        throw executer::RunError("Valeur qui ne convient pas");
    }
    void write(std::string_view) override {}

private:
    int reads_ = 0;
};

const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        // Under TMPDIR, which the fuzz script points into its build folder and
        // empties at the end: a child killed on a timeout never runs atexit.
        std::string pattern = (fs::temp_directory_path() / "executer_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        const fs::path made = pattern;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratchFolder(), ec);
        });
        return made;
    }();
    return folder;
}

void emptyFolder(const fs::path& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    const w::Analysis analysis = w::analyse(source);
    if (!analysis.ok()) return 0;
    std::unique_ptr<executer::ExecutableProgram> program;
    try {
        program = executer::TreeBuilder(*analysis.program).build();
    } catch (const executer::UnsupportedConstruct&) {
        return 0;
    }
    const fs::path& folder = scratchFolder();
    const executer::ThreadStack stack = executer::currentThreadStack();
    for (const bool simulate : {false, true}) {
        ScriptTerminal terminal;
        executer::RunSettings settings;
        settings.fileFolder = folder;
        settings.seed = 1;
        settings.roundLimit = 20000;
        settings.heapSlots = 1u << 20;
        settings.confineFiles = true;
        settings.loopLimit = simulate ? 2 : 0;
        settings.stackBase = stack.base;
        settings.stackSize = stack.size;
        executer::LineFile trace(folder / "trace.orw", 1u << 20), state(folder / "etat.jsonl", 1u << 20);
        executer::StateRecorder recorder(state);
        executer::Tracer tracer(trace, &recorder, 2000);
        executer::RunOutputs outputs;
        outputs.terminal = &terminal;
        if (simulate) {
            outputs.tracer = &tracer;
            outputs.recorder = &recorder;
        }
        executer::runProgram(*program, settings, outputs);
        trace.commit();
        state.commit();
        emptyFolder(folder);
    }
    return 0;
}
