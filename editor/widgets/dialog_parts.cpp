/*
 * Builds common parts of small dialogs from plain Qt widgets and layouts. The functions keep no
 * state; what they create belongs to the parent or layout it is put in.
 */
#include "dialog_parts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace orvane {

void SetUpSmallDialog(QDialog& dialog, const QString& name, const QString& title) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    // CustomizeWindowHint turns off the default title bar buttons, so only those listed appear.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setModal(true);
}

QLineEdit* LabelledEdit(QWidget* parent, QGridLayout* layout, int row, QLabel*& label,
                        const QString& labelName, const QString& caption, const QString& editName) {
    label = new QLabel(caption, parent);
    label->setObjectName(labelName);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(editName);
    edit->setMinimumWidth(320);
    label->setBuddy(edit);
    layout->addWidget(label, row, 0);
    // Each call takes two rows, so a call at row 0 must be followed by one at row 2.
    layout->addWidget(edit, row + 1, 0);
    return edit;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
    // The row has no parent yet; the caller must add it to a layout.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

void SetCentredLines(QTextEdit* pane, const QStringList& lines) {
    pane->setPlainText(lines.join('\n'));
    QTextCursor all(pane->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    // Merging changes only the alignment.
    all.mergeBlockFormat(centred);
}

} // namespace orvane
