// The keys of the editor control: which commands keep a key, what the
// chosen editing keys do, and menu shortcuts that reach the menu.
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSignalSpy>

#include "editor_test_support.h"
#include "widgets/key_map.h"
#include "windows/Result.h"
#include "windows/Unit6.h"
#include "windows/Unitpascal.h"

using edtest::Editor;
using C = QsciCommand;

namespace {

// Commands of the control that change the text.
const QSet<C::Command> kEditing = {C::Delete,
                                   C::DeleteBack,
                                   C::DeleteBackNotLine,
                                   C::DeleteWordLeft,
                                   C::DeleteWordRight,
                                   C::DeleteWordRightEnd,
                                   C::DeleteLineLeft,
                                   C::DeleteLineRight,
                                   C::LineDelete,
                                   C::LineCut,
                                   C::LineTranspose,
                                   C::LineDuplicate,
                                   C::MoveSelectedLinesUp,
                                   C::MoveSelectedLinesDown,
                                   C::SelectionDuplicate,
                                   C::SelectionLowerCase,
                                   C::SelectionUpperCase,
                                   C::SelectionCut,
                                   C::Paste,
                                   C::Newline,
                                   C::Formfeed,
                                   C::Tab,
                                   C::Backtab,
                                   C::Undo,
                                   C::Redo,
                                   C::ReverseLines};

// Those the editor keeps: typing, deleting characters, words and lines, the
// clipboard, undo and redo, block indent and unindent.
const QSet<C::Command> kAllowedEditing = {C::Delete,
                                          C::DeleteBack,
                                          C::DeleteWordLeft,
                                          C::DeleteWordRight,
                                          C::DeleteLineLeft,
                                          C::DeleteLineRight,
                                          C::LineDelete,
                                          C::SelectionCut,
                                          C::Paste,
                                          C::Newline,
                                          C::Tab,
                                          C::Backtab,
                                          C::Undo,
                                          C::Redo};

// Commands that change neither the text nor the caret but must have no key:
// zooming changes the look behind the options' back, and the line copy is
// not an editing command of ours.
const QSet<C::Command> kNoKey = {C::ZoomIn, C::ZoomOut, C::LineCopy};

QList<QKeySequence> MenuShortcuts(QMenuBar* bar) {
    QList<QKeySequence> shortcuts;
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->shortcut().isEmpty()) shortcuts << item->shortcut();
    return shortcuts;
}

// Takes the shortcut events an action receives, so that its handler does not run.
struct ShortcutCatcher : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        ++count;
        return true;
    }
};

void Show(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class KeyMapTest : public QObject {
    Q_OBJECT
  private slots:
    // Every command with a key, in every window with an editor control: an
    // editing command must be one the editor keeps, and no key may be a
    // shortcut of the main window.
    void onlyAllowedCommandsHaveKeys() {
        Editor e;
        const QList<QKeySequence> menu = MenuShortcuts(e.form.menuBar());
        QCOMPARE(menu.size(), 14);
        for (QsciScintilla* editor : {e.form.SynEdit1, e.form.Form4->SynEdit1,
                                      e.form.Form6->SynEdit1, e.form.Form7->SynEdit1}) {
            int keyed = 0;
            for (QsciCommand* command : editor->standardCommands()->commands()) {
                for (int key : {command->key(), command->alternateKey()}) {
                    if (!key) continue;
                    ++keyed;
                    const QString what =
                        command->description() + " : " +
                        QKeySequence(QKeyCombination::fromCombined(key)).toString();
                    QVERIFY2(!kEditing.contains(command->command()) ||
                                 kAllowedEditing.contains(command->command()),
                             qPrintable(what));
                    QVERIFY2(!kNoKey.contains(command->command()), qPrintable(what));
                    if (editor == e.form.SynEdit1)
                        QVERIFY2(!menu.contains(QKeySequence(QKeyCombination::fromCombined(key))),
                                 qPrintable(what));
                }
            }
            QVERIFY(keyed > 40); // movement and selection stay
        }
        // The read-only pane has no menu of these: it keeps copy and select all.
        QsciCommandSet* set = e.form.Form4->SynEdit1->standardCommands();
        QCOMPARE(set->boundTo((Qt::CTRL | Qt::Key_C).toCombined())->command(), C::SelectionCopy);
        QCOMPARE(set->boundTo((Qt::CTRL | Qt::Key_A).toCombined())->command(), C::SelectAll);
    }

    // Every key with Ctrl, Alt or Shift, pressed on a control holding a
    // selection and an undo history, with the text a keyboard gives it (a
    // control character with Ctrl, the letter with Alt): a key that changes
    // the text either types its text or is bound to an editing command the
    // editor keeps. This also catches keys that the control handles outside
    // its command table.
    void noOtherKeyChangesTheText() {
        QsciScintilla editor;
        ApplyEditorKeyMap(&editor, nullptr);
        QGuiApplication::clipboard()->setText("presse-papier");
        QList<int> keys;
        for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
            keys << k;
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
            keys << k;
        keys << Qt::Key_Backspace << Qt::Key_Delete << Qt::Key_Insert << Qt::Key_Tab
             << Qt::Key_Return << Qt::Key_Up << Qt::Key_Down << Qt::Key_Left << Qt::Key_Right
             << Qt::Key_Home << Qt::Key_End << Qt::Key_PageUp << Qt::Key_PageDown
             << Qt::Key_BracketLeft << Qt::Key_BracketRight << Qt::Key_Slash << Qt::Key_Backslash
             << Qt::Key_Minus << Qt::Key_Plus << Qt::Key_Equal << Qt::Key_Space << Qt::Key_Comma
             << Qt::Key_Period << Qt::Key_Semicolon << Qt::Key_Escape;
        const Qt::KeyboardModifiers modifiers[] = {Qt::ControlModifier,
                                                   Qt::AltModifier,
                                                   Qt::ControlModifier | Qt::ShiftModifier,
                                                   Qt::AltModifier | Qt::ShiftModifier,
                                                   Qt::ControlModifier | Qt::AltModifier,
                                                   Qt::ShiftModifier};
        int commands = 0;
        for (Qt::KeyboardModifiers mods : modifiers)
            for (int key : keys) {
                const bool printable = key < Qt::Key_Escape;
                if (mods == Qt::ShiftModifier && printable) continue; // typing
                QString text;
                if (printable) {
                    const QChar c = QChar(key);
                    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
                    if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier))
                        text = (mods & Qt::ShiftModifier) ? c.toUpper() : c.toLower();
                    else if (letter)
                        text = QChar(key - Qt::Key_A + 1);
                }
                editor.setText("un deux\ntrois quatre\ncinq");
                editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
                editor.insertAt("X", 2, 0);
                editor.setSelection(1, 0, 1, 5);
                const QString before = editor.text();
                QString typed = before;
                typed.replace("trois", text);
                QKeyEvent press(QEvent::KeyPress, key, mods, text);
                QKeyEvent release(QEvent::KeyRelease, key, mods, text);
                QApplication::sendEvent(&editor, &press);
                QApplication::sendEvent(&editor, &release);
                if (editor.text() == before) continue;
                if (!text.isEmpty() && text[0].isPrint() && editor.text() == typed) continue;
                ++commands;
                const int combined = mods.toInt() | key;
                const QsciCommand* command = editor.standardCommands()->boundTo(combined);
                const QString what =
                    QKeySequence(QKeyCombination::fromCombined(combined)).toString() +
                    " changed « " + editor.text() + " »";
                QVERIFY2(command && kAllowedEditing.contains(command->command()), qPrintable(what));
            }
        QVERIFY(commands >= 10); // the word and line deletions, redo, cut, paste...
    }

    // The chosen editing keys, pressed in the main window.
    void editingKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word left")
            << "abc def ghi" << 0 << 7 << QKeySequence("Ctrl+Backspace") << "abc  ghi";
        QTest::newRow("word right")
            << "abc def ghi" << 0 << 4 << QKeySequence("Ctrl+Del") << "abc ghi";
        QTest::newRow("whole line")
            << "l1\nl2\nl3" << 1 << 1 << QKeySequence("Ctrl+Shift+L") << "l1\nl3";
        QTest::newRow("line start")
            << "abc def" << 0 << 4 << QKeySequence("Ctrl+Shift+Backspace") << "def";
        QTest::newRow("line end") << "abc def" << 0 << 4 << QKeySequence("Ctrl+Shift+Del")
                                  << "abc ";
        QTest::newRow("go to line key deletes nothing")
            << "l1\nl2" << 1 << 0 << QKeySequence("Ctrl+L") << "l1\nl2";
        QTest::newRow("transpose gone") << "l1\nl2" << 1 << 0 << QKeySequence("Ctrl+T") << "l1\nl2";
        QTest::newRow("duplicate gone") << "l1\nl2" << 1 << 0 << QKeySequence("Ctrl+D") << "l1\nl2";
    }
    void editingKeys() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, expected);
        Editor e;
        Show(e.form);
        e.form.SetText(text);
        e.form.SynEdit1->setCursorPosition(line, index);
        e.form.SynEdit1->setFocus();
        QTest::keySequence(e.form.SynEdit1, keys);
        QCOMPARE(e.form.SynEdit1->text(), expected);
    }

    void redoAnswersBothKeys() {
        for (const char* redo : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
            Editor e;
            Show(e.form);
            e.form.SynEdit1->setFocus();
            QTest::keyClicks(e.form.SynEdit1, "abc");
            QTest::keySequence(e.form.SynEdit1, QKeySequence("Ctrl+Z"));
            QCOMPARE(e.form.SynEdit1->text(), QString());
            QTest::keySequence(e.form.SynEdit1, QKeySequence(redo));
            QVERIFY2(e.form.SynEdit1->text() == "abc", redo);
        }
    }

    // Each shortcut of the main menu reaches its entry, even one whose window
    // does not exist yet, and the editor does nothing with it.
    void menuShortcutsReachTheMenu() {
        Editor e;
        Show(e.form);
        QGuiApplication::clipboard()->clear();
        for (QAction* menu : e.form.menuBar()->actions())
            for (QAction* item : menu->menu()->actions()) {
                if (item->shortcut().isEmpty()) continue;
                e.form.SetText("l1\nl2");
                e.form.SetModified(false);
                e.form.SynEdit1->setCursorPosition(1, 0);
                e.form.SynEdit1->setFocus();
                const bool enabled = item->isEnabled();
                item->setEnabled(true);
                QSignalSpy triggered(item, &QAction::triggered);
                QTest::keySequence(e.form.SynEdit1, item->shortcut());
                QVERIFY2(triggered.count() == 1, qPrintable(item->shortcut().toString()));
                item->setEnabled(enabled);
                if (!enabled) QCOMPARE(e.form.SynEdit1->text(), QString("l1\nl2"));
            }
        // Ctrl+L with its entry disabled: nothing at all.
        e.form.SetText("l1\nl2");
        e.form.SynEdit1->setCursorPosition(1, 0);
        QTest::keySequence(e.form.SynEdit1, QKeySequence("Ctrl+L"));
        QCOMPARE(e.form.SynEdit1->text(), QString("l1\nl2"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
    // The simulation window and the data and results window: each of their
    // shortcuts reaches its action while their algorithm or data pane has the
    // focus (Ctrl+D was the control's line duplication there).
    void windowShortcutsReachTheirActions() {
        Editor e;
        const struct {
            QDialog* window;
            QsciScintilla* pane;
        } windows[] = {{e.form.Form6, e.form.Form6->SynEdit1},
                       {e.form.Form7, e.form.Form7->SynEdit1}};
        for (const auto& w : windows) {
            w.pane->setText("l1\nl2");
            Show(*w.window);
            int shortcuts = 0;
            for (QAction* action : w.window->actions()) {
                if (action->shortcut().isEmpty()) continue;
                ++shortcuts;
                const bool enabled = action->isEnabled();
                action->setEnabled(true);
                // Seen, not run: the handlers need a run's files.
                ShortcutCatcher caught;
                action->installEventFilter(&caught);
                w.pane->setFocus();
                QTest::keySequence(w.pane, action->shortcut());
                action->removeEventFilter(&caught);
                action->setEnabled(enabled);
                QVERIFY2(caught.count == 1,
                         qPrintable(w.window->objectName() + " " + action->shortcut().toString()));
            }
            QVERIFY(shortcuts >= 3);
            w.window->hide();
        }
    }
};

QTEST_MAIN(KeyMapTest)
#include "key_map_test.moc"
