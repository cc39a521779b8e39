// The simulation options dialog: the real length of loops, or a limit of
// rounds shown (1 to 5). It starts afresh, checked, at each opening.
#pragma once

#include "model/shared_state.h"
#include "option_dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QSpinBox;

class TForm3 : public OptionDialog {
    Q_OBJECT
  public:
    explicit TForm3(orvane::ToolOptions& tools, QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr; // "Longueur  réelle des boucles"
    QLabel* Label1 = nullptr;       // "Limite des boucles"
    QSpinBox* SpinEdit1 = nullptr;
    QFrame* Panel1 = nullptr; // "Valeur maximale"
    QFrame* Panel2 = nullptr; // "Valeur minimale"

  public slots:
    void Button1Click() override;
    void FormActivate();
    void CheckBox1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowLimit(bool shown);

    orvane::ToolOptions& tools_;
};
