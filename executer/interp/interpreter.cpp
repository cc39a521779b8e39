/*
 * Sets up a RunContext from the settings, gives the globals their first values, runs the main code
 * and turns the way it ended into a RunResult. Faults and stops reach this function as exceptions,
 * so the tracer's closing lines are written after a fault as well as after a normal end.
 */
#include "interpreter.h"

#include <new>

#include "calls.h"
#include "trace/state_record.h"
#include "trace/tracer.h"

namespace executer {

RunResult runProgram(const ExecutableProgram& program, const RunSettings& settings, RunOutputs outputs) {
    RunResult result;
    {
        RunContext c(settings.fileFolder, outputs, settings.stop, settings.loopLimit, settings.heapSlots);
        if (settings.seed) c.random = Random(settings.seed);
        c.roundLimit = settings.roundLimit;
        if (settings.confineFiles) c.files.confine();
        c.stackBase = settings.stackBase;
        c.stackSize = settings.stackSize;
        if (c.recorder) c.heap.setObserver(c.recorder);
        try {
            const std::size_t n = program.globalTypes.size();
            c.globals.resize(n);
            std::vector<Owner> owners(n);
            for (std::size_t i = 0; i < n; ++i) {
                owners[i] = {0, static_cast<int>(i)};
                // Globals flagged in globalAllocated get their structure or array before the main
                // code starts; the others stay as resize made them.
                if (program.globalAllocated[i]) initialiseSlot(c, c.globals[i], *program.globalTypes[i]);
            }
            c.mainFrame.owners = owners.data();
            if (c.recorder) {
                c.recorder->frameOpened(0, "", program.globalNames, {});
                for (std::size_t i = 0; i < n; ++i)
                    if (c.globals[i].isSet()) c.recorder->variableSet(0, static_cast<int>(i), c.globals[i]);
            }
            runCode(c, program.main);
            result.ok = true;
        } catch (const RunStopped& e) {
            result.stopped = true;
            result.line = c.line;
            result.message = e.what();
        } catch (const RunError& e) {
            result.line = c.line;
            result.message = e.what();
        } catch (const std::bad_alloc&) {
            result.line = c.line;
            result.message = "Mémoire saturée : l'algorithme garde trop de valeurs à la fois";
        }
        if (c.tracer) {
            // The simulation window never shows a trace's last line: these
            // closing lines may go unseen there.
            int line = result.ok ? program.finLine : c.line;
            // When the run ended without a usable c.line, the closing lines fall back on finLine,
            // then on 1.
            if (line <= 0) line = program.finLine > 0 ? program.finLine : 1;
            if (!result.ok) c.tracer->closing(line, "  *** " + result.message);
            c.tracer->closing(line, result.ok ? "  Fin de l'algorithme" : "  Arrêt de l'algorithme");
            c.tracer->finish();
        }
        // Detached before the block ends, so the recorder isn't told of what the context releases
        // as it is destroyed.
        c.heap.setObserver(nullptr);
    }
    // A normal end leaves result.line at 0, so a successful run reports finLine.
    if (result.line <= 0) result.line = program.finLine;
    return result;
}

} // namespace executer
