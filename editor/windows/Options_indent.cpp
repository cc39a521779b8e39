/*
 * Lets the user choose keyword case and aeration step, and writes both to the shared tool options
 * only on confirmation.
 */
#include "Options_indent.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TForm5::TForm5(orvane::ToolOptions& tools, QWidget* parent)
    : OptionDialog("Form5", "Options d'indentation", parent), tools_(tools) {
    auto* layout = new QVBoxLayout(this);
    CheckBox1 = new QCheckBox("Mots clés en Majuscule", this);
    CheckBox1->setObjectName("CheckBox1");
    // The box starts checked whatever tools_ holds: the constructor doesn't read the options, and
    // Button1Click is where they are written.
    CheckBox1->setChecked(true);
    WatchKeys(CheckBox1);
    const BoundSpin bound = MakeBoundSpin("Pas d'aération", 1, 12, 6);
    Label1 = bound.label;
    SpinEdit1 = bound.spin;
    Panel1 = bound.maxPanel;
    Panel2 = bound.minPanel;
    layout->addWidget(CheckBox1);
    layout->addLayout(bound.grid);
    layout->addWidget(OkCancel("Valider"));
    FixSize();
}

void TForm5::Button1Click() {
    tools_.UpperKeywords = CheckBox1->isChecked();
    tools_.AerationStep = SpinEdit1->value();
    accept();
}
