// What the Editor's five small option dialogs share: their look (a fixed-size
// form on a light violet background), the "&OK" and "&Annuler" buttons, Enter
// and Escape in their controls, and the "Valeur maximale" and "Valeur
// minimale" buttons of their spin boxes.
#pragma once

#include <QDialog>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class OptionDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* Button1 = nullptr; // "&OK"
    QPushButton* Button2 = nullptr; // "&Annuler"

  public slots:
    // "&OK": each dialog applies its choice.
    virtual void Button1Click() = 0;
    // "&Annuler" only closes the dialog.
    void Button2Click();

  protected:
    OptionDialog(const QString& name, const QString& caption, QWidget* parent);

    // The "&OK" and "&Annuler" buttons, side by side; okHint is "" for none.
    QWidget* OkCancel(const QString& okHint);
    // Enter in the control acts as "&OK", Escape closes the dialog unchanged.
    void WatchKeys(QWidget* control);
    // A labelled spin box from minimum to maximum, with the "Valeur maximale"
    // (Panel1) and "Valeur minimale" (Panel2) panels under it; Enter and
    // Escape are watched in it.
    struct BoundSpin {
        QGridLayout* grid;
        QLabel* label;
        QSpinBox* spin;
        QFrame* maxPanel;
        QFrame* minPanel;
    };
    BoundSpin MakeBoundSpin(const QString& caption, int minimum, int maximum, int initial);
    // Fixes the size to what the layout needs.
    void FixSize();

    bool eventFilter(QObject* watched, QEvent* event) override;
};
