#include "Taille_car.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor_context.h"

TForm8::TForm8(EditorContext& context, QWidget* parent)
    : OptionDialog("Form8", "Taille des caractères", parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel("Taille des caractères", this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(8, 20);
    SpinEdit1->setValue(8);
    Label1->setBuddy(SpinEdit1);
    WatchKeys(SpinEdit1);
    Panel1 = BoundPanel("Panel1", "Valeur maximale", SpinEdit1, 20);
    Panel2 = BoundPanel("Panel2", "Valeur minimale", SpinEdit1, 8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(Panel1, 1, 0);
    grid->addWidget(Panel2, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(OkCancel("Valider"));
    FixSize();
}

void TForm8::Button1Click() {
    orvane::EditorOptions look = context_.Look();
    look.fontSize = SpinEdit1->value();
    context_.SetLook(look);
    accept();
    context_.MarkModified();
}
