// The seam through which the Editor starts every outside program. The
// program uses ProcessToolRunner (services/process_tool_runner.h); the tests
// script the programs.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// How a run of an outside program went, as far as the Editor can tell: the
// outcome itself comes only from the exchange files.
struct ToolRun {
    bool started = false; // the program could be started
    bool stopped = false; // the user stopped it before it ended
};

class ToolRunner {
  public:
    virtual ~ToolRunner() = default;
    // Starts program with exactly these arguments (no shell) and returns when
    // it has ended or has been stopped.
    virtual ToolRun Run(const QString& program, const QStringList& arguments) = 0;
};

} // namespace orvane
