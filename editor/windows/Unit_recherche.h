// The find dialog: it only collects the text to find. Escape in it sets
// SearchCancelled; "Ok" and Enter clear it; "Fermer" leaves it as it was.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm_recherche : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_recherche(QWidget* parent = nullptr);

    // The student left the dialog with Escape: no search.
    bool SearchCancelled = false;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit_recherche = nullptr;
    QPushButton* Button1 = nullptr; // "Ok"
    QPushButton* Button2 = nullptr; // "Fermer"

    QString Pattern() const;

  public slots:
    void Edit_rechercheKeyDown(int key);
    void Button1Click();
    void Button2Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
