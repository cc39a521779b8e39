// Pieces that the Editor's small dialogs and presentation windows share.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace orvane {

// A small modal dialog of fixed size: its name and title, a close button and
// nothing to enlarge.
void SetUpSmallDialog(QDialog& dialog, const QString& name, const QString& title);

// A named label above a named edit box, at a row of the layout and the one
// below it; the label's shortcut focuses the box.
QLineEdit* LabelledEdit(QWidget* parent, QGridLayout* layout, int row, QLabel*& label,
                        const QString& labelName, const QString& caption, const QString& editName);

// Buttons side by side at the right.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// The pane shows these lines, each centred.
void SetCentredLines(QTextEdit* pane, const QStringList& lines);

} // namespace orvane
