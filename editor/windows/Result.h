// The data and results window: the data the algorithm read on the left, and
// on the right its results or, after a simulation, its trace; switching
// between the two and printing each.
#pragma once

#include <QDialog>

#include "model/shared_state.h"
#include "services/dialogs.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QsciScintilla;
class EditorContext;
class TPanel;

class TForm7 : public QDialog {
    Q_OBJECT
  public:
    // state: what the last run left the switch and the prints; the window
    // shares it with the main window's runs.
    TForm7(EditorContext& context, orvane::Dialogs& dialogs, orvane::DataWindowState& state,
           QWidget* parent = nullptr);

    enum Mode { Results = 1, Trace = 2 };
    // 1 while the right pane shows the results, 2 while it shows the trace;
    // kept between openings.
    int ResultsMode = Results;

    QsciScintilla* SynEdit1 = nullptr; // the data
    QPlainTextEdit* Memo1 = nullptr;   // the results or the trace
    TPanel *Panel1, *Panel2, *Panel3;  // data heading, title, results heading
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QMenu* PopupMenu1 = nullptr;
    QAction *Basculer1, *ImprimerDonnees1, *ImprimerResultats1, *ImprimerSimulation1;

    // Loads the data and, for mode, the results or the trace. False, with a
    // message, when a file cannot be read: the window is then not shown.
    bool Open(int mode);

  public slots:
    void SpeedButton1Click(); // switch
    void SpeedButton2Click(); // print the data
    void SpeedButton3Click(); // print the results
    void SpeedButton4Click(); // print the trace
    void SpeedButton5Click(); // close

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Loads the data and the right pane's file of mode; keeps the panes as
    // they were when a file cannot be read.
    bool Load(int mode);
    // The switch and the prints as the state gives them.
    void ApplyState();
    void PrintRightPane();

    EditorContext& context_;
    orvane::Dialogs& dialogs_;
    orvane::DataWindowState& state_;
};
