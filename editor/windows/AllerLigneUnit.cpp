/*
 * Asks for a line number between 1 and the document's line count and closes with accept or reject;
 * the dialog itself moves nothing, and the caller reads the choice through Line(). The caller
 * gives the count first with SetLineCount, which only stores it: FormActivate, run from each show
 * event, carries it to the label and the spin box. Return, Enter and Escape typed in the spin box
 * are caught by the event filter, so they are handled there.
 */
#include "AllerLigneUnit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "widgets/dialog_parts.h"
#include "widgets/icons.h"

TAllerLigneDlg::TAllerLigneDlg(QWidget* parent) : QDialog(parent) {
    orvane::SetUpSmallDialog(*this, "AllerLigneDlg", " Aller à la ligne");

    auto* layout = new QGridLayout(this);
    Label1 = new QLabel("&Aller à la ligne numéro :", this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    // The range stays 1 to 1 until the first showing, when FormActivate raises the maximum to the
    // stored count.
    SpinEdit1->setRange(1, 1);
    SpinEdit1->setMinimumWidth(180);
    SpinEdit1->installEventFilter(this);
    Label1->setBuddy(SpinEdit1);

    auto small = [this](const QString& name, orvane::Glyph glyph, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setIcon(orvane::GlyphIcon(glyph));
        b->setIconSize(QSize(18, 18));
        b->setToolTip(hint);
        return b;
    };
    SpeedButton2 = small("SpeedButton2", orvane::Glyph::FirstLine, "Première ligne");
    SpeedButton1 = small("SpeedButton1", orvane::Glyph::LastLine, "Dernière ligne");

    Label2 = new QLabel("Nombre total de lignes = ", this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel("1", this);
    Label3->setObjectName("Label3");

    Button1 = new QPushButton("&Ok", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton("&Annuler", this);
    Button2->setObjectName("Button2");

    auto* number = new QHBoxLayout;
    number->addWidget(SpinEdit1, 1);
    number->addWidget(SpeedButton2);
    number->addWidget(SpeedButton1);
    auto* total = new QHBoxLayout;
    total->addWidget(Label2);
    total->addWidget(Label3);
    total->addStretch(1);
    layout->addWidget(Label1, 0, 0);
    layout->addLayout(number, 1, 0);
    layout->addLayout(total, 2, 0);
    layout->addLayout(orvane::ButtonRow({Button1, Button2}), 3, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TAllerLigneDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAllerLigneDlg::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAllerLigneDlg::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAllerLigneDlg::SpeedButton2Click);
}

void TAllerLigneDlg::SetLineCount(int count) {
    // An empty document still counts as one line, so the spin box's maximum can't fall below its
    // minimum of 1.
    lineCount_ = count < 1 ? 1 : count;
}

int TAllerLigneDlg::Line() const {
    return SpinEdit1->value();
}

void TAllerLigneDlg::FormActivate() {
    Label3->setText(QString::number(lineCount_));
    // Qt pulls the value down to a lowered maximum: 50 left from the last showing becomes 20 in a
    // 20-line document. A value still in range is kept.
    SpinEdit1->setMaximum(lineCount_);
    SelectNumber();
}

void TAllerLigneDlg::SelectNumber() {
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
}

void TAllerLigneDlg::Button1Click() {
    accept();
}

void TAllerLigneDlg::Button2Click() {
    reject();
}

void TAllerLigneDlg::SpinEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The numeric pad's Enter carries KeypadModifier, so that flag is masked out before the test;
    // with Ctrl, Shift or Alt held, Return and Enter do nothing here.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Button1->setFocus();
        accept();
    } else if (key == Qt::Key_Escape) {
        reject();
    }
}

void TAllerLigneDlg::SpeedButton1Click() {
    // The label holds the count as of the last showing, the same number as the spin box's maximum.
    SpinEdit1->setValue(Label3->text().toInt());
    SelectNumber();
}

void TAllerLigneDlg::SpeedButton2Click() {
    SpinEdit1->setValue(1);
    SelectNumber();
}

void TAllerLigneDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TAllerLigneDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SpinEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape) {
            // The number typed counts, even before the spin box took it.
            SpinEdit1->interpretText();
            SpinEdit1KeyDown(key->key(), key->modifiers());
            // Stops the key here, so neither the spin box nor the dialog's own Return and Escape
            // handling acts on it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
