/*
 * Paints one of two fixed drawings, chosen when the widget is created. Both are laid out in
 * absolute coordinates on a 420 x 320 canvas, and paintEvent maps that canvas onto the widget
 * before calling the drawing function, so the drawing code never deals with the real size. The
 * functions share one QPainter whose pen, brush and font carry over from call to call; each step
 * therefore sets what it needs before it draws.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kInk(0x1e, 0x2a, 0x44);
const QColor kBlue(0x2f, 0x6d, 0xb5);
const QColor kPaleBlue(0xdc, 0xe9, 0xf8);
const QColor kGreen(0x2e, 0x8b, 0x57);
const QColor kPaleGreen(0xdf, 0xf2, 0xe4);
const QColor kOrange(0xd9, 0x7a, 0x1c);
const QColor kPaleOrange(0xfc, 0xeb, 0xd5);

QFont PictureFont(qreal size, bool bold = true) {
    QFont font;
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

// Draws a line with a filled triangular head whose tip is at the end point. It leaves the painter
// without a pen and with its brush set to the colour, so the caller must set a pen again before
// drawing lines or text.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    const qreal angle = qAtan2(to.y() - from.y(), to.x() - from.x());
    QPainterPath head;
    head.moveTo(to);
    // The two back corners lie 9 units from the tip, 0.45 radians to either side of the line. For
    // an arrow pointing right the angle is 0, which puts them about 8.1 units back and 3.9 above
    // and below.
    head.lineTo(to - QPointF(qCos(angle - 0.45) * 9, qSin(angle - 0.45) * 9));
    head.lineTo(to - QPointF(qCos(angle + 0.45) * 9, qSin(angle + 0.45) * 9));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

void Caption(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
    p.setPen(colour);
    p.setFont(PictureFont(11));
    p.drawText(r, Qt::AlignCenter, text);
}

// A stack of four values, a list of three cells and a binary tree of five
// nodes, on a 420 x 320 canvas.
void DrawStructures(QPainter& p) {
    // The stack.
    const QStringList stack = {"8", "5", "2", "9"};
    p.setFont(PictureFont(12));
    for (int i = 0; i < stack.size(); ++i) {
        // Cells are 34 high at a step of 38, which leaves gaps of 4: their tops are at 110, 148,
        // 186 and 224. Cell 0 is the top of the stack and is drawn in the full colour, with the
        // arrow above pointing at it.
        const QRectF cell(30, 110 + i * 38, 70, 34);
        p.setPen(QPen(kBlue, 2));
        p.setBrush(i == 0 ? kBlue : kPaleBlue);
        p.drawRoundedRect(cell, 4, 4);
        p.setPen(i == 0 ? Qt::white : kInk);
        p.drawText(cell, Qt::AlignCenter, stack[i]);
    }
    Arrow(p, QPointF(65, 70), QPointF(65, 104), kBlue);
    Caption(p, QRectF(15, 40, 100, 24), "PILE", kBlue);

    // The list.
    const QStringList list = {"A", "B", "C"};
    for (int i = 0; i < list.size(); ++i) {
        // Each list cell is a value part 36 wide followed by a link part 22 wide. With a step of
        // 90 the cells start at 150, 240 and 330, so 32 units stay free between two of them for
        // the arrow.
        const QRectF value(150 + i * 90, 60, 36, 34);
        const QRectF link(186 + i * 90, 60, 22, 34);
        p.setPen(QPen(kGreen, 2));
        p.setBrush(kPaleGreen);
        p.drawRect(value);
        p.drawRect(link);
        p.setPen(kInk);
        p.setFont(PictureFont(12));
        p.drawText(value, Qt::AlignCenter, list[i]);
        if (i + 1 < list.size()) {
            // The arrow starts in the middle of the link and stops 2 units before the next cell:
            // for the first one, from x = 197 to 238 at y = 77.
            Arrow(p, link.center(), QPointF(150 + (i + 1) * 90 - 2, link.center().y()), kGreen);
        } else {
            p.setPen(QPen(kGreen, 2));
            // The last cell has no successor, so a slash through its link marks the end of the
            // list.
            p.drawLine(link.bottomLeft() + QPointF(4, -4), link.topRight() + QPointF(-4, 4));
        }
    }
    Caption(p, QRectF(150, 24, 240, 24), "LISTE", kGreen);

    // The binary tree.
    const QPointF nodes[] = {{280, 170}, {220, 225}, {340, 225}, {185, 285}, {255, 285}};
    const QString names[] = {"R", "G", "D", "x", "y"};
    p.setPen(QPen(kOrange, 2));
    // The pairs are indexes into nodes, parent first. The branches are drawn before the circles,
    // which then cover the line ends that run to the centres.
    for (auto [parent, child] : {std::pair{0, 1}, {0, 2}, {1, 3}, {1, 4}})
        p.drawLine(nodes[parent], nodes[child]);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(kOrange, 2));
        p.setBrush(i == 0 ? kOrange : kPaleOrange);
        p.drawEllipse(nodes[i], 19, 19);
        p.setPen(i == 0 ? Qt::white : kInk);
        p.setFont(PictureFont(12));
        p.drawText(QRectF(nodes[i] - QPointF(19, 19), QSizeF(38, 38)), Qt::AlignCenter, names[i]);
    }
    Caption(p, QRectF(320, 140, 90, 24), "ARBRE", kOrange);
}

// Euclid's algorithm as a flow chart, on a 420 x 320 canvas.
void DrawAlgorithm(QPainter& p) {
    p.setFont(PictureFont(11));
    // A figure with its text in the middle.
    auto figure = [&p](const QPainterPath& outline, const QString& text, const QColor& line,
                       const QColor& fill) {
        p.setPen(QPen(line, 2));
        p.setBrush(fill);
        p.drawPath(outline);
        p.setPen(kInk);
        // The text is centred on the bounding rectangle, which also suits the slanted box: its
        // corners span x = 135 to 285, so the text is centred on 210, the axis of the main column.
        p.drawText(outline.boundingRect(), Qt::AlignCenter, text);
    };
    auto box = [&figure](const QRectF& r, const QString& text, const QColor& line,
                         const QColor& fill, qreal radius) {
        QPainterPath outline;
        outline.addRoundedRect(r, radius, radius);
        figure(outline, text, line, fill);
    };
    auto shape = [&figure](const QPolygonF& corners, const QString& text, const QColor& line,
                           const QColor& fill) {
        QPainterPath outline;
        outline.addPolygon(corners);
        outline.closeSubpath();
        figure(outline, text, line, fill);
    };
    box(QRectF(150, 6, 120, 32), "DEBUT", kGreen, kPaleGreen, 16);
    Arrow(p, QPointF(210, 38), QPointF(210, 58), kInk);
    // Reading: a slanted box; the test: a diamond.
    shape(QPolygonF({QPointF(150, 60), QPointF(285, 60), QPointF(270, 92), QPointF(135, 92)}),
          "LIRE(A, B)", kBlue, kPaleBlue);
    Arrow(p, QPointF(210, 92), QPointF(210, 112), kInk);
    // The corners of the diamond are where the branches attach: the bottom one at (210, 178) for
    // yes, the right one at (275, 146) for no, the left one at (145, 146) for the way back. Moving
    // it means moving those lines too.
    shape(QPolygonF({QPointF(210, 114), QPointF(275, 146), QPointF(210, 178), QPointF(145, 146)}),
          "B # 0 ?", kOrange, kPaleOrange);
    // Yes: the loop body, then back to the test.
    Arrow(p, QPointF(210, 178), QPointF(210, 204), kInk);
    p.setPen(kInk);
    p.drawText(QRectF(216, 178, 50, 22), Qt::AlignLeft | Qt::AlignVCenter, "OUI");
    // With A = 12 and B = 18 the loop gives (18, 12), (12, 6), then (6, 0); B is now 0 and the
    // chart writes 6.
    box(QRectF(140, 206, 140, 62), "R := MOD(A, B)\nA := B\nB := R", kBlue, kPaleBlue, 4);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    // The way back leaves the box at half its height, 206 + 31 = 237, and climbs at x = 100, clear
    // of the figures. The arrow that follows stops 2 units short of the diamond.
    p.drawPolyline(QPolygonF({QPointF(140, 237), QPointF(100, 237), QPointF(100, 146)}));
    Arrow(p, QPointF(100, 146), QPointF(143, 146), kInk);
    // No: the result, and the end.
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(275, 146), QPointF(340, 146));
    Arrow(p, QPointF(340, 146), QPointF(340, 206), kInk);
    p.setPen(kInk);
    p.drawText(QRectF(285, 122, 50, 22), Qt::AlignCenter, "NON");
    box(QRectF(295, 208, 100, 32), "ECRIRE(A)", kBlue, kPaleBlue, 4);
    Arrow(p, QPointF(345, 240), QPointF(345, 270), kInk);
    box(QRectF(295, 272, 100, 32), "FIN", kGreen, kPaleGreen, 16);
}

} // namespace

PresentationPicture::PresentationPicture(Kind kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
    setObjectName(kind == Kind::Structures ? "Image_structures" : "Image_algorithme");
    setMinimumSize(210, 160);
    // The white background is filled over the whole widget, so the margins left around the scaled
    // drawing are white as well.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PresentationPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The drawing keeps its proportions, centred, at the largest size that fits.
    const QSizeF canvas(420, 320);
    const qreal scale = qMin(width() / canvas.width(), height() / canvas.height());
    // The shift comes before the scaling because it is counted in widget units. At 840 x 400 the
    // scale is min(2, 1.25) = 1.25, the drawing is 525 wide, and 157.5 stays free on each side
    // with nothing above or below.
    p.translate((width() - canvas.width() * scale) / 2, (height() - canvas.height() * scale) / 2);
    p.scale(scale, scale);
    if (kind_ == Kind::Structures)
        DrawStructures(p);
    else
        DrawAlgorithm(p);
}
