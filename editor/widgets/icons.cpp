/*
 * Draws the toolbar icons and the numbered bookmark markers in code, so no image files are needed.
 * Both functions fill a transparent pixmap with a painter of their own, so no pen or brush passes
 * from one picture to the next. Shapes are painted in order, later ones covering earlier ones,
 * which is how sheets and boxes overlap.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {

// Coordinates are on a 24 by 24 grid with y growing downwards. Each case sets its own brush and,
// where the common dark pen does not suit, its own pen. A value without a case gives an empty,
// transparent icon.
QIcon GlyphIcon(Glyph glyph) {
    QPixmap pixmap(24, 24);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(0x30, 0x30, 0x30), 1.5);
    p.setPen(ink);
    // Draws a sheet with its top right corner cut off by 5 units, so the rectangle must be wider
    // and higher than that. For the New icon the cut runs from (14, 2) to (19, 7).
    auto page = [&p](QRectF r, QColor fill) {
        QPainterPath path;
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() - 5, r.top());
        path.lineTo(r.right(), r.top() + 5);
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        p.setBrush(fill);
        p.drawPath(path);
    };
    switch (glyph) {
    case Glyph::New:
        page(QRectF(5, 2, 14, 19), Qt::white);
        break;
    case Glyph::Open:
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawRect(QRectF(2, 7, 19, 13));
        p.setBrush(QColor(0xf8, 0xd8, 0x70));
        p.drawRect(QRectF(2, 4, 8, 3));
        break;
    case Glyph::Save:
        p.setBrush(QColor(0x40, 0x60, 0xb0));
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 14, 12, 7));
        break;
    case Glyph::Print:
        p.setBrush(Qt::white);
        // The order matters: the grey body covers the foot of the upper sheet, and the lower sheet
        // is then laid over the body.
        p.drawRect(QRectF(7, 2, 10, 8));
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
        break;
    case Glyph::Copy:
        page(QRectF(3, 2, 11, 14), Qt::white);
        // Drawn second so that it hides part of the first sheet.
        page(QRectF(9, 8, 11, 14), QColor(0xe8, 0xf0, 0xff));
        break;
    case Glyph::Paste:
        p.setBrush(QColor(0xc0, 0x90, 0x50));
        p.drawRoundedRect(QRectF(3, 4, 15, 18), 2, 2);
        p.setBrush(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(QRectF(7, 2, 7, 4));
        page(QRectF(10, 9, 11, 13), Qt::white);
        break;
    case Glyph::Cut:
        // Without a brush the two rings stay hollow.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 15, 6, 6));
        p.drawEllipse(QRectF(15, 15, 6, 6));
        // The blades mirror each other about x = 12, where they cross.
        p.drawLine(QPointF(8, 16), QPointF(17, 2));
        p.drawLine(QPointF(16, 16), QPointF(7, 2));
        break;
    // The braces are needed wherever a case declares a variable, since a jump to a later label may
    // not pass its initialisation.
    case Glyph::Undo: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 2.2));
        // Qt takes angles in sixteenths of a degree, with negative spans running clockwise. The
        // arc starts at the top, at 90 degrees, and turns 220 degrees over the right side to the
        // lower left.
        p.drawArc(QRectF(5, 6, 15, 13), 90 * 16, -220 * 16);
        QPainterPath head;
        // The head points left from the top of the arc, where the arc begins.
        head.moveTo(3, 8);
        head.lineTo(11, 3);
        head.lineTo(11, 12);
        head.closeSubpath();
        p.setBrush(QColor(0x20, 0x50, 0xa0));
        p.drawPath(head);
        break;
    }
    case Glyph::PenColour: {
        QFont f;
        f.setBold(true);
        f.setPixelSize(16);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 24, 18), Qt::AlignCenter, "A");
        // The bar under the letter has no outline; the pen goes only after the letter is drawn, as
        // text needs it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x20, 0x20));
        p.drawRect(QRectF(3, 18, 18, 4));
        break;
    }
    case Glyph::Background:
        p.setBrush(QColor(0xd7, 0xe8, 0xfd));
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        // Gives four lines, at y = 8, 11, 14 and 17.
        for (int y = 8; y <= 17; y += 3)
            p.drawLine(QPointF(6, y), QPointF(18, y));
        break;
    case Glyph::FontSize: {
        QFont f;
        f.setBold(true);
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRectF(0, 2, 15, 20), Qt::AlignCenter, "A");
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRectF(13, 8, 11, 14), Qt::AlignCenter, "a");
        break;
    }
    case Glyph::FirstLine:
    case Glyph::LastLine: {
        // An arrow towards a bar: the first line above, the last below.
        const bool first = glyph == Glyph::FirstLine;
        const QColor blue(0x20, 0x50, 0xa0);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRect(QRectF(4, first ? 3 : 18, 16, 3));
        QPainterPath arrow;
        // For the first line the tip at 8 lies above the base at 15, just under the bar that ends
        // at 6. For the last line the tip at 16 lies below the base at 9, just over the bar that
        // starts at 18.
        const qreal tip = first ? 8 : 16, base = first ? 15 : 9;
        arrow.moveTo(12, tip);
        arrow.lineTo(5, base);
        arrow.lineTo(19, base);
        arrow.closeSubpath();
        p.drawPath(arrow);
        // The shaft carries on from the base, away from the bar: 15 to 21 for the first line, 3 to
        // 9 for the last.
        p.drawRect(QRectF(9.5, first ? 15 : 3, 5, 6));
        break;
    }
    case Glyph::Start: {
        QPainterPath play;
        play.moveTo(6, 3);
        play.lineTo(20, 12);
        play.lineTo(6, 21);
        play.closeSubpath();
        p.setPen(QPen(QColor(0x10, 0x60, 0x20), 1.2));
        p.setBrush(QColor(0x30, 0xa0, 0x40));
        p.drawPath(play);
        break;
    }
    case Glyph::Help: {
        p.setBrush(QColor(0x20, 0x60, 0xc0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QFont f;
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        // Text is drawn with the pen, which was switched off for the disc, so it must be set
        // again.
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, "?");
        break;
    }
    case Glyph::Quit:
        p.setPen(QPen(QColor(0xb0, 0x20, 0x20), 3));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case Glyph::Restart: {
        // A bar, then a triangle: start from the beginning.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x80, 0x30));
        p.drawRect(QRectF(4, 4, 3, 16));
        QPainterPath play;
        play.moveTo(9, 4);
        play.lineTo(21, 12);
        play.lineTo(9, 20);
        play.closeSubpath();
        p.drawPath(play);
        break;
    }
    case Glyph::Step: {
        // A triangle, then a bar: one step.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x50, 0xa0));
        QPainterPath play;
        play.moveTo(4, 4);
        play.lineTo(15, 12);
        play.lineTo(4, 20);
        play.closeSubpath();
        p.drawPath(play);
        p.drawRect(QRectF(17, 4, 3, 16));
        break;
    }
    case Glyph::ExitLoop: {
        // A loop, and an arrow leaving it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 2.2));
        // Starting at 30 degrees and turning 300 leaves a gap of 60 degrees on the right. The
        // arc's centre is at y = 11, so the arrow drawn at that height leaves through the middle
        // of the gap.
        p.drawArc(QRectF(2, 5, 12, 12), 30 * 16, 300 * 16);
        p.drawLine(QPointF(12, 11), QPointF(20, 11));
        QPainterPath head;
        head.moveTo(22, 11);
        head.lineTo(17, 7);
        head.lineTo(17, 15);
        head.closeSubpath();
        p.setBrush(QColor(0x20, 0x50, 0xa0));
        p.drawPath(head);
        break;
    }
    case Glyph::ExitModule: {
        // A box, and an arrow leaving it.
        p.setBrush(QColor(0xe8, 0xf0, 0xff));
        p.drawRect(QRectF(2, 4, 12, 16));
        p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 2.2));
        // The line starts inside the box, at x = 8, and crosses its right edge at 14; it must come
        // after the box, whose fill would hide its start.
        p.drawLine(QPointF(8, 12), QPointF(19, 12));
        QPainterPath head;
        head.moveTo(22, 12);
        head.lineTo(17, 8);
        head.lineTo(17, 16);
        head.closeSubpath();
        p.setBrush(QColor(0x20, 0x50, 0xa0));
        p.drawPath(head);
        break;
    }
    case Glyph::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x20, 0x20));
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
        break;
    case Glyph::Switch: {
        // Two arrows, one each way.
        p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 2.2));
        p.drawLine(QPointF(3, 8), QPointF(17, 8));
        p.drawLine(QPointF(7, 16), QPointF(21, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x50, 0xa0));
        // The two heads are half-turn images of each other about the centre (12, 12): the tip (22,
        // 8) becomes (2, 16).
        QPainterPath right;
        right.moveTo(22, 8);
        right.lineTo(16, 4);
        right.lineTo(16, 12);
        right.closeSubpath();
        p.drawPath(right);
        QPainterPath left;
        left.moveTo(2, 16);
        left.lineTo(8, 12);
        left.lineTo(8, 20);
        left.closeSubpath();
        p.drawPath(left);
        break;
    }
    }
    // Painting ends before the pixmap is passed on, so the icon takes a finished picture.
    p.end();
    return QIcon(pixmap);
}

// Draws the number n in white on a rounded blue square of 14 pixels. n is not checked, and the
// font size is fixed, so the room suits short numbers only.
QPixmap BookmarkPixmap(int n) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x10, 0x30, 0x80));
    p.setBrush(QColor(0x30, 0x70, 0xe0));
    // The half-pixel inset keeps the one-pixel outline wholly inside the pixmap: it is centred on
    // 0.5 and 13.5 and so covers 0 to 14.
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    QFont f;
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 14, 14), Qt::AlignCenter, QString::number(n));
    // The painter must let go of the pixmap before it is returned.
    p.end();
    return pixmap;
}

} // namespace orvane
