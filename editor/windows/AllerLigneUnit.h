// The go-to-line dialog: a line number between 1 and the document's number
// of lines. The main window moves the caret once the dialog closes with OK.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

class TAllerLigneDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TAllerLigneDlg(QWidget* parent = nullptr);

    // The number of lines of the document, given before each showing.
    void SetLineCount(int count);
    // The line chosen.
    int Line() const;

    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;            // the number of lines
    QPushButton* Button1 = nullptr;      // "&Ok"
    QPushButton* Button2 = nullptr;      // "&Annuler"
    QToolButton* SpeedButton1 = nullptr; // to the last line
    QToolButton* SpeedButton2 = nullptr; // to line 1

  public slots:
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void SpinEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void SpeedButton1Click();
    void SpeedButton2Click();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SelectNumber();

    int lineCount_ = 1;
};
