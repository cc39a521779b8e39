// The environment window: the presentation texts, the help pages, and the
// way to the main window ("&Commencer"). It reloads the presentation each
// time it becomes active.
#pragma once

#include <QDialog>

#include "model/tool_commands.h"
#include "services/dialogs.h"

class QPushButton;
class QTextEdit;
class PresentationPicture;

class Tform600 : public QDialog {
    Q_OBJECT
  public:
    Tform600(const QString& installationRoot, orvane::Dialogs& dialogs, QWidget* parent = nullptr);

    // The main window, shown modally by "&Commencer" (EditorWindows).
    QWidget* Form105 = nullptr;

    QTextEdit* RichEdit1 = nullptr;
    PresentationPicture* Image1 = nullptr;
    QTextEdit* Memo1 = nullptr;     // the definition of the word
    QPushButton* BitBtn4 = nullptr; // "&Présentation"
    QPushButton* BitBtn5 = nullptr; // "&Utilisation"
    QPushButton* Button5 = nullptr; // "&Exposé sur le logiciel."
    QPushButton* BitBtn3 = nullptr; // "&Commencer"
    QPushButton* BitBtn1 = nullptr; // "&Aide"
    QPushButton* BitBtn2 = nullptr; // "&Quitter"

    // Replaces the text pane's contents with a presentation file under the
    // installation root. A file that cannot be read is reported and the pane
    // keeps its text; on activation, the same failure is reported once.
    bool LoadPresentation(const QString& relative, bool reportAgain = true);

  public slots:
    void FormActivate();
    void BitBtn4Click();
    void BitBtn5Click();
    void Button5Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildPanes(class QBoxLayout* outer);
    void BuildButtons(QBoxLayout* outer);

    orvane::ToolCommands paths_;
    orvane::Dialogs& dialogs_;
    QString lastProblem_; // the failure reported last, until a load succeeds
};
