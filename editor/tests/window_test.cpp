// The main window's status bar and hints, and printing through PrintLines.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QToolButton>

#include "editor_test_support.h"
#include "widgets/colours.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"
#include "widgets/scroll_width.h"
#include "widgets/wlexer.h"
#include "windows/Unitpascal.h"

using edtest::Editor;

namespace {

int PdfPages(const QString& path) {
    const QByteArray pdf = edtest::ReadFile(path);
    static const QRegularExpression page("/Type\\s*/Page(?![s\\w])");
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void insertKeyTogglesTheModePanel() {
        Editor e;
        e.form.show();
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
        QTest::keyClick(e.form.SynEdit1, Qt::Key_N);
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
        QCOMPARE(edtest::ReadFile(path), QByteArray("DEBUT\nFI\n"));
    }

    // "Modifié" and the flag the prompts ask about follow the undo history:
    // back to the saved text is clean, past it is modified again.
    void modifiedFollowsTheUndoHistory() {
        Editor e;
        const QString path = e.Open("m.alg", "DEBUT\nFIN\n");
        auto state = [&e] {
            return QString("%1|%2|%3")
                .arg(e.form.Lines().join('/'))
                .arg(e.form.IsModified())
                .arg(e.form.StatusPanel(1));
        };
        e.Type("x");
        QCOMPARE(state(), QString("xDEBUT/FIN|1|Modifié"));
        e.form.Annuler1Click();
        QCOMPARE(state(), QString("DEBUT/FIN|0|"));
        e.form.Annuler1Click(); // the loaded text is where the history starts
        QCOMPARE(state(), QString("DEBUT/FIN|0|"));
        e.Type("a");
        e.form.Enregistrer1Click();
        e.Type("b");
        QCOMPARE(state(), QString("baDEBUT/FIN|1|Modifié"));
        e.form.Annuler1Click();
        QCOMPARE(state(), QString("aDEBUT/FIN|0|"));
        e.form.Annuler1Click(); // past the save
        QCOMPARE(state(), QString("DEBUT/FIN|1|Modifié"));
        e.form.SynEdit1->redo();
        QCOMPARE(state(), QString("aDEBUT/FIN|0|"));
        e.form.Annuler1Click();
        // The prompts ask about that flag.
        e.dialogs.answers << orvane::Dialogs::Answer::No;
        e.form.Nouveau1Click();
        QCOMPARE(e.dialogs.messages.last(),
                 QString("confirm: Enregistrer le fichier en cours :%1 ?").arg(path));
        QCOMPARE(edtest::ReadFile(path), QByteArray("aDEBUT\nFIN\n"));
        // A window may mark the document modified without touching its text.
        e.form.SetModified(true);
        QCOMPARE(state(), QString("|1|Modifié"));
        QVERIFY(e.form.FormClose());
        QCOMPARE(e.dialogs.messages.last(),
                 QString("confirm: Enregistrer le fichier \"Sanstitre.Alg\" ?"));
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
            QStatusTipEvent tip(widget->statusTip());
            QApplication::sendEvent(widget, &tip);
            QCOMPARE(e.form.StatusPanel(3), c.panel);
        }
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
        e.form.Timer1Timer();
        QVERIFY(e.form.Panel4->Caption().contains(':'));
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
        for (int outside : {0, 4, -1}) {
            SelectLine(e.form.SynEdit1, outside);
            QVERIFY(!e.form.SynEdit1->hasSelectedText());
        }
    }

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
        e.form.SetText(text.join('\n'));
        e.dialogs.pdfPath = e.root.Path("out.pdf");
        e.form.print1Click();
        QCOMPARE(PdfPages(e.dialogs.pdfPath), pages);
    }

    void optionColours() {
        QCOMPARE(orvane::ColourFromValue(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(orvane::ColourFromValue(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(orvane::ValueFromColour(QColor(0x12, 0x34, 0x56)), 0x563412);
        QVERIFY(orvane::ColourFromValue(int(0x80000004u)).isValid());
    }

    void editorFontFamily_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("named font installed")
            << QStringList{"DejaVu Sans Mono", "Courier New"} << "Courier New";
        QTest::newRow("named font with its foundry")
            << QStringList{"Courier New [Monotype]", "DejaVu Sans Mono"}
            << "Courier New [Monotype]";
        QTest::newRow("DejaVu next")
            << QStringList{"Liberation Mono", "DejaVu Sans Mono"} << "DejaVu Sans Mono";
        QTest::newRow("system fixed font last")
            << QStringList{"Liberation Mono", "Noto Sans"} << "Système";
    }
    void editorFontFamily() {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(EditorFontFamily(installed, "Système"), chosen);
    }

    // Both windows show the chosen family at the options' size.
    void bothWindowsUseTheEditorFont() {
        Editor e("16640215\n0\n14\n");
        const QFont expected = EditorFont(14);
        QVERIFY(QFontInfo(expected).fixedPitch());
        QCOMPARE(e.form.TextFont(), expected);
        QCOMPARE(e.form.Lexer->font(LexerW::Default).family(), expected.family());
        QCOMPARE(e.form.Lexer->font(LexerW::Default).pointSize(), 14);
        e.form.Form4->FormActivate();
        QCOMPARE(e.form.Form4->SynEdit1->font(), expected);
        QCOMPARE(e.form.Form4->RichEdit1->font().family(), expected.family());
        QVERIFY(e.form.Form4->RichEdit1->font().bold());
    }

    // No panel of either window cuts its text: the caret of a long
    // document, the typing mode.
    void statusPanelsShowTheirWholeText() {
        Editor e;
        QStringList lines(12344, "x");
        lines << QString(130, 'y');
        e.form.SetText(lines.join('\n'));
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        e.form.SynEdit1->setCursorPosition(12344, 123);
        QTest::keyClick(e.form.SynEdit1, Qt::Key_Insert);
        QTRY_COMPARE(e.form.StatusPanel(0), QString("12345 : 124"));
        QCOMPARE(e.form.StatusPanel(2), QString("Remplacement"));

        QStringList program(263, "BEGIN");
        program << QString(40, 'W');
        e.form.Form4->SetTranslation(program.join('\n'));
        e.form.Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.Form4));
        e.form.Form4->SynEdit1->setCursorPosition(263, 34);
        QTRY_COMPARE(e.form.Form4->StatusBar1->PanelText(0), QString("264 : 35"));
        QTest::keyClick(e.form.Form4->SynEdit1, Qt::Key_Insert);

        for (TStatusBar* bar : {e.form.StatusBar1, e.form.Form4->StatusBar1})
            for (int i = 0; i < 3; ++i) {
                auto* panel = bar->findChild<QLabel*>(QString("StatusBar1_panel%1").arg(i));
                QVERIFY(panel);
                QTRY_VERIFY2(panel->width() >= panel->sizeHint().width(),
                             qPrintable(panel->text()));
            }
    }

    // A notice is shown once, whole in its tool tip, then goes away; a text
    // that replaced it stays.
    void noticeShownOnceThenCleared() {
        TStatusBar bar("bar", {100, 50});
        const QString notice = "Chemin.txt introuvable : " + QString(300, 'd');
        bar.ShowNotice(1, notice, 50);
        auto* panel = bar.findChild<QLabel*>("bar_panel1");
        QCOMPARE(panel->text(), notice);
        QCOMPARE(panel->toolTip(), notice);
        QTRY_COMPARE(panel->text(), QString());
        QCOMPARE(panel->toolTip(), QString());
        bar.ShowNotice(1, notice, 50);
        bar.SetPanelText(1, "Créer un nouveau fichier");
        QTest::qWait(100);
        QCOMPARE(panel->text(), QString("Créer un nouveau fichier"));

        // The main window's notice about its installation root.
        edtest::Root root;
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        orvane::InstallationRoot found = root.Installation();
        found.fromFile = false;
        found.note = "Chemin.txt introuvable : dossier d'installation pris au-dessus du programme";
        TForm105 form(dialogs, runner, found);
        QCOMPARE(form.StatusPanel(3), found.note);
        QCOMPARE(form.StatusBar1->findChild<QLabel*>("StatusBar1_panel3")->toolTip(), found.note);
    }

    // The horizontal scroll bar comes with a long line, anywhere in the
    // document, and goes away with it.
    void scrollBarFollowsTheLongestLine() {
        Editor e;
        e.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.form));
        QScrollBar* bar = e.form.SynEdit1->horizontalScrollBar();
        QStringList lines(300, "ECRIRE(1);");
        e.form.SetText(lines.join('\n'));
        QTRY_COMPARE(bar->maximum(), 0);
        e.form.SynEdit1->insertAt(QString(400, 'x'), 250, 0); // far below the visible lines
        QTRY_VERIFY(bar->maximum() > 0);
        e.form.SynEdit1->setCursorPosition(250, 0);
        e.form.SynEdit1->setFocus();
        QTest::keySequence(e.form.SynEdit1, QKeySequence("Ctrl+Shift+L"));
        QCOMPARE(e.form.SynEdit1->lines(), 299);
        QTRY_COMPARE(bar->maximum(), 0);
    }

    // The widest line as the tracker keeps it, against every line measured
    // again, through random insertions, deletions, undo and redo.
    void widestLineThroughRandomEdits() {
        QsciScintilla editor;
        PrepareEditorControl(&editor, &editor);
        auto* tracker = editor.findChild<ScrollWidthTracker*>();
        QVERIFY(tracker);
        QRandomGenerator random(12345);
        const QStringList pieces = {"x", "DEBUT", "\n", "ab\ncd", QString(60, 'w'), "\n\n", "é"};
        editor.setText("SOIT X UN ENTIER;\nDEBUT\nFIN");
        for (int step = 0; step < 1500; ++step) {
            const int line = random.bounded(editor.lines());
            const int index = random.bounded(editor.text(line).size() + 1);
            switch (random.bounded(5)) {
            case 0:
            case 1:
                editor.insertAt(pieces[random.bounded(pieces.size())], line, index);
                break;
            case 2: {
                const int toLine = std::min(editor.lines() - 1, line + random.bounded(3));
                editor.setSelection(line, 0, toLine,
                                    random.bounded(editor.text(toLine).size() + 1));
                editor.removeSelectedText();
                break;
            }
            case 3:
                editor.undo();
                break;
            default:
                editor.redo();
            }
            int widest = 0;
            for (int l = 0; l < editor.lines(); ++l) {
                QString text = editor.text(l);
                while (text.endsWith('\n') || text.endsWith('\r'))
                    text.chop(1);
                widest = std::max(widest, int(text.size()));
            }
            QVERIFY2(tracker->Widest() == widest, qPrintable(QString("étape %1").arg(step)));
        }
    }

    void cancelledPrintDialogPrintsNothing() {
        Editor e;
        e.form.SetText("DEBUT FIN");
        e.form.print1Click();
        QVERIFY(e.dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(e.root.Path("out.pdf")));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
