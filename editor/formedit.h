// The Editor's main window: the document (text, path, modified state), its
// menus, tool bars and status bar, and the commands that run the outside
// tools on it.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include "document_io.h"
#include "editor_services.h"
#include "options_file.h"
#include "tool_commands.h"

class QAction;
class QMenu;
class QPrinter;
class QPushButton;
class QTimer;
class QToolButton;
class QsciScintilla;
class QAbstractButton;
class LexerW;
class TPanel;
class TStatusBar;
class TForm4;

// The literal name of an untitled document.
inline const QString kUntitled = QStringLiteral("Sanstitre.Alg");

// Prints lines under a heading: the heading and 48 lines on the first page,
// 47 lines on each later page. Returns false when the printer cannot start.
bool PrintLines(QPrinter& printer, const QString& jobTitle, const QFont& font,
                const QColor& colour, const QString& heading, const QStringList& lines);

// Selects line n (1-based) of the editor, from its first character through
// its last, and focuses the editor; a number outside its lines selects nothing.
void SelectLine(QsciScintilla* editor, int n);

// The lines of an editor control, as they are saved.
QStringList EditorLines(const QsciScintilla* editor);

// The fixed-pitch font of the editor controls.
QFont EditorFont(int pointSize);

// What both editor controls share: a horizontal scroll bar that follows the
// longest line shown, a context menu of the window's own, and the window
// watching its keys and mouse.
void PrepareEditorControl(QsciScintilla* editor, QObject* window);

class TForm105 : public QMainWindow {
    Q_OBJECT
public:
    TForm105(orvane::Dialogs& dialogs, orvane::ToolRunner& runner,
             const orvane::InstallationRoot& root, QWidget* parent = nullptr);
    ~TForm105() override;

    // ---- Editor state shared with the other windows ----
    QString InstallationRoot; // ends with "/"
    QString CurrentFileName;
    QString LastFileName;
    int LoopLimit = 0;
    int AerationStep = 4;
    bool UpperKeywords = true;
    orvane::EditorOptions Options; // background, pen colour, font size

    // What the data and results window offers after the last run.
    struct DataWindowState {
        bool printTraceButton = false;     // SpeedButton4
        bool printResultsItem = false;     // "Imprimer &Résultats"
        bool printResultsButton = false;   // SpeedButton3
        bool printSimulationItem = false;  // "Imprimer &Simulation"
        bool switchButton = false;         // SpeedButton1
        bool switchItem = false;           // "&Basculer  Résultat/Simulation"
        bool operator==(const DataWindowState&) const = default;
    } DataWindow;

    // ---- Controls ----
    QsciScintilla* SynEdit1 = nullptr;
    LexerW* Lexer = nullptr;
    TPanel* Panel9 = nullptr;
    TPanel* Panel4 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5,
        *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10,
        *SpeedButton16, *SpeedButton18, *SpeedButton19, *SpeedButton20;
    QToolButton *b2, *b3, *b4;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn5, *BitBtn6, *BitBtn_don_res, *BitBtn_don_sim;
    QAction *Nouveau1, *Ouvrir1, *Ouvrir_dernier, *N1, *EnregistrerSous1, *Enregistrer1,
        *print1, *Quitter1, *Copier1, *Coller1, *Couper1, *Annuler1, *Toutslectionner1,
        *Chercher1, *Remplacer1, *Allerlaligne1, *aide, *Gnrale1;
    QMenu* PopupMenu1 = nullptr;
    QAction *Copier2, *Coller2, *Couper2, *Indenter1, *Excuter1, *Simuler1;
    TForm4* Form4 = nullptr;

    // ---- Document ----
    bool IsUntitled() const { return CurrentFileName == kUntitled; }
    bool IsModified() const;
    void SetModified(bool modified);
    QStringList Lines() const { return EditorLines(SynEdit1); }
    void SetText(const QString& text);
    QString StatusPanel(int index) const;

    // A button that a tool run enables or disables. It reacts to clicks only
    // once the window it opens exists.
    static bool IsAvailable(const QAbstractButton* button);

    orvane::ToolCommands Commands() const { return orvane::ToolCommands(InstallationRoot); }

    // ---- Shared routines ----
    void RecordLastFile();
    void LoadOptions();
    void SaveOptions();

public slots:
    void FormCreate();
    void FormActivate();
    void Nouveau1Click();
    void Ouvrir1Click();
    void Ouvrir_dernierClick();
    void N1Click();
    void Enregistrer1Click();
    void EnregistrerSous1Click();
    void print1Click();
    void Quitter1Click();
    void Copier1Click();
    void Coller1Click();
    void Couper1Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void Annuler1Click();
    void Toutslectionner1Click();
    void aideClick();
    void SpeedButton16Click();
    void SpeedButton10Click();
    void SynEdit1Change();
    void SynEdit1KeyDown(int key);
    void SynEdit1KeyUp();
    void SynEdit1MouseDown();
    void SynEdit1MouseUp();
    void Timer1Timer();
    void Panel4Click();
    void afficher_hint(const QString& hint);
    // Tool runs.
    void b2Click(); // simulate
    void b3Click(); // indent
    void b4Click(); // execute
    void BitBtn1Click(); // translate to Pascal
    void BitBtn2Click(); // translate to C

public:
    // The close sequence: prompts, then the options file. False when the
    // window must stay open.
    bool FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildEditor();
    void BuildWindow();
    void ApplyLook();
    void UpdateCaretPanel();
    void Enable(QAbstractButton* button, bool enabled);
    bool SaveCurrentFirst();
    bool SaveLinesTo(const QString& path);
    bool LoadDocument(const QString& path);
    void DocumentReplaced(const QString& name);
    // Empties the editor for a new untitled document.
    void ClearToUntitled();
    // Save dialog, overwrite question, save; the document then bears the new
    // name. False when the student gave up or the file could not be written.
    bool SaveUnderNewName();
    // The Trace, "Données / Résultats" and "Données / Simulation" buttons.
    void EnableRunResults(bool enabled);
    QString AskSaveName();
    bool WriteWorkingFile();
    orvane::ToolRun RunTool(const orvane::ToolCommand& command);
    std::optional<orvane::ErrorReport> ReadReport();
    void ShowToolError(orvane::ToolKind kind, const orvane::ErrorReport& report);
    // True when the tool did not run to its end (it could not be started,
    // or the student stopped it): the message is shown and the command fails.
    bool ToolFailed(const orvane::ToolCommand& command, const orvane::ToolRun& run);
    void Translate(bool toPascal);
    void MarkChangedLines(int position, int length, int linesAdded);
    void ToggleBookmark(int number);
    void GoToBookmark(int number);
    void OpenHelp(const QString& relative);

    orvane::Dialogs& dialogs_;
    orvane::ToolRunner& runner_;
    bool activatedOnce_ = false;
    int bookmarkHandles_[10];
};
