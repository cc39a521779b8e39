// The translated-program window: the algorithm on the left, its translation
// to Pascal or C on the right; saving, printing and the implementation help.
#pragma once

#include <QDialog>

#include "services/dialogs.h"

class QMenu;
class QTextEdit;
class QToolButton;
class QsciScintilla;
class EditorContext;
class TPanel;
class TStatusBar;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    TForm4(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent = nullptr);

    // Where the translation is saved; "Sanstitre.PAS" or "Sanstitre.C" until
    // the student names it.
    QString TranslationFileName;

    QTextEdit* RichEdit1 = nullptr;
    QsciScintilla* SynEdit1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    QToolButton *SpeedButton3, *SpeedButton5, *SpeedButton7, *SpeedButton11;
    TStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu2 = nullptr;

    // Caption, heading and file name for a translation to Pascal or to C.
    void Prepare(bool toPascal);
    // The translated program, as the translator wrote it.
    void SetTranslation(const QString& text);
    bool IsPascal() const { return windowTitle().contains("PASCAL"); }

  public slots:
    void FormCreate();
    void FormActivate();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton11Click();
    void RichEdit1MouseDown();
    void SynEdit1Enter();
    void SynEdit1KeyDown(int key);
    void SynEdit1KeyUp();
    void SynEdit1MouseDown();
    void SynEdit1MouseUp();
    void SynEdit1Change();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateCaretPanel();

    EditorContext& context_;
    orvane::Dialogs& dialogs_;
};

// The file name under which a translation is saved: the chosen name with the
// extension ext ("PAS" or "C") after one dot.
QString TranslationSaveName(const QString& chosen, const QString& ext);
