// The pictures of the Editor's glyph buttons, drawn at run time so that they
// look the same on every desktop.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvane {

enum class Glyph {
    New,
    Open,
    Save,
    Print,
    Copy,
    Paste,
    Cut,
    Undo,
    PenColour,
    Background,
    FontSize,
    // The go-to-line dialog, and the button that starts the editor.
    FirstLine,
    LastLine,
    Start,
    Help,
    Quit,
    // The simulation window.
    Restart,
    Step,
    ExitLoop,
    ExitModule,
    Stop,
    // The data and results window.
    Switch
};

QIcon GlyphIcon(Glyph glyph);
// The gutter mark of bookmark n (0 to 9).
QPixmap BookmarkPixmap(int n);

} // namespace orvane
