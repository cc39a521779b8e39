/*
 * Lets the user set the editor's font size and applies it through the editor context on
 * confirmation.
 */
#include "Taille_car.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor_context.h"

TForm8::TForm8(EditorContext& context, QWidget* parent)
    : OptionDialog("Form8", "Taille des caractères", parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    const BoundSpin bound = MakeBoundSpin("Taille des caractères", 8, 20, 8);
    Label1 = bound.label;
    SpinEdit1 = bound.spin;
    Panel1 = bound.maxPanel;
    Panel2 = bound.minPanel;
    layout->addLayout(bound.grid);
    layout->addWidget(OkCancel("Valider"));
    FixSize();
}

void TForm8::Button1Click() {
    // Works on a full copy of the look, so SetLook gets the other settings back unchanged and only
    // the size differs.
    orvane::EditorOptions look = context_.Look();
    look.fontSize = SpinEdit1->value();
    context_.SetLook(look);
    accept();
    context_.MarkModified();
}
