// The replace dialog: it collects the text to find, its replacement and the
// replace-all choice. "OK", Enter in the replacement box and "Fermer" close
// it, and the replacement then runs; Escape abandons it.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm_remplacer : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_remplacer(QWidget* parent = nullptr);

    // The student left the dialog with Escape: nothing is replaced.
    bool ReplaceCancelled = false;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit_recherche = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit_Remplacer = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Remplacer toutes les occurrences"
    QPushButton* Button1 = nullptr; // "OK"
    QPushButton* Button2 = nullptr; // "Fermer"

    QString Pattern() const;
    QString Replacement() const;
    bool ReplaceAll() const;

  public slots:
    void Edit_RemplacerKeyDown(int key);
    void Button1Click();
    void Button2Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
