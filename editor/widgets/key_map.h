// The keys of the editor controls. A control keeps caret movement and
// selection, the clipboard, undo and redo, word and line deletion, block
// indent and unindent, and Insert; every other command of the control has no
// key, and a key that one of the window's own actions uses (a menu shortcut)
// is left to that action.
#pragma once

#include <Qsci/qscicommand.h>

#include <QList>

class QsciScintilla;
class QWidget;

struct EditorKey {
    QsciCommand::Command command;
    int key;          // Qt key plus modifiers, 0 for none
    int alternateKey; // 0 for none
};

// Every command that keeps a key, with its keys.
const QList<EditorKey>& EditorKeyMap();

// Gives the control exactly the keys of EditorKeyMap(), minus the shortcuts of
// the actions that belong to window (call it once the window's actions exist).
void ApplyEditorKeyMap(QsciScintilla* editor, const QWidget* window);
