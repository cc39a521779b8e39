/*
 * Lets the user choose between the real length of loops and a limit, and stores the choice as one
 * number when confirmed. Each showing resets the check box and hides the limit, but the spin box
 * keeps its last number.
 */
#include "Options_simul.h"

#include <QCheckBox>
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
    const BoundSpin bound = MakeBoundSpin("Limite des boucles", 1, 5, 1);
    Label1 = bound.label;
    SpinEdit1 = bound.spin;
    Panel1 = bound.maxPanel;
    Panel2 = bound.minPanel;
    layout->addWidget(CheckBox1);
    layout->addLayout(bound.grid);
    layout->addWidget(OkCancel(""));
    FixSize();
    ShowLimit(false);
}

void TForm3::ShowLimit(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, Label1, Panel1, Panel2})
        w->setVisible(shown);
}

void TForm3::Button1Click() {
    // Zero stands for the real length; unchecked with 3 in the spin box stores 3.
    tools_.LoopLimit = CheckBox1->isChecked() ? 0 : SpinEdit1->value();
    accept();
}

void TForm3::FormActivate() {
    // setChecked doesn't emit clicked, so CheckBox1Click won't run and the limit has to be hidden
    // directly.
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
