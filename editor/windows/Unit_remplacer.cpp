/*
 * Collects a search text, its replacement and the replace-all choice, which the accessors read
 * straight from the widgets, even after closing. Enter goes from the first box to the second and
 * accepts there. Escape sets ReplaceCancelled; this class does not set it back to false, so a
 * caller reusing the dialog has to clear it.
 */
#include "Unit_remplacer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/dialog_parts.h"

TForm_remplacer::TForm_remplacer(QWidget* parent) : QDialog(parent) {
    orvane::SetUpSmallDialog(*this, "Form_remplacer", "Remplacement de textes");
    auto* layout = new QGridLayout(this);
    Edit_recherche = orvane::LabelledEdit(this, layout, 0, Label1, "Label1", "Text à rechercher",
                                          "Edit_recherche");
    Edit_Remplacer = orvane::LabelledEdit(this, layout, 2, Label2, "Label2", "Text à remplacer",
                                          "Edit_Remplacer");
    CheckBox1 = new QCheckBox("Remplacer toutes les occurrences", this);
    CheckBox1->setObjectName("CheckBox1");
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Fermer", this);
    Button2->setObjectName("Button2");
    layout->addWidget(CheckBox1, 4, 0);
    layout->addLayout(orvane::ButtonRow({Button1, Button2}), 5, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TForm_remplacer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm_remplacer::Button2Click);
    Edit_recherche->installEventFilter(this);
    Edit_Remplacer->installEventFilter(this);
}

QString TForm_remplacer::Pattern() const {
    return Edit_recherche->text();
}

QString TForm_remplacer::Replacement() const {
    return Edit_Remplacer->text();
}

bool TForm_remplacer::ReplaceAll() const {
    return CheckBox1->isChecked();
}

void TForm_remplacer::Edit_RemplacerKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) accept();
}

bool TForm_remplacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit_Remplacer)
                Edit_RemplacerKeyDown(key);
            else if (watched == Edit_recherche)
                Edit_Remplacer->setFocus(); // on to the replacement
            // Enter is consumed in both boxes. Passed on from the first, it could press a default
            // button and close the dialog before the replacement was typed.
            return true;
        }
    }
    // Escape is not caught here: the line edit leaves it unused, and it travels up to
    // keyPressEvent.
    return QDialog::eventFilter(watched, event);
}

void TForm_remplacer::Button1Click() {
    accept();
}

void TForm_remplacer::Button2Click() {
    // Gives the same result as Escape, so only ReplaceCancelled tells the two apart.
    done(QDialog::Rejected);
}

void TForm_remplacer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Set before reject(), so code reacting to the dialog's signals already sees it.
        ReplaceCancelled = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_remplacer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the search text is selected; the replacement and the check box keep their last values.
    Edit_recherche->setFocus();
    Edit_recherche->selectAll();
}
