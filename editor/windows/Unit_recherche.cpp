/*
 * Collects a search text and records in SearchCancelled whether the search was given up. Keys
 * pressed in the edit box pass through eventFilter, Escape elsewhere through keyPressEvent, and
 * both end in Edit_rechercheKeyDown. Callers need the flag, not just the dialog result, because
 * "Fermer" and Escape both give Rejected. Showing the dialog does not reset the flag.
 */
#include "Unit_recherche.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/dialog_parts.h"

TForm_recherche::TForm_recherche(QWidget* parent) : QDialog(parent) {
    orvane::SetUpSmallDialog(*this, "Form_recherche", "Recherche de textes");
    auto* layout = new QGridLayout(this);
    Edit_recherche = orvane::LabelledEdit(this, layout, 0, Label1, "Label1", "Text à rechercher",
                                          "Edit_recherche");
    Button1 = new QPushButton("Ok", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Fermer", this);
    Button2->setObjectName("Button2");
    layout->addLayout(orvane::ButtonRow({Button1, Button2}), 2, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TForm_recherche::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm_recherche::Button2Click);
    Edit_recherche->installEventFilter(this);
}

QString TForm_recherche::Pattern() const {
    return Edit_recherche->text();
}

void TForm_recherche::Edit_rechercheKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        SearchCancelled = false;
        accept();
    } else if (key == Qt::Key_Escape) {
        SearchCancelled = true;
        reject();
    }
}

void TForm_recherche::Button1Click() {
    SearchCancelled = false;
    accept();
}

// Closes the dialog; the search still runs on the text it holds.
void TForm_recherche::Button2Click() {
    done(QDialog::Rejected);
}

bool TForm_recherche::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit_recherche && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)) {
            Edit_rechercheKeyDown(key->key());
            // The key stops here; passed on, Enter could also press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape anywhere in the dialog abandons the search, as in the edit box.
void TForm_recherche::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling of Escape would reject without setting SearchCancelled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Edit_rechercheKeyDown(Qt::Key_Escape);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_recherche::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Edit_recherche->setFocus();
    // With the previous text selected, typing replaces it and Enter searches for it again.
    Edit_recherche->selectAll();
}
