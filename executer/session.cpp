/*
 * Carries one run from reading the working file to writing its status. runSession() opens the
 * output files, then reads, analyses, builds and runs the algorithm, and the first stage that
 * fails decides the report. Whatever the report, the outputs are committed next and the status
 * file is written last.
 */
#include "session.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "common/exchange_files.h"
#include "common/install_paths.h"
#include "interp/tree_builder.h"
#include "interp/interpreter.h"
#include "io/line_file.h"
#include "trace/state_record.h"
#include "trace/tracer.h"
#include "w/sema/analyse.h"

namespace executer {

namespace {

orvane::StatusReport statusReport(orvane::Outcome outcome, long line, std::string message) {
    orvane::StatusReport r;
    r.outcome = outcome;
    r.number = line;
    r.message = std::move(message);
    return r;
}

// Reads in binary mode so that the bytes arrive unchanged, line ends included. No value means that
// the file could not be opened, which differs from an empty file.
std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The outputs of the run, opened before it starts and committed after it.
struct Outputs {
    // The recorder and the tracer are built on these files. Members are destroyed in reverse
    // order, so declaring the files first keeps them alive until both users are gone.
    std::optional<LineFile> data, results, trace, state;
    std::optional<StateRecorder> recorder;
    std::optional<Tracer> tracer;

    std::string commit() {
        std::string error;
        // Each opened file is committed even after another one has failed; only the first error is
        // kept. Files never opened, such as the trace outside a simulation, are skipped.
        for (std::optional<LineFile>* f : {&data, &results, &trace, &state})
            if (*f && !(*f)->commit() && error.empty()) error = (*f)->error();
        return error;
    }
};

} // namespace

// The path is made absolute first, because a bare file name has an empty parent path. If that
// conversion fails, the parent of the path as given is used.
std::filesystem::path exchangeFolder(const std::string& workFile) {
    std::filesystem::path p = orvane::pathFromAnySeparators(workFile);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(p, ec);
    return (ec ? p : absolute).parent_path();
}

std::filesystem::path exchangeFile(const std::string& workFile, const char* name) {
    return orvane::resolveUnderRoot(exchangeFolder(workFile), name);
}

orvane::StatusReport runSession(const CommandLine& line, Terminal& terminal,
                                const SessionSettings& settings) {
    const std::filesystem::path folder = exchangeFolder(line.workFile);
    Outputs out;
    out.data.emplace(exchangeFile(line.workFile, orvane::exchange::kDataFile));
    out.results.emplace(exchangeFile(line.workFile, orvane::exchange::kResultsFile));
    if (line.simulate) {
        out.trace.emplace(exchangeFile(line.workFile, orvane::exchange::kTraceFile));
        out.state.emplace(exchangeFile(line.workFile, orvane::exchange::kTraceStateFile));
        // The order matters: the recorder needs the state file, and the tracer takes the address
        // of the recorder.
        out.recorder.emplace(*out.state);
        out.tracer.emplace(*out.trace, &*out.recorder, settings.traceLimit);
    }

    // The stages sit in a lambda so that each early return still leads to the commit and the
    // status file below.
    orvane::StatusReport report = [&] {
        const std::optional<std::string> source =
            readWhole(orvane::pathFromAnySeparators(line.workFile));
        if (!source)
            return statusReport(orvane::Outcome::ToolFailure, 0, "Fichier de l'algorithme illisible : " + line.workFile);

        const w::Analysis analysis = w::analyse(*source);
        if (!analysis.ok()) {
            // Only the first diagnostic is reported, since the status holds one line number and
            // one message.
            const w::Diagnostic& first = analysis.diagnostics.front();
            return statusReport(orvane::Outcome::AlgorithmError, first.pos.line, first.message);
        }
        std::unique_ptr<ExecutableProgram> program;
        try {
            program = TreeBuilder(*analysis.program).build();
        } catch (const UnsupportedConstruct& e) {
            // A construct that the builder does not support counts as an error in the algorithm,
            // reported at its line, before anything runs.
            return statusReport(orvane::Outcome::AlgorithmError, e.line, e.message);
        }

        RunSettings run;
        run.fileFolder = folder;
        run.loopLimit = line.loopLimit;
        run.stop = settings.stop;
        run.stackBase = settings.stackBase;
        run.stackSize = settings.stackSize;
        run.seed = settings.seed;
        RunOutputs outputs;
        outputs.terminal = &terminal;
        outputs.data = &*out.data;
        outputs.results = &*out.results;
        // Outside a simulation the tracer and recorder were never created, so their optionals must
        // not be dereferenced.
        if (line.simulate) {
            outputs.tracer = &*out.tracer;
            outputs.recorder = &*out.recorder;
        }
        const RunResult result = runProgram(*program, run, outputs);
        if (result.ok) return orvane::successReport();
        return statusReport(orvane::Outcome::RunTimeFault, result.line, result.message);
    }();

    const std::string error = out.commit();
    // A write error replaces only a success: an algorithm error or a fault in the run is the more
    // useful message and stays.
    if (report.outcome == orvane::Outcome::Success && !error.empty())
        report = statusReport(orvane::Outcome::ToolFailure, 0, "Fichier de sortie non écrit : " + error);
    orvane::writeStatusFile(exchangeFile(line.workFile, orvane::exchange::kStatusFile), report);
    return report;
}

} // namespace executer
