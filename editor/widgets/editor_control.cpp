/*
 * Sets up the Scintilla controls and reads or selects their lines. Scintilla counts lines from 0
 * and callers from 1, so SelectLine converts.
 */
#include "editor_control.h"

#include <Qsci/qsciscintilla.h>

QFont EditorFont(int pointSize) {
    QFont font;
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize > 0 ? pointSize : 10);
    return font;
}

void PrepareEditorControl(QsciScintilla* editor, QObject* window) {
    // Tracking only widens the scroll width, so it starts at 1.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    editor->installEventFilter(window);
    // Mouse events arrive at the viewport, keys at the editor itself.
    editor->viewport()->installEventFilter(window);
}

QStringList EditorLines(const QsciScintilla* editor) {
    QString text = editor->text();
    text.replace("\r\n", "\n");
    // Splitting an empty text would give one empty line, not none.
    if (text.isEmpty()) return {};
    // Only one newline goes: "A\n\n" gives "A" and "".
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

void SelectLine(QsciScintilla* editor, int n) {
    if (!editor) return;
    if (n >= 1 && n <= editor->lines()) {
        QString line = editor->text(n - 1);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        editor->setSelection(n - 1, 0, n - 1, static_cast<int>(line.size()));
        editor->ensureLineVisible(n - 1);
    }
    editor->setFocus();
}
