// The About box: the product, its platform and its team. Escape closes it.
#pragma once

#include <QDialog>

class QTextEdit;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    QTextEdit* Memo1 = nullptr;

  public slots:
    void FormKeyDown(int key);
    void Memo1KeyDown(int key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
