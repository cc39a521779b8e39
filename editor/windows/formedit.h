// The Editor's main window: the document (text, path, modified state), its
// menus, tool bars and status bar, and the commands that run the outside
// tools on it. It opens the Editor's other windows and serves them through
// EditorContext.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <optional>

#include "editor_context.h"
#include "model/document_io.h"
#include "model/options_file.h"
#include "model/shared_state.h"
#include "model/tool_commands.h"
#include "model/tool_runner.h"
#include "services/dialogs.h"

class QAction;
class QBoxLayout;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QsciScintilla;
class QAbstractButton;
class QDialog;
class LexerW;
class TPanel;
class TStatusBar;
class TForm4;
class Tform6;
class TForm7;
class TForm3001;
class TForm3002;
class TForm8;
class TForm5;
class TForm3;
class TAllerLigneDlg;
class TForm_recherche;
class TForm_remplacer;

namespace orvane {
struct LineText;
}

// The literal name of an untitled document.
inline const QString kUntitled = QStringLiteral("Sanstitre.Alg");

class TForm105 : public QMainWindow, public EditorContext {
    Q_OBJECT
  public:
    TForm105(orvane::Dialogs& dialogs, orvane::ToolRunner& runner,
             const orvane::InstallationRoot& root, QWidget* parent = nullptr);
    ~TForm105() override;

    // ---- Editor state shared with the other windows ----
    QString InstallationRoot; // ends with "/"
    QString CurrentFileName;
    QString LastFileName;
    orvane::ToolOptions Tools;          // indenter and simulator options
    orvane::EditorOptions Options;      // background, pen colour, font size
    orvane::DataWindowState DataWindow; // what the data and results window offers

    // ---- Controls ----
    QsciScintilla* SynEdit1 = nullptr;
    LexerW* Lexer = nullptr;
    TPanel* Panel9 = nullptr;
    TPanel* Panel4 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5,
        *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton16,
        *SpeedButton18, *SpeedButton19, *SpeedButton20;
    QToolButton *b2, *b3, *b4;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn5, *BitBtn6, *BitBtn_don_res, *BitBtn_don_sim;
    QAction *Nouveau1, *Ouvrir1, *Ouvrir_dernier, *N1, *EnregistrerSous1, *Enregistrer1, *print1,
        *Quitter1, *Copier1, *Coller1, *Couper1, *Annuler1, *Toutslectionner1, *Chercher1,
        *Remplacer1, *Allerlaligne1, *aide, *Gnrale1;
    QMenu* PopupMenu1 = nullptr;
    QAction *Copier2, *Coller2, *Couper2, *Indenter1, *Excuter1, *Simuler1;

    // ---- The other windows, created with the main window ----
    Tform6* Form6 = nullptr;       // simulation
    TForm4* Form4 = nullptr;       // translated program
    TForm7* Form7 = nullptr;       // data and results
    TForm3001* Form3001 = nullptr; // background colour
    TForm3002* Form3002 = nullptr; // pen colour
    TForm8* Form8 = nullptr;       // font size
    TForm5* Form5 = nullptr;       // indentation options
    TForm3* Form3 = nullptr;       // simulation options

    // Go to line, find, replace.
    TAllerLigneDlg* AllerLigneDlg = nullptr;
    TForm_recherche* Form_recherche = nullptr;
    TForm_remplacer* Form_remplacer = nullptr;

    // ---- Document ----
    bool IsUntitled() const { return CurrentFileName == kUntitled; }
    bool IsModified() const;
    void SetModified(bool modified);
    QStringList Lines() const;
    void SetText(const QString& text);
    QString StatusPanel(int index) const;

    // A button that a tool run enables or disables. It reacts to clicks only
    // once the window it opens exists.
    static bool IsAvailable(const QAbstractButton* button);

    // ---- EditorContext ----
    orvane::ToolCommands Commands() const override {
        return orvane::ToolCommands(InstallationRoot);
    }
    QStringList AlgorithmLines() const override { return Lines(); }
    QFont TextFont() const override;
    bool PrintText(QWidget* parent, const QString& jobTitle, const QFont& font,
                   const QColor& colour, const QString& heading, const QStringList& lines) override;
    orvane::EditorOptions Look() const override { return Options; }
    void SetLook(const orvane::EditorOptions& look) override;
    void MarkModified() override;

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
    void b2Click();      // simulate
    void b3Click();      // indent
    void b4Click();      // execute
    void BitBtn1Click(); // translate to Pascal
    void BitBtn2Click(); // translate to C
    // The other windows (formedit_windows.cpp).
    void SpeedButton1Click();   // trace
    void BitBtn_don_resClick(); // data and results
    void BitBtn_don_simClick(); // data and trace
    void SpeedButton7Click();   // pen colour
    void SpeedButton8Click();   // background colour
    void SpeedButton9Click();   // font size
    void BitBtn5Click();        // indentation options
    void BitBtn6Click();        // simulation options
    // Find, replace and go to line (formedit_search.cpp).
    void Chercher1Click();
    void Remplacer1Click();
    void Allerlaligne1Click();
    // The editor leaves these menus' keys to the menus.
    void FreeSearchKeys();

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
    using Handler = void (TForm105::*)();

    // Markers of the editor: 0 to 9 the bookmarks, then the change marks; and
    // the margins that show them.
    static constexpr int kChangedMarker = 11;
    static constexpr int kSavedMarker = 12;
    static constexpr int kBookmarkMargin = 1;
    static constexpr int kChangeMargin = 2;
    static constexpr int kFoldMargin = 3;

    // ---- Construction, in this order (formedit.cpp) ----
    void BuildEditor();
    void BuildWindow();
    void BuildMenus();
    void BuildTopBar(QWidget* central, QBoxLayout* outer);
    void BuildClock(QWidget* top);
    void BuildPathBar(QWidget* central, QBoxLayout* outer);
    void BuildLeftBarAndEditor(QWidget* central, QBoxLayout* outer);
    void BuildBottomBar(QWidget* central, QBoxLayout* outer);
    void BuildStatusBar();
    void BuildContextMenu();
    void CreateOtherWindows();
    // A menu entry with its hint and, when it has one, its handler (an entry
    // without one stays disabled).
    QAction* MenuItem(QMenu* menu, const QString& name, const QString& caption,
                      const QKeySequence& shortcut, const QString& hint, Handler handler);
    // A button with its hint and, when it has one, its handler.
    template <class Button> Button* Hinted(Button* button, const QString& hint, Handler handler);

    // ---- Window state ----
    void ApplyLook();
    void UpdateCaretPanel();
    void Enable(QAbstractButton* button, bool enabled);
    // Connects a button that the tool runs enable (Trace, "Données /
    // Résultats", "Données / Simulation") to the handler that opens its
    // window; from then on it follows the state that the runs give it.
    void ConnectWindowButton(QAbstractButton* button, Handler handler);
    // The Trace, "Données / Résultats" and "Données / Simulation" buttons.
    void EnableRunResults(bool enabled);
    void MarkChangedLines(int position, int length, int linesAdded);
    void ToggleBookmark(int number);
    void GoToBookmark(int number);
    void OpenHelp(const QString& relative);
    // Gives lines new contents as one change, each line keeping its marks
    // and bookmarks (formedit_search.cpp).
    void ReplaceLinesKeepingMarks(const QList<orvane::LineText>& lines);

    // ---- Document files (formedit_files.cpp) ----
    bool SaveCurrentFirst();
    bool SaveLinesTo(const QString& path);
    bool LoadDocument(const QString& path);
    void DocumentReplaced(const QString& name);
    // Empties the editor for a new untitled document.
    void ClearToUntitled();
    // Save dialog, overwrite question, save; the document then bears the new
    // name. False when the student gave up or the file could not be written.
    bool SaveUnderNewName();
    QString AskSaveName();

    // ---- Tool runs (formedit_tools.cpp) ----
    bool WriteWorkingFile();
    orvane::ToolRun RunTool(const orvane::ToolCommand& command);
    std::optional<orvane::ErrorReport> ReadReport();
    void ShowToolError(orvane::ToolKind kind, const orvane::ErrorReport& report);
    // True when the tool did not run to its end (it could not be started,
    // or the student stopped it): the message is shown and the command fails.
    bool ToolFailed(const orvane::ToolCommand& command, const orvane::ToolRun& run);
    void Translate(bool toPascal);
    // Shows a window of the Editor modally, over the whole screen.
    void ShowMaximised(QDialog& window);

    orvane::Dialogs& dialogs_;
    orvane::ToolRunner& runner_;
    bool activatedOnce_ = false;
    // The pen colour and font size dialogs mark the document as modified,
    // which the editor control alone cannot record.
    bool lookModified_ = false;
    int bookmarkHandles_[10];
};
