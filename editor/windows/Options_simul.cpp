#include "Options_simul.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TForm3::TForm3(orvane::ToolOptions& tools, QWidget* parent)
    : OptionDialog("Form3", "Options de simulation", parent), tools_(tools) {
    auto* layout = new QVBoxLayout(this);
    CheckBox1 = new QCheckBox("Longueur  réelle des boucles", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    WatchKeys(CheckBox1);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm3::CheckBox1Click);
    auto* grid = new QGridLayout;
    Label1 = new QLabel("Limite des boucles", this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 5);
    SpinEdit1->setValue(1);
    Label1->setBuddy(SpinEdit1);
    WatchKeys(SpinEdit1);
    Panel1 = BoundPanel("Panel1", "Valeur maximale", SpinEdit1, 5);
    Panel2 = BoundPanel("Panel2", "Valeur minimale", SpinEdit1, 1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(Panel1, 1, 0);
    grid->addWidget(Panel2, 1, 1);
    layout->addWidget(CheckBox1);
    layout->addLayout(grid);
    layout->addWidget(OkCancel(""));
    FixSize();
    ShowLimit(false);
}

void TForm3::ShowLimit(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, Label1, Panel1, Panel2})
        w->setVisible(shown);
}

void TForm3::Button1Click() {
    tools_.LoopLimit = CheckBox1->isChecked() ? 0 : SpinEdit1->value();
    accept();
}

void TForm3::FormActivate() {
    ShowLimit(false);
    CheckBox1->setChecked(true);
}

void TForm3::CheckBox1Click() {
    ShowLimit(!CheckBox1->isChecked());
}

void TForm3::showEvent(QShowEvent* event) {
    OptionDialog::showEvent(event);
    FormActivate();
}
