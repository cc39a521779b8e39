// Printing lines of text under a heading, as every window of the Editor
// prints.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

class QPrinter;
class QWidget;

namespace orvane {
class Dialogs;
}

// Prints lines under a heading: the heading and 48 lines on the first page,
// 47 lines on each later page. Returns false when the printer cannot start.
bool PrintLines(QPrinter& printer, const QString& jobTitle, const QFont& font, const QColor& colour,
                const QString& heading, const QStringList& lines);

// Asks for a printer (A4 by default) through the dialogs, then prints with
// PrintLines; a printer that cannot start is reported. False when nothing was
// printed.
bool PrintWithDialog(orvane::Dialogs& dialogs, QWidget* parent, const QString& jobTitle,
                     const QFont& font, const QColor& colour, const QString& heading,
                     const QStringList& lines);
