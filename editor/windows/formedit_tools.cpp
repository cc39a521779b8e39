// The main window's tool runs: execute, simulate, indent, and the
// translations to Pascal and C, each through the runner and the exchange files.
#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include "Unitpascal.h"
#include "formedit.h"
#include "model/tool_run.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"

using orvane::Dialogs;

// The working file is UTF-8 with "\n" line ends, whatever the document's
// own encoding: every tool reads it so.
bool TForm105::WriteWorkingFile() {
    // Runs the outside tools on the text in the editor, saved or not. Each command first writes
    // that text to the working file, then RunTool starts the tool and returns its report, whose
    // outcome decides what follows. Execute and simulate set the result buttons and DataWindow,
    // indent reads the working file back into the editor, and translate loads the produced program
    // into Form4. A missing report ends the command, as its message has already been shown.
    const QString working = Commands().WorkingFile();
    QDir().mkpath(QFileInfo(working).absolutePath());
    QString problem;
    if (orvane::SaveExchangeFile(working, Lines().join('\n'), &problem)) return true;
    dialogs_.Error(this, problem);
    return false;
}

// A returned report only means that the tool delivered one: callers must still test its outcome
// for Success. A stopped run is shown as information, any other missing report as an error.
std::optional<orvane::ErrorReport> TForm105::RunTool(const orvane::ToolCommand& command,
                                                     const QStringList& staleOutputs) {
    const orvane::ToolResult result =
        orvane::RunForReport(runner_, command, Commands(), staleOutputs);
    if (result.report) return result.report;
    if (result.stopped)
        dialogs_.Information(this, result.problem);
    else
        dialogs_.Error(this, result.problem);
    return std::nullopt;
}

void TForm105::ShowToolError(orvane::ToolKind kind, const orvane::ErrorReport& report) {
    SelectLine(SynEdit1, report.line);
    dialogs_.Information(this, orvane::ToolErrorMessage(kind, report));
}

void TForm105::b4Click() {
    Enable(SpeedButton1, false);
    if (!WriteWorkingFile()) return;
    const std::optional<orvane::ErrorReport> report = RunTool(Commands().Execute());
    Enable(SpeedButton1, false);
    if (!report) {
        Enable(BitBtn_don_res, false);
        Enable(BitBtn_don_sim, false);
        return;
    }
    // The data stay available after any outcome but AlgorithmError, so a run that ended in another
    // kind of error still lets the student open them.
    Enable(BitBtn_don_res, report->outcome != orvane::Outcome::AlgorithmError);
    Enable(BitBtn_don_sim, false);
    DataWindow = orvane::DataWindowState::AfterExecute();
    if (report->outcome != orvane::Outcome::Success) ShowToolError(orvane::ToolKind::Run, *report);
}

void TForm105::b2Click() {
    Enable(SpeedButton1, true);
    if (!WriteWorkingFile()) return;
    const std::optional<orvane::ErrorReport> report = RunTool(Commands().Simulate(Tools.LoopLimit));
    if (!report) {
        EnableRunResults(false);
        return;
    }
    EnableRunResults(report->outcome != orvane::Outcome::AlgorithmError);
    DataWindow = orvane::DataWindowState::AfterSimulate();
    // After AlgorithmError, EnableRunResults(false) has just turned Trace off with the two data
    // buttons. This turns Trace alone back on, so the student can still open it.
    Enable(SpeedButton1, true);
    if (report->outcome != orvane::Outcome::Success) ShowToolError(orvane::ToolKind::Run, *report);
}

void TForm105::b3Click() {
    Enable(SpeedButton1, false);
    if (dialogs_.Confirm(this, "L'arrangement perd la mise en forme actuelle de l'algorithme. "
                               "Voulez-vous le faire ?") != Dialogs::Answer::Yes)
        return;
    if (!WriteWorkingFile()) return;
    const std::optional<orvane::ErrorReport> report =
        RunTool(Commands().Indent(Tools.AerationStep, Tools.UpperKeywords));
    if (!report) return;
    if (report->outcome != orvane::Outcome::Success) {
        ShowToolError(orvane::ToolKind::Syntax, *report);
        return;
    }
    QString problem;
    // The indenter leaves its result in the working file, in place of the text it was given.
    const std::optional<QString> indented = orvane::LoadText(Commands().WorkingFile(), &problem);
    if (!indented) {
        dialogs_.Error(this, problem);
        return;
    }
    QStringList kept;
    const QStringList lines = indented->split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Drops empty lines and lines of exactly one space; a line of two spaces is kept. For
        // example "a", "", " b", " ", "" becomes "a", " b", so a final line end goes too.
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

// The translator starts only when the compile run before it reports Success. Form4 is shown last,
// once the program has been read, so a failure at any step leaves just its message.
void TForm105::Translate(bool toPascal) {
    Form4->Prepare(toPascal);
    if (!WriteWorkingFile()) return;
    const std::optional<orvane::ErrorReport> report = RunTool(Commands().Compile());
    if (!report) return;
    if (report->outcome != orvane::Outcome::Success) {
        ShowToolError(orvane::ToolKind::Syntax, *report);
        return;
    }
    // The translator's own report: a failed translation is not shown as a
    // translation of this algorithm, nor is an earlier program.
    const std::optional<orvane::ErrorReport> translated =
        RunTool(toPascal ? Commands().TranslateToPascal() : Commands().TranslateToC(),
                {toPascal ? Commands().PascalProgram() : Commands().CProgram()});
    if (!translated) return;
    if (translated->outcome != orvane::Outcome::Success) {
        SelectLine(SynEdit1, translated->line);
        dialogs_.Information(this, "Erreur de traduction : " + translated->message);
        return;
    }
    const QString output = toPascal ? Commands().PascalProgram() : Commands().CProgram();
    // The translator's Success does not prove that a file was written, so that is checked before
    // reading.
    if (!QFileInfo::exists(output)) {
        dialogs_.Error(this, "La traduction n'a produit aucun programme : " + output);
        return;
    }
    QString problem;
    const std::optional<QString> program = orvane::LoadText(output, &problem);
    if (!program) {
        dialogs_.Error(this, problem);
        return;
    }
    Form4->SetTranslation(*program);
    ShowMaximised(*Form4);
}
