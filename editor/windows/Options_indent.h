// The indentation options dialog: the indenter's step and keyword case. It
// shows what it showed last time, whatever the options in force.
#pragma once

#include "model/shared_state.h"
#include "option_dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QSpinBox;

class TForm5 : public OptionDialog {
    Q_OBJECT
  public:
    explicit TForm5(orvane::ToolOptions& tools, QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr; // "Mots clés en Majuscule"
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // "Pas d'aération"
    QFrame* Panel1 = nullptr;      // "Valeur maximale"
    QFrame* Panel2 = nullptr;      // "Valeur minimale"

  public slots:
    void Button1Click() override;

  private:
    orvane::ToolOptions& tools_;
};
