// The real programs that an example of a help page goes through, as a
// student's algorithm does: the checker (lw_Compiler/compiler), the
// Translator (lw_pascal/lw_vers_pascal), Free Pascal (fpc -Mobjfpc) and the
// compiled program. Each run works in a private installation root of its own.
#pragma once

#include <QString>
#include <QTemporaryDir>

class QProcess;

#include "status_file.h"

namespace help_pages {

struct ToolPaths {
    QString checker;        // .../lw_Compiler/compiler
    QString translator;     // .../lw_pascal/lw_vers_pascal
    QString pascalLibrary;  // .../lw_pascal/implementations_pascal.txt
    QString interpreter;    // .../Lw_executer/executer (for traces; may stay empty)
};

// What a tool left in the status file, or why there is nothing to read.
struct ToolReport {
    bool ran = false;
    orvane::Outcome outcome{};
    long line = 0;
    QString message;
    QString failure; // set when the tool could not be run or left no report
};

struct Translation {
    ToolReport report;
    QString pascal; // Prog_Pascal.txt, when the report says success
};

struct PascalBuild {
    bool ok = false;
    QString log;
    QString program; // path of the executable
};

// What a simulation wrote in simulation.orw, every round of every loop traced.
struct Simulation {
    ToolReport report;
    QString trace;
};

struct ProgramRun {
    bool ok = false;  // ended by itself within the time allowed, exit code 0
    QString output;
    QString errors;
};

class WToolchain {
public:
    explicit WToolchain(const ToolPaths& paths);

    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    ToolReport check(const QString& algorithm);
    Translation translate(const QString& algorithm);
    PascalBuild compile(const QString& pascal);
    ProgramRun run(const PascalBuild& build, const QString& input);
    Simulation simulate(const QString& algorithm, const QString& input);

    static bool haveFpc();

private:
    QString exchangeFile(const char* name) const;
    QString writeWorkingFile(const QString& algorithm);
    ToolReport runTool(const QString& program);
    void readReport(QProcess& process, const QString& program, ToolReport& report) const;

    ToolPaths paths_;
    QTemporaryDir root_;
    QString error_;
    int builds_ = 0;
};

} // namespace help_pages
