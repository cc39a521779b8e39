// The simulation window: the algorithm on the left, the trace of its
// simulation on the right, replayed step by step. Each opening restarts the
// replay from the first trace line.
#pragma once

#include <QDialog>

#include "model/trace_replay.h"
#include "services/dialogs.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class QsciScintilla;
class EditorContext;
class LexerW;
class TPanel;

class Tform6 : public QDialog {
    Q_OBJECT
  public:
    Tform6(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent = nullptr);
    ~Tform6() override;

    QsciScintilla* SynEdit1 = nullptr;   // the algorithm, read-only
    QPlainTextEdit* RichEdit2 = nullptr; // the trace shown so far, read-only
    TPanel* Panel1 = nullptr;            // heading
    QToolBar* ToolBar1 = nullptr;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QMenu* PopupMenu1 = nullptr;
    QAction *Recommencer1, *Passuivant1, *Sortieboucle1, *Sortiemodule1, *Arreter1;

    // The replay, for the tests.
    const orvane::TraceReplay& Replay() const { return replay_; }

    // Loads the working file into the algorithm pane, empties the trace pane
    // and starts the replay. False, with a message, when a file cannot be
    // read: the window is then not shown.
    bool FormActivate();

  public slots:
    void speedbutton1click(); // restart
    void SpeedButton2Click(); // next step, F9
    void SpeedButton3Click(); // exit the current loop, Ctrl+F9
    void SpeedButton4Click(); // exit the current module, Ctrl+F7
    void SpeedButton5Click(); // stop
    void FormClose();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool StartReplay();
    // Selects the first "DEBUT" of the algorithm, in any letter case.
    void SelectBeginning();
    // Selects the step's algorithm line, appends its trace lines and selects
    // the last one.
    void ShowStep(const orvane::ReplayStep& step);
    void SelectLastTraceLine();
    void ReportWriteProblem();

    EditorContext& context_;
    orvane::Dialogs& dialogs_;
    LexerW* lexer_ = nullptr;
    orvane::TraceReplay replay_;
    bool writeProblemShown_ = false;
};
