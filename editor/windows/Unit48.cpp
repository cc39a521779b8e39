/*
 * Offers the pen colour names in a list that cannot be typed into and stores the chosen value in
 * the editor's options. There is no error path: Button1Click closes the dialog whether or not the
 * name is found.
 */
#include "Unit48.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor_context.h"
#include "model/colour_names.h"

TForm3002::TForm3002(EditorContext& context, QWidget* parent)
    : OptionDialog("Form3002", "Couleur du crayon", parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Label1 = new QLabel("Couleur ", this);
    Label1->setObjectName("Label1");
    couleurcrayon = new QComboBox(this);
    couleurcrayon->setObjectName("couleurcrayon");
    couleurcrayon->setMinimumWidth(180);
    for (const orvane::NamedColour& colour : orvane::PenColours())
        couleurcrayon->addItem(QString::fromUtf8(colour.name));
    // Since the list is not editable, this only selects an existing entry; a text missing from the
    // list would change nothing.
    couleurcrayon->setCurrentText("Noir");
    Label1->setBuddy(couleurcrayon);
    WatchKeys(couleurcrayon);
    row->addWidget(Label1);
    row->addWidget(couleurcrayon, 1);
    layout->addLayout(row);
    layout->addWidget(OkCancel(""));
    FixSize();
}

void TForm3002::Button1Click() {
    orvane::EditorOptions look = context_.Look();
    // A name outside the table keeps the pen colour as it was.
    look.pen =
        orvane::FindColour(orvane::PenColours(), couleurcrayon->currentText()).value_or(look.pen);
    context_.SetLook(look);
    accept();
    // Called on each acceptance, even when the pen colour comes out unchanged.
    context_.MarkModified();
}

void TForm3002::FormActivate() {
    couleurcrayon->setFocus();
}

void TForm3002::showEvent(QShowEvent* event) {
    OptionDialog::showEvent(event);
    FormActivate();
}
