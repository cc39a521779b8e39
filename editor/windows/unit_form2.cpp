/*
 * Shows five centred lines about the product in a disabled text box of fixed size. Escape is
 * caught by two routes, keyPressEvent for the dialog and the event filter for Memo1, and both end
 * in reject().
 */
#include "unit_form2.h"

#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "product_texts.h"
#include "widgets/dialog_parts.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    orvane::SetUpSmallDialog(*this, "Form2", "A Propos");
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    orvane::SetCentredLines(Memo1, {product::kName, "", product::kPlatform, "", product::kTeam});
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Disabled, but as readable as plain text.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x10, 0x2a, 0x80));
    // The disabled background takes the window's colour, so the box blends into the dialog.
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    Memo1->setPalette(palette);
    QFont font = Memo1->font();
    font.setPointSize(font.pointSize() + 2);
    Memo1->setFont(font);
    Memo1->setEnabled(false);
    Memo1->installEventFilter(this);
    layout->addWidget(Memo1);
    // Both scroll bars are off, so the height must hold all five lines: with a line spacing of 20
    // it is 148 pixels.
    setFixedSize(380, Memo1->fontMetrics().lineSpacing() * 5 + 48);
}

void TForm2::FormKeyDown(int key) {
    if (key == Qt::Key_Escape) reject();
}

void TForm2::Memo1KeyDown(int key) {
    if (key == Qt::Key_Escape) reject();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the base class from handling the same Escape again.
        FormKeyDown(event->key());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    // The key is looked at but not swallowed; the base class decides what happens next.
    if (watched == Memo1 && event->type() == QEvent::KeyPress)
        Memo1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
