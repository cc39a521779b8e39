// The pen colour dialog: the colour of the editor's text, chosen in a list.
#pragma once

#include "option_dialog.h"

class QComboBox;
class QLabel;
class EditorContext;

class TForm3002 : public OptionDialog {
    Q_OBJECT
  public:
    explicit TForm3002(EditorContext& context, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* couleurcrayon = nullptr; // a drop-down list

  public slots:
    void Button1Click() override;
    void FormActivate();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    EditorContext& context_;
};
