// A scripted runner for the Editor's tests: it records each command and plays
// the part of the program.
#pragma once

#include <QFileInfo>
#include <QMap>
#include <functional>

#include "model/tool_runner.h"
#include "test_files.h"

namespace edtest {

// Records each command and plays the part of the program.
class FakeRunner : public orvane::ToolRunner {
  public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    QList<Call> calls;
    // Keyed by the program's file name ("executer", "compiler"...).
    QMap<QString, std::function<orvane::ToolRun(const QStringList&)>> programs;

    orvane::ToolRun Run(const QString& program, const QStringList& arguments) override {
        calls << Call{program, arguments};
        const QString name = QFileInfo(program).fileName();
        if (programs.contains(name)) return programs[name](arguments);
        return {}; // not started
    }
    QStringList Names() const {
        QStringList names;
        for (const Call& call : calls)
            names << QFileInfo(call.program).fileName();
        return names;
    }
};

// A program that leaves a report (and maybe other files) and ends.
inline std::function<orvane::ToolRun(const QStringList&)>
Reporting(const QString& errorFile, const QByteArray& report,
          std::function<void(const QStringList&)> also = {}) {
    return [=](const QStringList& arguments) {
        WriteFile(errorFile, report);
        if (also) also(arguments);
        return orvane::ToolRun{true, false};
    };
}

} // namespace edtest
