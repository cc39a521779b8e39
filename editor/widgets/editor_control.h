// What every editor control of the Editor's windows shares: its font, its
// set-up, reading its lines and selecting one of them.
#pragma once

#include <QFont>
#include <QStringList>

class QObject;
class QsciScintilla;

// The fixed-pitch font of the editor controls.
QFont EditorFont(int pointSize);

// What every editor control shares: a horizontal scroll bar that follows the
// longest line shown, a context menu of the window's own, and the window
// watching its keys and mouse.
void PrepareEditorControl(QsciScintilla* editor, QObject* window);

// The lines of an editor control, as they are saved.
QStringList EditorLines(const QsciScintilla* editor);

// Selects line n (1-based) of the editor, from its first character through
// its last, and focuses the editor; a number outside its lines selects nothing.
void SelectLine(QsciScintilla* editor, int n);
