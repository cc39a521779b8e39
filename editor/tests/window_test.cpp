// The main window's status bar and hints, and printing through PrintLines.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QToolButton>

#include "editor_test_support.h"
#include "widgets/colours.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"

using edtest::Editor;

namespace {

// Counts the page objects in the raw bytes of the PDF, so it relies on their dictionaries being
// stored uncompressed. Latin-1 turns each byte into one character, so binary streams cannot upset
// the conversion.
int PdfPages(const QString& path) {
    const QByteArray pdf = edtest::ReadFile(path);
    // The lookahead drops the page tree node: "/Type /Page" counts, "/Type /Pages" does not.
    static const QRegularExpression page("/Type\\s*/Page(?![s\\w])");
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

// Each test that needs a window builds its own Editor, so text, modes and queued answers do not
// pass from one test to the next.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void insertKeyTogglesTheModePanel() {
        Editor e;
        e.form.show();
        // Keys are sent only once the window is on screen. Both the panel and the control's own
        // mode are checked, as the two could drift apart.
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QTest::keyClick(e.form.SynEdit1, Qt::Key_Insert);
        QCOMPARE(e.form.StatusPanel(2), QString("Remplacement"));
        QVERIFY(e.form.SynEdit1->overwriteMode());
        QTest::keyClick(e.form.SynEdit1, Qt::Key_Insert);
        QCOMPARE(e.form.StatusPanel(2), QString("Insertion"));
        QVERIFY(!e.form.SynEdit1->overwriteMode());
    }

    void typingShowsModifiedAndTheCaret() {
        Editor e;
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QCOMPARE(e.form.StatusPanel(1), QString());
        QTest::keyClicks(e.form.SynEdit1, "DEBUT");
        QTest::keyClick(e.form.SynEdit1, Qt::Key_Return);
        QTest::keyClicks(e.form.SynEdit1, "FI");
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
        QTRY_COMPARE(e.form.StatusPanel(0), QString("2 : 3"));
        const QString path = e.root.Path("s.alg");
        e.dialogs.fileNames << path;
        e.form.Enregistrer1Click();
        QCOMPARE(e.form.StatusPanel(1), QString());
        // Typed after the save, this N must bring the mark back but not reach the file, which is
        // read below.
        QTest::keyClick(e.form.SynEdit1, Qt::Key_N);
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
        // The text on screen had no newline after FI; saving adds one.
        QCOMPARE(edtest::ReadFile(path), QByteArray("DEBUT\nFI\n"));
    }

    void undoOnlyWhileModified() {
        Editor e;
        e.Type("abc");
        e.form.Annuler1Click();
        QCOMPARE(e.form.SynEdit1->text(), QString());
        // Puts text in the control and then marks it unmodified, so the undo below must leave it
        // alone.
        e.form.SynEdit1->setText("xyz");
        e.form.SetModified(false);
        e.form.Annuler1Click();
        QCOMPARE(e.form.SynEdit1->text(), QString("xyz"));
    }

    void hintsGoToTheLastPanel() {
        Editor e;
        struct Hinted {
            QObject* control;
            QString panel;
        } cases[] = {
            {e.form.SpeedButton2, "Créer un nouveau fichier"},
            {e.form.BitBtn1, "Traduction assistée vers PASCAL"},
            {e.form.SpeedButton7, " Modifier la couleur du crayon"},
            {e.form.b4, "Exécuter l'algorithme en cours"},
        };
        for (const Hinted& c : cases) {
            auto* widget = qobject_cast<QWidget*>(c.control);
            // Sends the event that Qt itself sends when the mouse enters a control, so no real
            // pointer is needed.
            QStatusTipEvent tip(widget->statusTip());
            QApplication::sendEvent(widget, &tip);
            QCOMPARE(e.form.StatusPanel(3), c.panel);
        }
        // The tooltip is a shorter text than the hint and is set apart from it.
        QCOMPARE(e.form.SpeedButton2->toolTip(), QString("Nouveau"));
        // Menu items show their hint too.
        e.form.Enregistrer1->showStatusText(e.form.menuBar());
        QCOMPARE(e.form.StatusPanel(3), QString("Enregistrer le fichier en cours"));
    }

    void laterPartsAreDisabled() {
        Editor e;
        // The run buttons wait for a run.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 e.form.SpeedButton1, e.form.BitBtn_don_res, e.form.BitBtn_don_sim})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(e.form.Allerlaligne1->shortcut(), QKeySequence("Ctrl+L"));
    }

    void clockToggles() {
        Editor e;
        QVERIFY(e.form.Timer1->isActive());
        // Calls the tick directly rather than waiting for the timer.
        e.form.Timer1Timer();
        QVERIFY(e.form.Panel4->Caption().contains(':'));
        // One click stops the clock and shows a fixed word in place of the time; the next starts
        // it again.
        e.form.Panel4Click();
        QVERIFY(!e.form.Timer1->isActive());
        QCOMPARE(e.form.Panel4->Caption(), QString("Heure"));
        e.form.Panel4Click();
        QVERIFY(e.form.Timer1->isActive());
    }

    void selectLineSelectsExactlyThatLine() {
        Editor e;
        e.form.SetText("DEBUT\n  ECRIRE(1)\nFIN");
        SelectLine(e.form.SynEdit1, 2);
        QCOMPARE(e.form.SynEdit1->selectedText(), QString("  ECRIRE(1)"));
        SelectLine(e.form.SynEdit1, 3);
        QCOMPARE(e.form.SynEdit1->selectedText(), QString("FIN"));
        e.form.SynEdit1->setCursorPosition(0, 0);
        // The text has three lines, so 0 and 4 lie just outside on either side.
        for (int outside : {0, 4, -1}) {
            SelectLine(e.form.SynEdit1, outside);
            QVERIFY(!e.form.SynEdit1->hasSelectedText());
        }
    }

    // The rows sit on the page limits: 48 lines fill the first page, 48 + 47 = 95 fill two, and
    // one more line starts the next.
    void printingFillsPagesOf48Then47Lines_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("48") << 48 << 1;
        QTest::newRow("49") << 49 << 2;
        QTest::newRow("95") << 95 << 2;
        QTest::newRow("96") << 96 << 3;
    }
    void printingFillsPagesOf48Then47Lines() {
        QFETCH(int, lines);
        QFETCH(int, pages);
        Editor e;
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QString("  ECRIRE(%1);").arg(i);
        // join puts no newline after the last line, so the control holds exactly the number of
        // lines asked for.
        e.form.SetText(text.join('\n'));
        e.dialogs.pdfPath = e.root.Path("out.pdf");
        e.form.print1Click();
        QCOMPARE(PdfPages(e.dialogs.pdfPath), pages);
    }

    void optionColours() {
        // Red is the low byte and blue the third, the reverse of the usual RRGGBB order.
        QCOMPARE(orvane::ColourFromValue(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(orvane::ColourFromValue(0xFF0000), QColor(0, 0, 255));
        // 0x12 | 0x34 << 8 | 0x56 << 16 gives 0x563412.
        QCOMPARE(orvane::ValueFromColour(QColor(0x12, 0x34, 0x56)), 0x563412);
        // The top bit makes this int negative, which must still be read as a system colour.
        QVERIFY(orvane::ColourFromValue(int(0x80000004u)).isValid());
    }

    void cancelledPrintDialogPrintsNothing() {
        Editor e;
        e.form.SetText("DEBUT FIN");
        // No PDF path is set, which stands for a cancelled print dialog.
        e.form.print1Click();
        QVERIFY(e.dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(e.root.Path("out.pdf")));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
