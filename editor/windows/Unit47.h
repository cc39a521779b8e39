// The background colour dialog: the editor's background, chosen by name.
#pragma once

#include "option_dialog.h"
#include "services/dialogs.h"

class QComboBox;
class QLabel;
class EditorContext;

class TForm3001 : public OptionDialog {
    Q_OBJECT
  public:
    TForm3001(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* couleurfond = nullptr; // editable: the student may type a name

  public slots:
    void Button1Click() override;
    void FormActivate();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    EditorContext& context_;
    orvane::Dialogs& dialogs_;
};
