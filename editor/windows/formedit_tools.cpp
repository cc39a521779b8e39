// The main window's tool runs: execute, simulate, indent, and the
// translations to Pascal and C, each through the runner and the exchange files.
#include <Qsci/qsciscintilla.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include "Unitpascal.h"
#include "formedit.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"

using orvane::Dialogs;

bool TForm105::WriteWorkingFile() {
    const QString working = Commands().WorkingFile();
    QDir().mkpath(QFileInfo(working).absolutePath());
    return SaveLinesTo(working);
}

orvane::ToolRun TForm105::RunTool(const orvane::ToolCommand& command) {
    return runner_.Run(command.program, command.arguments);
}

std::optional<orvane::ErrorReport> TForm105::ReadReport() {
    QString problem;
    std::optional<orvane::ErrorReport> report =
        orvane::ReadErrorReport(Commands().ErrorFile(), &problem);
    if (!report) dialogs_.Error(this, problem);
    return report;
}

void TForm105::ShowToolError(orvane::ToolKind kind, const orvane::ErrorReport& report) {
    SelectLine(SynEdit1, report.line);
    dialogs_.Information(this, orvane::ToolErrorMessage(kind, report));
}

bool TForm105::ToolFailed(const orvane::ToolCommand& command, const orvane::ToolRun& run) {
    if (run.started && !run.stopped) return false;
    // An error file left by an earlier run must not pass for this run's outcome.
    if (run.stopped)
        dialogs_.Information(this,
                             QString("Le programme « %1 » a été arrêté : la commande a échoué.")
                                 .arg(QFileInfo(command.program).fileName()));
    else
        dialogs_.Error(this, "Impossible de lancer le programme " + command.program);
    return true;
}

void TForm105::b4Click() {
    Enable(SpeedButton1, false);
    if (!WriteWorkingFile()) return;
    const orvane::ToolCommand command = Commands().Execute();
    const orvane::ToolRun run = RunTool(command);
    Enable(SpeedButton1, false);
    if (ToolFailed(command, run)) {
        Enable(BitBtn_don_res, false);
        Enable(BitBtn_don_sim, false);
        return;
    }
    const std::optional<orvane::ErrorReport> report = ReadReport();
    if (!report) return;
    Enable(BitBtn_don_res, report->outcome != 2);
    Enable(BitBtn_don_sim, false);
    DataWindow = orvane::DataWindowState::AfterExecute();
    if (report->outcome != 1) ShowToolError(orvane::ToolKind::Run, *report);
}

void TForm105::b2Click() {
    Enable(SpeedButton1, true);
    if (!WriteWorkingFile()) return;
    const orvane::ToolCommand command = Commands().Simulate(Tools.LoopLimit);
    const orvane::ToolRun run = RunTool(command);
    if (ToolFailed(command, run)) {
        EnableRunResults(false);
        return;
    }
    const std::optional<orvane::ErrorReport> report = ReadReport();
    if (!report) return;
    EnableRunResults(report->outcome != 2);
    DataWindow = orvane::DataWindowState::AfterSimulate();
    Enable(SpeedButton1, true);
    if (report->outcome != 1) ShowToolError(orvane::ToolKind::Run, *report);
}

void TForm105::b3Click() {
    Enable(SpeedButton1, false);
    if (dialogs_.Confirm(this, "L'arrangement perd la mise en forme actuelle de l'algorithme. "
                               "Voulez-vous le faire ?") != Dialogs::Answer::Yes)
        return;
    if (!WriteWorkingFile()) return;
    const orvane::ToolCommand command = Commands().Indent(Tools.AerationStep, Tools.UpperKeywords);
    if (ToolFailed(command, RunTool(command))) return;
    const std::optional<orvane::ErrorReport> report = ReadReport();
    if (!report) return;
    if (report->outcome != 1) {
        ShowToolError(orvane::ToolKind::Syntax, *report);
        return;
    }
    QString problem;
    const std::optional<QString> indented = orvane::LoadText(Commands().WorkingFile(), &problem);
    if (!indented) {
        dialogs_.Error(this, problem);
        return;
    }
    QStringList kept;
    const QStringList lines = indented->split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != "" && lines[i] != " ") kept << lines[i];
    }
    SynEdit1->setText(kept.join('\n'));
    SynEdit1->setCursorPosition(0, 0);
    // An untitled document has no file of its own: it stays marked as
    // modified so that closing it still offers to save it.
    if (!IsUntitled() && SaveLinesTo(CurrentFileName)) {
        SetModified(false);
        StatusBar1->SetPanelText(1, "");
    }
}

void TForm105::BitBtn1Click() {
    Translate(true);
}
void TForm105::BitBtn2Click() {
    Translate(false);
}

void TForm105::Translate(bool toPascal) {
    Form4->Prepare(toPascal);
    if (!WriteWorkingFile()) return;
    const orvane::ToolCommand check = Commands().Compile();
    if (ToolFailed(check, RunTool(check))) return;
    const std::optional<orvane::ErrorReport> report = ReadReport();
    if (!report) return;
    if (report->outcome != 1) {
        ShowToolError(orvane::ToolKind::Syntax, *report);
        return;
    }
    const orvane::ToolCommand translate =
        toPascal ? Commands().TranslateToPascal() : Commands().TranslateToC();
    const QString output = toPascal ? Commands().PascalProgram() : Commands().CProgram();
    const QFileInfo before(output);
    const QDateTime stampBefore = before.exists() ? before.lastModified() : QDateTime();
    if (ToolFailed(translate, RunTool(translate))) return;
    // The translator's own report: a failed translation is not shown as a
    // translation of this algorithm.
    QString problem;
    if (const std::optional<orvane::ErrorReport> translated =
            orvane::ReadErrorReport(Commands().ErrorFile(), &problem);
        translated && translated->outcome != 1) {
        SelectLine(SynEdit1, translated->line);
        dialogs_.Information(this, "Erreur de traduction : " + translated->message);
        return;
    }
    const QFileInfo after(output);
    if (!after.exists() || (stampBefore.isValid() && after.lastModified() == stampBefore)) {
        dialogs_.Error(this, "La traduction n'a produit aucun programme : " + output);
        return;
    }
    const std::optional<QString> program = orvane::LoadText(output, &problem);
    if (!program) {
        dialogs_.Error(this, problem);
        return;
    }
    Form4->SetTranslation(*program);
    ShowMaximised(*Form4);
}
