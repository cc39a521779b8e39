// The font size dialog: the size of the editor's characters, 8 to 20 points.
#pragma once

#include "option_dialog.h"

class QFrame;
class QLabel;
class QSpinBox;
class EditorContext;

class TForm8 : public OptionDialog {
    Q_OBJECT
  public:
    explicit TForm8(EditorContext& context, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QFrame* Panel1 = nullptr; // "Valeur maximale"
    QFrame* Panel2 = nullptr; // "Valeur minimale"

  public slots:
    void Button1Click() override;

  private:
    EditorContext& context_;
};
