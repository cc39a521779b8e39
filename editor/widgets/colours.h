// The colours that the options file stores as numbers.
#pragma once

#include <QColor>

namespace orvane {

// The colour a value of the options file stands for: 0x00BBGGRR, or a
// system-colour code (0x80000000 plus an index) taken from the palette.
QColor ColourFromValue(int value);
// The value of a plain colour (0x00BBGGRR).
int ValueFromColour(const QColor& colour);

} // namespace orvane
