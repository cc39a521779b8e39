// The start window: the application's main window, shown first. "&Démarrer"
// opens the environment window, "&A propos" the About box, "&Quitter" ends
// the program.
#pragma once

#include <QWidget>

#include "services/dialogs.h"

class QPushButton;
class QTextEdit;
class PresentationPicture;
class TPanel;
class Tform600;
class TForm2;

class Tform1 : public QWidget {
    Q_OBJECT
  public:
    explicit Tform1(orvane::Dialogs& dialogs, QWidget* parent = nullptr);

    // The windows it opens, created after it (EditorWindows).
    Tform600* Form600 = nullptr;
    TForm2* Form2 = nullptr;

    TPanel* Panel1 = nullptr; // the banner
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panel4 = nullptr;   // the name, large
    QTextEdit* Memo1 = nullptr; // the presentation
    QTextEdit* Memo2 = nullptr; // suggestions and contact
    PresentationPicture* Image1 = nullptr;
    QPushButton* Demarrer = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Quitter"
    QPushButton* BitBtn2 = nullptr; // "&A propos"

  public slots:
    void DemarrerClick();
    void BitBtn1Click();
    void BitBtn2Click();

  private:
    void BuildBanner(class QBoxLayout* outer);
    void BuildTitles(QBoxLayout* outer);
    void BuildMiddle(QBoxLayout* outer);
    void BuildNote(QBoxLayout* outer);

    orvane::Dialogs& dialogs_;
};
