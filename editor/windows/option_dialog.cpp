/*
 * Gives small option dialogs their common frame, buttons, keys and spin boxes. A derived dialog
 * gets its parts from MakeBoundSpin and OkCancel, puts them in its own layout and then calls
 * FixSize, which needs that layout to be in place. A click on "&OK" and Enter in a watched control
 * both end in the virtual Button1Click, while "&Annuler" and Escape both end in reject().
 */
#include "option_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// 16566239 in the 0x00BBGGRR form.
const QColor kDialogBackground(0xDF, 0xC8, 0xFC);

} // namespace

OptionDialog::OptionDialog(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    // A small fixed form: a title and a close button, nothing to enlarge.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    // The palette passes down to child widgets, so those that paint with the Window role take the
    // same colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, kDialogBackground);
    setPalette(p);
}

// Button1 and Button2 are null until this has run. The row belongs to the dialog, but the caller
// must add it to the layout.
QWidget* OptionDialog::OkCancel(const QString& okHint) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    Button1 = new QPushButton("&OK", row);
    Button1->setObjectName("Button1");
    if (!okHint.isEmpty()) Button1->setToolTip(okHint);
    Button2 = new QPushButton("&Annuler", row);
    Button2->setObjectName("Button2");
    // Enter is handled in the controls themselves: no default button.
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
    }
    layout->addStretch(1);
    layout->addWidget(Button1);
    layout->addWidget(Button2);
    layout->addStretch(1);
    // The connection names the base slot, but the call is virtual and runs the derived dialog's
    // version.
    connect(Button1, &QPushButton::clicked, this, &OptionDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &OptionDialog::Button2Click);
    return row;
}

void OptionDialog::Button2Click() {
    reject();
}

// The inner line edit is looked up during this call, so a combo box must be made editable before
// it is passed here.
void OptionDialog::WatchKeys(QWidget* control) {
    control->installEventFilter(this);
    // An editable combo box or a spin box types into its own line edit.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

// Returning true stops the key there, so neither the control nor the dialog handles it a second
// time. Key_Return is the main key and Key_Enter the one on the keypad.
bool OptionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

OptionDialog::BoundSpin OptionDialog::MakeBoundSpin(const QString& caption, int minimum,
                                                    int maximum, int initial) {
    BoundSpin b;
    b.label = new QLabel(caption, this);
    b.label->setObjectName("Label1");
    b.spin = new QSpinBox(this);
    b.spin->setObjectName("SpinEdit1");
    // The range must come before the value: a new spin box accepts 0 to 99, so an initial value of
    // 150 set first would be cut to 99.
    b.spin->setRange(minimum, maximum);
    b.spin->setValue(initial);
    b.label->setBuddy(b.spin);
    WatchKeys(b.spin);
    // Each button sets the spin box, selects its text and focuses it.
    auto panel = [this, spin = b.spin](const QString& name, const QString& text, int value) {
        auto* frame = new QFrame(this);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* button = new QPushButton(text, frame);
        button->setObjectName(name + "_button");
        button->setAutoDefault(false);
        layout->addWidget(button);
        // The click comes after MakeBoundSpin has returned, so the pointer and the number are
        // captured by value.
        connect(button, &QPushButton::clicked, this, [spin, value] {
            spin->setValue(value);
            spin->selectAll();
            spin->setFocus();
        });
        return frame;
    };
    b.maxPanel = panel("Panel1", "Valeur maximale", maximum);
    b.minPanel = panel("Panel2", "Valeur minimale", minimum);
    // The grid is created without a parent; the caller must add it to the dialog's layout.
    b.grid = new QGridLayout;
    b.grid->addWidget(b.label, 0, 0);
    b.grid->addWidget(b.spin, 0, 1);
    b.grid->addWidget(b.maxPanel, 1, 0);
    b.grid->addWidget(b.minPanel, 1, 1);
    return b;
}

void OptionDialog::FixSize() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole title, as the window manager draws it.
    QFont title = font();
    title.setBold(true);
    layout()->setContentsMargins(12, 12, 12, 12);
    // The spacer has no height and only forces a minimum width: a title 200 pixels wide keeps the
    // content at least 340 pixels wide.
    layout()->addItem(new QSpacerItem(QFontMetrics(title).horizontalAdvance(windowTitle()) + 140, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed));
}
