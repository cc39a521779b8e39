/*
 * Converts stored colour numbers to QColor and back. On the way in the top bit chooses between the
 * palette and three packed channels; on the way out the channels are simply packed, so a system
 * colour comes back as a plain one.
 */
#include "colours.h"

#include <QApplication>
#include <QPalette>

namespace orvane {

QColor ColourFromValue(int value) {
    // System codes are negative as int, so the tests and shifts work on the unsigned value.
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u) {
        // A system colour: its index in the low byte.
        const QPalette palette = QApplication::palette();
        switch (v & 0xFFu) {
        case 4:
            return QApplication::palette("QMenu").color(QPalette::Window); // menu
        case 5:
            return palette.color(QPalette::Base); // window
        case 8:
            return palette.color(QPalette::Text); // window text
        case 7:
            return palette.color(QPalette::WindowText); // menu text
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(v & 0xFFu, (v >> 8) & 0xFFu, (v >> 16) & 0xFFu);
}

// Alpha is dropped.
int ValueFromColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace orvane
