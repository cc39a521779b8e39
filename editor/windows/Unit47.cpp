/*
 * Lets the student pick or type a background colour name and stores its value in the editor's
 * options. The constructor fills the list once; each showing focuses it with the text selected.
 * Button1Click looks the text up, then either writes the options back and accepts, or reports an
 * error and stays open.
 */
#include "Unit47.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor_context.h"
#include "model/colour_names.h"

TForm3001::TForm3001(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent)
    : OptionDialog("Form3001", "Couleur du fond", parent), context_(context), dialogs_(dialogs) {
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("Choix  de la couleur:", this);
    Label1->setObjectName("Label1");
    couleurfond = new QComboBox(this);
    couleurfond->setObjectName("couleurfond");
    couleurfond->setEditable(true);
    // What the student types is looked up, never added to the list.
    couleurfond->setInsertPolicy(QComboBox::NoInsert);
    couleurfond->setMinimumWidth(220);
    for (const orvane::NamedColour& colour : orvane::BackgroundColours())
        couleurfond->addItem(QString::fromUtf8(colour.name));
    couleurfond->setCurrentText("Blanc");
    Label1->setBuddy(couleurfond);
    WatchKeys(couleurfond);
    layout->addWidget(Label1);
    layout->addWidget(couleurfond);
    layout->addWidget(OkCancel(""));
    FixSize();
}

void TForm3001::Button1Click() {
    const std::optional<int> value =
        orvane::FindColour(orvane::BackgroundColours(), couleurfond->currentText());
    if (!value) {
        dialogs_.ErrorRetry(this, "Couleur non permise");
        couleurfond->setCurrentText("Blanc");
        return;
    }
    // A copy is changed and set back whole, so the other options keep their values.
    orvane::EditorOptions look = context_.Look();
    look.background = *value;
    context_.SetLook(look);
    accept();
}

void TForm3001::FormActivate() {
    couleurfond->setFocus();
    // An editable combo box has a line edit; without setEditable(true) in the constructor this
    // pointer would be null.
    couleurfond->lineEdit()->selectAll();
}

void TForm3001::showEvent(QShowEvent* event) {
    OptionDialog::showEvent(event);
    FormActivate();
}
