/*
 * Holds the fixed table of editor commands with their keys and binds it to a QScintilla control.
 * Binding runs in a set order: the single-key shortcuts of the window's actions are gathered, the
 * control's keys are cleared, then each command found in the table receives those of its keys that
 * the window does not use. A command absent from the table ends up without a key. Keys are handled
 * as one int, Qt key plus modifiers, with 0 for none, so that table entries and action shortcuts
 * can be compared directly.
 */
#include "key_map.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace {

using C = QsciCommand;
// Plain ints, so that an entry such as Ctrl | Qt::Key_A is itself an int: 0x04000000 | 0x41 gives
// 0x04000041, the value toCombined() yields for the same shortcut.
constexpr int Ctrl = Qt::CTRL;
constexpr int Shift = Qt::SHIFT;
constexpr int Alt = Qt::ALT;

// The window an action belongs to: its nearest window ancestor, a menu
// counting as part of the window that owns it.
const QWidget* OwningWindow(const QAction* action) {
    // A QMenu is itself a window in Qt's sense; without the exclusion the walk would stop at the
    // menu, and an action parented to it would not match the main window.
    for (const QObject* o = action->parent(); o; o = o->parent())
        if (auto* widget = qobject_cast<const QWidget*>(o);
            widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return widget;
    return nullptr;
}

} // namespace

const QList<EditorKey>& EditorKeyMap() {
    static const QList<EditorKey> map = {
        // Caret movement and selection.
        {C::LineDown, Qt::Key_Down, 0},
        {C::LineDownExtend, Shift | Qt::Key_Down, 0},
        {C::LineDownRectExtend, Alt | Shift | Qt::Key_Down, 0},
        {C::LineScrollDown, Ctrl | Qt::Key_Down, 0},
        {C::LineUp, Qt::Key_Up, 0},
        {C::LineUpExtend, Shift | Qt::Key_Up, 0},
        {C::LineUpRectExtend, Alt | Shift | Qt::Key_Up, 0},
        {C::LineScrollUp, Ctrl | Qt::Key_Up, 0},
        {C::ParaDown, Ctrl | Qt::Key_BracketRight, 0},
        {C::ParaDownExtend, Ctrl | Shift | Qt::Key_BracketRight, 0},
        {C::ParaUp, Ctrl | Qt::Key_BracketLeft, 0},
        {C::ParaUpExtend, Ctrl | Shift | Qt::Key_BracketLeft, 0},
        {C::CharLeft, Qt::Key_Left, 0},
        {C::CharLeftExtend, Shift | Qt::Key_Left, 0},
        {C::CharLeftRectExtend, Alt | Shift | Qt::Key_Left, 0},
        {C::CharRight, Qt::Key_Right, 0},
        {C::CharRightExtend, Shift | Qt::Key_Right, 0},
        {C::CharRightRectExtend, Alt | Shift | Qt::Key_Right, 0},
        {C::WordLeft, Ctrl | Qt::Key_Left, 0},
        {C::WordLeftExtend, Ctrl | Shift | Qt::Key_Left, 0},
        {C::WordRight, Ctrl | Qt::Key_Right, 0},
        {C::WordRightExtend, Ctrl | Shift | Qt::Key_Right, 0},
        {C::WordPartLeft, Ctrl | Qt::Key_Slash, 0},
        {C::WordPartLeftExtend, Ctrl | Shift | Qt::Key_Slash, 0},
        {C::WordPartRight, Ctrl | Qt::Key_Backslash, 0},
        {C::WordPartRightExtend, Ctrl | Shift | Qt::Key_Backslash, 0},
        {C::HomeDisplay, Alt | Qt::Key_Home, 0},
        {C::VCHome, Qt::Key_Home, 0},
        {C::VCHomeExtend, Shift | Qt::Key_Home, 0},
        {C::VCHomeRectExtend, Alt | Shift | Qt::Key_Home, 0},
        {C::LineEnd, Qt::Key_End, 0},
        {C::LineEndExtend, Shift | Qt::Key_End, 0},
        {C::LineEndRectExtend, Alt | Shift | Qt::Key_End, 0},
        {C::LineEndDisplay, Alt | Qt::Key_End, 0},
        {C::DocumentStart, Ctrl | Qt::Key_Home, 0},
        {C::DocumentStartExtend, Ctrl | Shift | Qt::Key_Home, 0},
        {C::DocumentEnd, Ctrl | Qt::Key_End, 0},
        {C::DocumentEndExtend, Ctrl | Shift | Qt::Key_End, 0},
        {C::PageUp, Qt::Key_PageUp, 0},
        {C::PageUpExtend, Shift | Qt::Key_PageUp, 0},
        {C::PageUpRectExtend, Alt | Shift | Qt::Key_PageUp, 0},
        {C::PageDown, Qt::Key_PageDown, 0},
        {C::PageDownExtend, Shift | Qt::Key_PageDown, 0},
        {C::PageDownRectExtend, Alt | Shift | Qt::Key_PageDown, 0},
        {C::SelectAll, Ctrl | Qt::Key_A, 0},
        {C::Cancel, Qt::Key_Escape, 0},
        // Clipboard.
        {C::SelectionCut, Ctrl | Qt::Key_X, Shift | Qt::Key_Delete},
        {C::SelectionCopy, Ctrl | Qt::Key_C, Ctrl | Qt::Key_Insert},
        {C::Paste, Ctrl | Qt::Key_V, Shift | Qt::Key_Insert},
        // Undo and redo.
        {C::Undo, Ctrl | Qt::Key_Z, Alt | Qt::Key_Backspace},
        {C::Redo, Ctrl | Shift | Qt::Key_Z, Ctrl | Qt::Key_Y},
        // Typing, and deleting characters, words and lines.
        {C::Delete, Qt::Key_Delete, 0},
        {C::DeleteBack, Qt::Key_Backspace, Shift | Qt::Key_Backspace},
        {C::DeleteWordLeft, Ctrl | Qt::Key_Backspace, 0},
        {C::DeleteWordRight, Ctrl | Qt::Key_Delete, 0},
        {C::DeleteLineLeft, Ctrl | Shift | Qt::Key_Backspace, 0},
        {C::DeleteLineRight, Ctrl | Shift | Qt::Key_Delete, 0},
        {C::LineDelete, Ctrl | Shift | Qt::Key_L, 0},
        {C::Newline, Qt::Key_Return, Shift | Qt::Key_Return},
        // Block indent and unindent (Ctrl+Shift+I and Ctrl+Shift+U too, in
        // the main window), and Insert.
        {C::Tab, Qt::Key_Tab, 0},
        {C::Backtab, Shift | Qt::Key_Tab, 0},
        {C::EditToggleOvertype, Qt::Key_Insert, 0},
    };
    return map;
}

void ApplyEditorKeyMap(QsciScintilla* editor, const QWidget* window) {
    QSet<int> taken;
    // findChildren also descends into child dialogs, whose actions belong to another window;
    // OwningWindow filters them out. Chords of several keys are skipped, since a table entry is a
    // single key. With a null window the set stays empty and the table is applied whole.
    if (window)
        for (const QAction* action : window->findChildren<QAction*>())
            if (OwningWindow(action) == window)
                for (const QKeySequence& sequence : action->shortcuts())
                    if (sequence.count() == 1) taken.insert(sequence[0].toCombined());
    auto free = [&taken](int key) { return taken.contains(key) ? 0 : key; };
    // Every key is cleared first, the control's own defaults included, so that
    // a key moving from one command to another is never bound twice.
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALLCMDKEYS);
    const QList<QsciCommand*> commands = editor->standardCommands()->commands();
    // The command objects record their own keys, so they are cleared too. The pass is finished
    // before the first assignment: clearing and setting in one loop could let a later command,
    // giving up its old key, wipe that key from an earlier command that had just received it.
    for (QsciCommand* command : commands) {
        command->setKey(0);
        command->setAlternateKey(0);
    }
    for (QsciCommand* command : commands)
        for (const EditorKey& kept : EditorKeyMap())
            if (kept.command == command->command()) {
                int key = free(kept.key), alternate = free(kept.alternateKey);
                // A lone surviving alternate becomes the main key. If the window uses Ctrl+Z, Undo
                // goes from 0 and Alt+Backspace to Alt+Backspace and 0; if both are taken, both
                // stay 0.
                if (!key) std::swap(key, alternate);
                command->setKey(key);
                command->setAlternateKey(alternate);
            }
}
