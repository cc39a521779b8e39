// The command lines of the outside programs, the files they exchange with
// the Editor, and the reading of their error report. No widget here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "status_file.h"

namespace orvane {

struct ToolCommand {
    QString program;       // full path of the program
    QStringList arguments; // one entry per argument, never joined into a line
    bool operator==(const ToolCommand&) const = default;
};

// Paths under one installation root; every one is resolved without regard to
// letter case ("lw_Tmp" and "Lw_Tmp" are the same folder).
class ToolCommands {
  public:
    explicit ToolCommands(QString installationRoot);

    const QString& Root() const { return root_; }
    // A path under the root, "\" or "/" separated.
    QString Under(const QString& relative) const;

    QString WorkingFile() const;     // Lw_Tmp/F_A_X
    QString ErrorFile() const;       // Lw_Tmp/f_erreur.txt
    QString PascalProgram() const;   // lw_Tmp/Prog_Pascal.txt
    QString CProgram() const;        // lw_Tmp/Prog_c.txt
    QString LastFileRecord() const;  // Lw_Tmp/Dernier_fichier.txt
    QString OptionsFile() const;     // Lw_editeur/options.txt
    QString ExamplesFolder() const;  // Lw_exemples
    QString DataFile() const;        // Lw_Tmp/donnees.orw
    QString ResultsFile() const;     // Lw_Tmp/resultats.orw
    QString SimulationTrace() const; // Lw_Tmp/Simulation.Orw
    QString ShownTrace() const;      // Lw_Tmp/Sim.Orw: the part of the trace shown so far

    ToolCommand Execute() const;
    // loopLimit 0: loops run their real length.
    ToolCommand Simulate(int loopLimit) const;
    ToolCommand Indent(int aerationStep, bool upperKeywords) const;
    ToolCommand Compile() const;
    ToolCommand TranslateToPascal() const;
    ToolCommand TranslateToC() const;

  private:
    QString root_;
};

// The error report, the status file of the exchange folder.
struct ErrorReport {
    orvane::Outcome outcome{}; // see status_file.h; any code but Success and
                               // AlgorithmError is an error while running
    int line = 0;              // line of the algorithm (meaningful unless Success)
    QString message;
};

// Reads the report. On failure returns nullopt and sets problem to a message
// for the student.
std::optional<ErrorReport> ReadErrorReport(const QString& path, QString* problem);

// Which commands a report comes from: execute and simulate, or indent and the
// check before a translation.
enum class ToolKind { Run, Syntax };

// The text shown for a report whose outcome is not Success.
QString ToolErrorMessage(ToolKind kind, const ErrorReport& report);

} // namespace orvane
