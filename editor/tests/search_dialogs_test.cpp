// Find, replace and go to line in the main window, through the real dialogs
// (shown offscreen and driven by keys and clicks) and the scripted questions.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "editor_test_support.h"
#include "windows/AllerLigneUnit.h"
#include "windows/Unit_recherche.h"
#include "windows/Unit_remplacer.h"

using edtest::Editor;
using Answer = orvane::Dialogs::Answer;

namespace {

// How the student leaves a dialog.
enum class Leave { OkButton, Enter, CloseButton, Escape };

void Show(QDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// Types the texts into a shown find or replace dialog, then leaves it.
void FillAndLeave(QDialog& dialog, QLineEdit* last, QPushButton* ok, QPushButton* close,
                  Leave leave) {
    switch (leave) {
    case Leave::OkButton:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Leave::Enter:
        QTest::keyClick(last, Qt::Key_Return);
        break;
    case Leave::CloseButton:
        QTest::mouseClick(close, Qt::LeftButton);
        break;
    case Leave::Escape:
        QTest::keyClick(last, Qt::Key_Escape);
        break;
    }
    QVERIFY(!dialog.isVisible());
}

// The find dialog, filled with a pattern and left as given.
std::function<void(QDialog&)> Finding(const QString& pattern, Leave leave = Leave::OkButton) {
    return [=](QDialog& dialog) {
        auto& find = dynamic_cast<TForm_recherche&>(dialog);
        Show(find);
        QVERIFY(find.Edit_recherche->hasFocus());
        find.Edit_recherche->selectAll();
        find.Edit_recherche->insert(pattern);
        FillAndLeave(find, find.Edit_recherche, find.Button1, find.Button2, leave);
    };
}

std::function<void(QDialog&)> Replacing(const QString& pattern, const QString& replacement,
                                        bool all, Leave leave = Leave::OkButton) {
    return [=](QDialog& dialog) {
        auto& replace = dynamic_cast<TForm_remplacer&>(dialog);
        Show(replace);
        replace.Edit_recherche->selectAll();
        replace.Edit_recherche->insert(pattern);
        // Enter in the first box goes on to the second.
        QTest::keyClick(replace.Edit_recherche, Qt::Key_Return);
        QVERIFY(replace.isVisible());
        QVERIFY(replace.Edit_Remplacer->hasFocus());
        replace.Edit_Remplacer->selectAll();
        replace.Edit_Remplacer->insert(replacement);
        replace.CheckBox1->setChecked(all);
        FillAndLeave(replace, replace.Edit_Remplacer, replace.Button1, replace.Button2, leave);
    };
}

// Records the selection each time a question is asked.
void RecordSelections(Editor& e, QStringList& selections) {
    e.dialogs.onConfirm = [&e, &selections](const QString&) {
        selections << e.form.SynEdit1->selectedText();
    };
}

} // namespace

Q_DECLARE_METATYPE(Leave)

class SearchDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void menuEntriesOpenTheDialogs() {
        Editor e;
        e.form.Chercher1->trigger();
        e.form.Remplacer1->trigger();
        e.form.Allerlaligne1->trigger();
        QCOMPARE(e.dialogs.modals, (QList<QDialog*>{e.form.Form_recherche, e.form.Form_remplacer,
                                                    e.form.AllerLigneDlg}));
        QCOMPARE(e.form.Form_recherche->windowTitle(), QString("Recherche de textes"));
        QCOMPARE(e.form.Form_remplacer->windowTitle(), QString("Remplacement de textes"));
        QCOMPARE(e.form.AllerLigneDlg->windowTitle(), QString(" Aller à la ligne"));
        QCOMPARE(e.form.Remplacer1->shortcut(), QKeySequence("Ctrl+H"));
    }

    // The shortcuts typed in the editor reach the menu, not the editor's own
    // commands (Ctrl+L would otherwise cut the line).
    void shortcutsTypedInTheEditorOpenTheDialogs() {
        Editor e;
        e.form.SynEdit1->setText("DEBUT\nFIN");
        e.form.show();
        e.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        e.form.SynEdit1->setFocus();
        for (const char* keys : {"Ctrl+F", "Ctrl+H", "Ctrl+L"})
            QTest::keySequence(e.form.SynEdit1, QKeySequence(keys));
        QCOMPARE(e.dialogs.modals, (QList<QDialog*>{e.form.Form_recherche, e.form.Form_remplacer,
                                                    e.form.AllerLigneDlg}));
        QCOMPARE(e.form.SynEdit1->text(), QString("DEBUT\nFIN"));
    }

    // Each occurrence selected in turn, whatever its case; after the last,
    // "Fin de texte!" and the caret back at the start.
    void findWalksTheOccurrences() {
        Editor e;
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        e.form.SetText("SI X > 0 :\n  ECRIRE('😀 Si')\nFSI");
        e.form.SynEdit1->setCursorPosition(1, 3);
        QStringList selections;
        RecordSelections(e, selections);
        e.dialogs.onModal = Finding("si");
        e.dialogs.answers << Answer::Yes << Answer::Yes << Answer::Yes;
        e.form.Chercher1Click();
        QCOMPARE(selections, (QStringList{"SI", "Si", "SI"}));
        QCOMPARE(
            e.dialogs.messages,
            (QStringList{"confirm: Prochaine occurence ?", "confirm: Prochaine occurence ?",
                         "confirm: Prochaine occurence ?", "warning[Recherche]: Fin de texte!"}));
        QVERIFY(!e.form.SynEdit1->hasSelectedText());
        int line = -1, index = -1;
        e.form.SynEdit1->getCursorPosition(&line, &index);
        QCOMPARE(line, 0);
        QCOMPARE(index, 0);
    }

    // Ok, Enter and "Fermer" all search; Escape does not.
    void leavingTheFindDialog_data() {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("searched");
        QTest::newRow("Ok") << Leave::OkButton << true;
        QTest::newRow("Enter") << Leave::Enter << true;
        QTest::newRow("Fermer") << Leave::CloseButton << true;
        QTest::newRow("Escape") << Leave::Escape << false;
    }
    void leavingTheFindDialog() {
        QFETCH(Leave, leave);
        QFETCH(bool, searched);
        Editor e;
        e.form.SetText("DEBUT\nFIN");
        e.form.SynEdit1->setCursorPosition(1, 2);
        e.dialogs.onModal = Finding("fin", leave);
        e.form.Chercher1Click();
        QCOMPARE(e.form.Form_recherche->SearchCancelled, !searched);
        QCOMPARE(e.dialogs.messages.contains("confirm: Prochaine occurence ?"), searched);
        int line = -1, index = -1;
        e.form.SynEdit1->getCursorPosition(&line, &index);
        QCOMPARE(line, searched ? 0 : 1);
        // The dialog keeps its text for the next time.
        QCOMPARE(e.form.Form_recherche->Edit_recherche->text(), QString("fin"));
    }

    // aa, a by b, replace all: bb, 2 replacements, one change to undo. Every
    // line keeps its marks: a bookmark still leads to its line, the lines
    // replaced show as changed, the others as they were.
    void replaceAll() {
        Editor e;
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QsciScintilla* editor = e.form.SynEdit1;
        e.form.SetText("DEBUT\n  aa\n  ECRIRE(a)\nFIN");
        e.form.SetModified(false);
        editor->setCursorPosition(2, 0);
        QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
        const unsigned bookmark = 1u << 3;
        QVERIFY(editor->markersAtLine(2) & bookmark);
        unsigned before[4];
        for (int line = 0; line < 4; ++line)
            before[line] = editor->markersAtLine(line);

        e.dialogs.onModal = Replacing("A", "b", true);
        e.form.Remplacer1Click();
        QCOMPARE(e.form.Lines(), (QStringList{"DEBUT", "  bb", "  ECRIRE(b)", "FIN"}));
        QCOMPARE(e.dialogs.messages,
                 QStringList{"information[Remplacement]: 3  remplacements effectués."});
        QCOMPARE(editor->markersAtLine(0), before[0]);
        QCOMPARE(editor->markersAtLine(3), before[3]);
        QCOMPARE(editor->markersAtLine(2), editor->markersAtLine(1) | bookmark);
        // The lines replaced carry the mark of a line just typed in.
        editor->setCursorPosition(3, 3);
        QTest::keyClick(editor, Qt::Key_X);
        QVERIFY(editor->markersAtLine(3) != before[3]);
        QCOMPARE(editor->markersAtLine(1), editor->markersAtLine(3));
        editor->undo();
        editor->setCursorPosition(0, 0);
        QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
        int line = -1, index = -1;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);

        QVERIFY(e.form.IsModified());
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
        e.form.Annuler1Click();
        QCOMPARE(e.form.Lines(), (QStringList{"DEBUT", "  aa", "  ECRIRE(a)", "FIN"}));
    }

    // The question for each occurrence, with it selected; accented text and
    // characters outside the basic plane before it on the line.
    void replaceOneByOne() {
        Editor e;
        e.form.SetText("😀 élève, Élève\nÉLÈVE");
        QStringList selections;
        RecordSelections(e, selections);
        e.dialogs.onModal = Replacing("élève", "Note", false);
        e.dialogs.answers << Answer::Yes << Answer::No << Answer::Yes;
        e.form.Remplacer1Click();
        QCOMPARE(selections, (QStringList{"élève", "Élève", "ÉLÈVE"}));
        QCOMPARE(e.form.Lines(), (QStringList{"😀 Note, Élève", "Note"}));
        QCOMPARE(e.dialogs.messages.mid(3),
                 (QStringList{"warning[Remplacement]: Texte non trouvé!",
                              "information[Remplacement]: 2  remplacements effectués."}));
    }

    // OK, Enter in the replacement and "Fermer" replace; Escape abandons.
    void leavingTheReplaceDialog_data() {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("OK") << Leave::OkButton << true;
        QTest::newRow("Enter") << Leave::Enter << true;
        QTest::newRow("Fermer") << Leave::CloseButton << true;
        QTest::newRow("Escape") << Leave::Escape << false;
    }
    void leavingTheReplaceDialog() {
        QFETCH(Leave, leave);
        QFETCH(bool, replaced);
        Editor e;
        e.form.SetText("x");
        e.dialogs.onModal = Replacing("x", "y", true, leave);
        e.form.Remplacer1Click();
        QCOMPARE(e.form.Lines(), QStringList{replaced ? "y" : "x"});
        QCOMPARE(e.dialogs.messages.size(), replaced ? 1 : 0);
    }

    void replaceNeedsBothTexts() {
        Editor e;
        e.form.SetText("x");
        e.dialogs.onModal = Replacing("x", "", true);
        e.form.Remplacer1Click();
        QCOMPARE(e.form.Lines(), QStringList{"x"});
        QVERIFY(e.dialogs.messages.isEmpty());
    }

    // The dialog shows the number of lines and allows no more; the caret
    // goes to the first character of the line chosen, and the status bar
    // says so. Escape and "&Annuler" leave the caret where it was.
    void goToLine_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<int>("line"); // 0: the caret does not move
        QTest::newRow("Enter") << "3"
                               << "enter" << 3;
        QTest::newRow("Ok") << "4"
                            << "ok" << 4;
        QTest::newRow("line 1") << "1"
                                << "enter" << 1;
        QTest::newRow("last line button") << ""
                                          << "last" << 5;
        QTest::newRow("first line button") << "4"
                                           << "first" << 1;
        // 9 cannot be typed: the number stays 1.
        QTest::newRow("no more than the lines") << "9"
                                                << "enter" << 1;
        QTest::newRow("Escape") << "2"
                                << "escape" << 0;
        QTest::newRow("Annuler") << "2"
                                 << "cancel" << 0;
    }
    void goToLine() {
        QFETCH(QString, keys);
        QFETCH(QString, leave);
        QFETCH(int, line);
        Editor e;
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        e.form.SetText("DEBUT\n  A := 1;\n  B := 2;\n  ECRIRE(A + B)\nFIN");
        e.form.SynEdit1->setCursorPosition(1, 4);
        e.dialogs.onModal = [&](QDialog& dialog) {
            auto& go = dynamic_cast<TAllerLigneDlg&>(dialog);
            Show(go);
            QCOMPARE(go.Label2->text(), QString("Nombre total de lignes = "));
            QCOMPARE(go.Label3->text(), QString("5"));
            QCOMPARE(go.SpinEdit1->maximum(), 5);
            QVERIFY(go.SpinEdit1->hasFocus());
            QTest::keyClicks(go.SpinEdit1, keys);
            if (leave == "last" || leave == "first") {
                QTest::mouseClick(leave == "last" ? go.SpeedButton1 : go.SpeedButton2,
                                  Qt::LeftButton);
                QVERIFY(go.SpinEdit1->hasFocus());
                leave = "enter";
            }
            if (leave == "enter") QTest::keyClick(go.SpinEdit1, Qt::Key_Return);
            if (leave == "ok") QTest::mouseClick(go.Button1, Qt::LeftButton);
            if (leave == "escape") QTest::keyClick(go.SpinEdit1, Qt::Key_Escape);
            if (leave == "cancel") QTest::mouseClick(go.Button2, Qt::LeftButton);
            QVERIFY(!go.isVisible());
        };
        e.form.Allerlaligne1Click();
        int caretLine = -1, index = -1;
        e.form.SynEdit1->getCursorPosition(&caretLine, &index);
        if (line == 0) {
            QCOMPARE(caretLine, 1);
            QCOMPARE(index, 4);
            return;
        }
        QCOMPARE(caretLine, line - 1);
        QCOMPARE(index, 0);
        QVERIFY(!e.form.SynEdit1->hasSelectedText());
        QCOMPARE(e.form.StatusPanel(0), QString("%1 : 1").arg(line));
        QCOMPARE(e.form.focusWidget(), e.form.SynEdit1);
    }
};

QTEST_MAIN(SearchDialogsTest)
#include "search_dialogs_test.moc"
