// The real program runner: QProcess, an argument list, no shell.
#pragma once

#include "model/tool_runner.h"

class QWidget;

namespace orvane {

// The Editor waits for the program, frozen. A program without a window of
// its own gets patienceMs milliseconds; after that a modal box says it is
// still running and offers to stop it. A program with a window (executer
// running or simulating) says it is alive with a line on its standard output
// (common/tool_heartbeat.h): while those lines come, the Editor just waits,
// and leaves stopping to the program's own window; the box comes only when
// they stop for silenceMs milliseconds (the program no longer answers).
// Other output of the program is passed on to the Editor's own.
class ProcessToolRunner : public ToolRunner {
  public:
    explicit ProcessToolRunner(QWidget* parent, int patienceMs = 3000, int silenceMs = 2000)
        : parent_(parent), patienceMs_(patienceMs), silenceMs_(silenceMs) {}
    ToolRun Run(const QString& program, const QStringList& arguments) override;

  private:
    QWidget* parent_;
    int patienceMs_;
    int silenceMs_;
};

} // namespace orvane
