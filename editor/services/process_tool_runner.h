// The real program runner: QProcess, an argument list, no shell.
#pragma once

#include "model/tool_runner.h"

class QWidget;

namespace orvane {

// The Editor waits for the program: for the first patienceMs milliseconds the
// window does not react at all; after that a modal box says the program is
// still running and offers to stop it.
class ProcessToolRunner : public ToolRunner {
  public:
    explicit ProcessToolRunner(QWidget* parent, int patienceMs = 3000)
        : parent_(parent), patienceMs_(patienceMs) {}
    ToolRun Run(const QString& program, const QStringList& arguments) override;

  private:
    QWidget* parent_;
    int patienceMs_;
};

} // namespace orvane
