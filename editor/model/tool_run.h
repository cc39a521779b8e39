// One run of an outside program whose report the Editor then reads. The
// report of an earlier run is removed first, so that a program that crashes,
// or ends without writing its report, is a failed run and never shows an
// earlier run's outcome.
#pragma once

#include <QStringList>
#include <optional>

#include "tool_commands.h"
#include "tool_runner.h"

namespace orvane {

struct ToolResult {
    // This run's report, when the program ran to its end and wrote one.
    std::optional<ErrorReport> report;
    // Otherwise what the student is told, naming the program.
    QString problem;
    // The student stopped the program: the command failed, but nothing went
    // wrong that needs an error box.
    bool stopped = false;
};

// Removes the report (paths.ErrorFile()) and the files of staleOutputs, runs
// the command, and reads the fresh report. A file that cannot be removed stops the command before
// the program starts.
ToolResult RunForReport(ToolRunner& runner, const ToolCommand& command, const ToolCommands& paths,
                        const QStringList& staleOutputs = {});

} // namespace orvane
