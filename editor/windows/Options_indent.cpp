#include "Options_indent.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TForm5::TForm5(orvane::ToolOptions& tools, QWidget* parent)
    : OptionDialog("Form5", "Options d'indentation", parent), tools_(tools) {
    auto* layout = new QVBoxLayout(this);
    CheckBox1 = new QCheckBox("Mots clés en Majuscule", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    WatchKeys(CheckBox1);
    auto* grid = new QGridLayout;
    Label1 = new QLabel("Pas d'aération", this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 12);
    SpinEdit1->setValue(6);
    Label1->setBuddy(SpinEdit1);
    WatchKeys(SpinEdit1);
    Panel1 = BoundPanel("Panel1", "Valeur maximale", SpinEdit1, 12);
    Panel2 = BoundPanel("Panel2", "Valeur minimale", SpinEdit1, 1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(Panel1, 1, 0);
    grid->addWidget(Panel2, 1, 1);
    layout->addWidget(CheckBox1);
    layout->addLayout(grid);
    layout->addWidget(OkCancel("Valider"));
    FixSize();
}

void TForm5::Button1Click() {
    tools_.UpperKeywords = CheckBox1->isChecked();
    tools_.AerationStep = SpinEdit1->value();
    accept();
}
