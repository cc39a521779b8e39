/*
 * Prints a heading and lines of text at fixed positions, one row every 120 printer pixels.
 * PrintWithDialog prepares an A4 printer, lets the user choose through the dialogs, and hands the
 * result to PrintLines, which does the painting and breaks the pages.
 */
#include "printing.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "services/dialogs.h"

bool PrintLines(QPrinter& printer, const QString& jobTitle, const QFont& font, const QColor& colour,
                const QString& heading, const QStringList& lines) {
    // The geometry counts in printer pixels at 600 dots per inch.
    printer.setResolution(600);
    printer.setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics = painter.fontMetrics();
    const int ascent = metrics.ascent();
    // The top offset depends on the font: a height of 100 gives 120 * 4 = 480. The heading's
    // baseline is then at 600 + ascent and the first line, on row 3, at 720 + ascent.
    const int offset = static_cast<int>(std::lround(std::abs(metrics.height()) * 1.2)) * 4;
    painter.drawText(150, offset + 120 + ascent, heading);
    int row = 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ++row;
        painter.drawText(150, row * 120 + offset - 120 + ascent, lines[i]);
        // A new page only when a line is still to come: 48 lines fit on one.
        if (i != 0 && i % 47 == 0 && i + 1 < lines.size()) {
            printer.newPage();
            row = 0;
        }
    }
    return painter.end();
}

bool PrintWithDialog(orvane::Dialogs& dialogs, QWidget* parent, const QString& jobTitle,
                     const QFont& font, const QColor& colour, const QString& heading,
                     const QStringList& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // Refusal here returns without a message; the error below is only for a print that was
    // accepted and then failed.
    if (!dialogs.Print(parent, printer)) return false;
    if (PrintLines(printer, jobTitle, font, colour, heading, lines)) return true;
    dialogs.Error(parent, "L'impression n'a pas pu commencer.");
    return false;
}
