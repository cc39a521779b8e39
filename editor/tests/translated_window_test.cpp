// The translated-program window, and real runs of the built checker and
// Translator through the real program runner.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "editor_test_support.h"
#include "services/process_tool_runner.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"
#include "windows/Unitpascal.h"

using edtest::Editor;
using edtest::ReadFile;
using edtest::WriteFile;

namespace {

// Opens the translated window on a fake translation.
void Translate(Editor& e, bool pascal) {
    // Both fakes report through this one file, as the checker and the translator run one after the
    // other.
    const QString report = e.root.Path("Lw_Tmp/f_erreur.txt");
    e.runner.programs["compiler"] = edtest::Reporting(report, "1 0\nPas d'erreur");
    // Only the translator of the language asked for is registered. Its callback writes the
    // translation just before the window needs it, and it holds e by reference, so the Editor must
    // outlive the run.
    e.runner.programs[pascal ? "lw_vers_pascal" : "lw_vers_c"] =
        edtest::Reporting(report, "1 0\nPas d'erreur", [&e, pascal](const QStringList&) {
            WriteFile(e.root.Path(pascal ? "Lw_Tmp/Prog_Pascal.txt" : "Lw_Tmp/Prog_c.txt"),
                      "PROGRAM P;\nBEGIN\nEND.\n");
        });
    // BitBtn1 starts the Pascal translation and BitBtn2 the C one.
    pascal ? e.form.BitBtn1Click() : e.form.BitBtn2Click();
    // Exactly one modal window must have been recorded. A failed check returns from this helper
    // only, so the calling test still goes on.
    QCOMPARE(e.dialogs.modals.size(), 1);
}

} // namespace

// QTest runs the private slots one by one, and a slot whose name ends in _data supplies the rows
// for its namesake. The first tests drive the window through the fake dialogs and programs of an
// Editor; the last two start real processes, and so depend on what is built or installed.
class TranslatedWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void saveNamesTheFileWithItsExtension_data() {
        QTest::addColumn<bool>("pascal");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << true << "prog"
                                      << "prog.PAS";
        // The dot already typed is used, not doubled: "prog." becomes "prog.PAS", not "prog..PAS".
        QTest::newRow("final dot") << true << "prog."
                                   << "prog.PAS";
        // An extension that is already there keeps its case, so no second ".PAS" is added.
        QTest::newRow("already .pas") << true << "prog.pas"
                                      << "prog.pas";
        QTest::newRow("c") << false << "prog"
                           << "prog.C";
    }
    void saveNamesTheFileWithItsExtension() {
        QFETCH(bool, pascal);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        Editor e;
        Translate(e, pascal);
        TForm4* w = e.form.Form4;
        // The activation handler is called by hand, since this test does not show the window
        // itself.
        w->FormActivate();
        // Queues the answer to the file request that the next click makes.
        e.dialogs.fileNames << e.root.Path(chosen);
        w->SpeedButton3Click();
        QCOMPARE(e.dialogs.fileRequests.last().filter, QString(pascal ? "*.PAS|*.PAS" : "*.C|*.C"));
        QCOMPARE(w->TranslationFileName, e.root.Path(saved));
        QCOMPARE(w->Panel2->Caption(), e.root.Path(saved));
        // The bytes must equal what the fake translator wrote, with one final newline and no more.
        QCOMPARE(ReadFile(e.root.Path(saved)), QByteArray("PROGRAM P;\nBEGIN\nEND.\n"));
        // The second save writes the same file without asking.
        QFile::remove(e.root.Path(saved));
        // With the file removed, its return proves that the second click writes; the unchanged
        // count proves that it did not ask.
        const int asked = e.dialogs.fileRequests.size();
        w->SpeedButton3Click();
        QCOMPARE(e.dialogs.fileRequests.size(), asked);
        QVERIFY(QFileInfo::exists(e.root.Path(saved)));
    }

    void cancelledSaveWritesNothing() {
        Editor e;
        Translate(e, true);
        // No file name is queued, so the request counts as cancelled and the window keeps its
        // default name.
        e.form.Form4->SpeedButton3Click();
        QCOMPARE(e.form.Form4->TranslationFileName, QString("Sanstitre.PAS"));
    }

    void helpAndPrintFollowTheLanguage() {
        for (bool pascal : {true, false}) {
            // A fresh Editor for each language keeps the recorded windows and addresses of the two
            // passes apart.
            Editor e;
            Translate(e, pascal);
            e.form.Form4->SpeedButton7Click();
            // Only the end of the path is compared, because it starts with the temporary root,
            // which differs from run to run.
            QVERIFY(e.dialogs.urls.last().toLocalFile().endsWith(
                pascal ? "/Lw_expose/Impl_pascal/index.htm" : "/Lw_expose/Impl_c/index.htm"));
            e.dialogs.pdfPath = e.root.Path("t.pdf");
            e.form.Form4->SpeedButton5Click();
            const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
            // Without pdftotext the printed text goes unchecked, but the loop still tries the help
            // page and the print click for the other language.
            if (pdftotext.isEmpty()) continue;
            QProcess text;
            // The "-" makes pdftotext write to its standard output, which is read below.
            text.start(pdftotext, {e.dialogs.pdfPath, "-"});
            QVERIFY(text.waitForFinished());
            const QString printed = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(printed.contains(pascal ? "*** Programme Pascal ***" : "*** Programme C ***"),
                     qPrintable(printed));
            QVERIFY(printed.contains("PROGRAM P;"));
        }
    }

    void activationCopiesTheAlgorithmAndPaneFocusRules() {
        Editor e;
        e.form.SetText("DEBUT\n  ECRIRE(1)\nFIN");
        // This must be set before Translate, which opens the window. The window has to be really
        // on screen for the mouse clicks and focus changes below to reach its panes.
        e.dialogs.onModal = [](QDialog& window) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        };
        Translate(e, true);
        TForm4* w = e.form.Form4;
        QCOMPARE(w->RichEdit1->toPlainText(), QString("DEBUT\n  ECRIRE(1)\nFIN"));
        QVERIFY(w->RichEdit1->isReadOnly());
        // The first panel shows line and column, both counted from 1, so a caret at the very start
        // reads "1 : 1".
        QCOMPARE(w->StatusBar1->PanelText(0), QString("1 : 1"));
        QCOMPARE(w->StatusBar1->PanelText(2), QString("Insertion"));
        // Saving and printing are off once the algorithm's pane is clicked, and on again after a
        // click in the translation's pane.
        QTest::mouseClick(w->RichEdit1->viewport(), Qt::LeftButton);
        QVERIFY(!w->SpeedButton3->isEnabled());
        QVERIFY(!w->SpeedButton5->isEnabled());
        QTest::mouseClick(w->SynEdit1->viewport(), Qt::LeftButton);
        QTRY_VERIFY(w->SpeedButton3->isEnabled());
        QVERIFY(w->SpeedButton5->isEnabled());
        // The Insert key changes the mode panel even though the pane is read-only.
        QTest::keyClick(w->SynEdit1, Qt::Key_Insert);
        QCOMPARE(w->StatusBar1->PanelText(2), QString("Remplacement"));
        // Starts from a known place: one Down from line index 0 gives index 1, shown as "2 : 1".
        w->SynEdit1->setCursorPosition(0, 0);
        QTest::keyClick(w->SynEdit1, Qt::Key_Down);
        QTRY_COMPARE(w->StatusBar1->PanelText(0), QString("2 : 1"));
        // Read-only: typing changes nothing.
        QTest::keyClicks(w->SynEdit1, "zz");
        QCOMPARE(EditorLines(w->SynEdit1), QStringList({"PROGRAM P;", "BEGIN", "END."}));
        w->SpeedButton11Click();
        QVERIFY(!w->isVisible());
    }

    void realRunnerReportsStartsAndStops() {
        orvane::ProcessToolRunner runner(nullptr, 100);
        orvane::ToolRun run = runner.Run("/no/such/program", {});
        QVERIFY(!run.started);
        // A non-zero exit code is neither a failed start nor a stop: the program started and ended
        // by itself.
        run = runner.Run("/bin/sh", {"-c", "exit 3"});
        QVERIFY(run.started);
        QVERIFY(!run.stopped);
        // A program that does not end: the box offers to stop it.
        QTimer clicker;
        // Run does not return while the program lives, so the click must come from a timer, which
        // fires inside the event loop of the message box. It looks every 50 ms, as the moment the
        // box appears is not known, and does nothing until then.
        QObject::connect(&clicker, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text().contains("Arrêter")) b->click();
        });
        clicker.start(50);
        // Should the button never be found, sleep ends by itself after 30 seconds and the check of
        // stopped fails.
        run = runner.Run("/bin/sleep", {"30"});
        QVERIFY(run.started);
        QVERIFY(run.stopped);
    }

    void realCheckerAndTranslator() {
        // LW_BUILT_TREE and LW_SOURCE_DIR are macros that the build must define.
        const QString built = LW_BUILT_TREE;
        const QString compiler = built + "/lw_Compiler/compiler";
        const QString translator = built + "/lw_pascal/lw_vers_pascal";
        QVERIFY(QFileInfo::exists(compiler));
        QVERIFY(QFileInfo::exists(translator));
        edtest::Root root;
        // QFile::link does not create folders, so this one is made first; lw_pascal must already
        // exist in the root.
        QDir(root.Path()).mkpath("lw_Compiler");
        QVERIFY(QFile::link(compiler, root.Path("lw_Compiler/compiler")));
        QVERIFY(QFile::link(translator, root.Path("lw_pascal/lw_vers_pascal")));
        QVERIFY(QFile::copy(QString(LW_SOURCE_DIR) + "/tree/lw_pascal/implementations_pascal.txt",
                            root.Path("lw_pascal/implementations_pascal.txt")));
        edtest::FakeDialogs dialogs;
        orvane::ProcessToolRunner runner(nullptr, 20000);
        TForm105 form(dialogs, runner, root.Installation());

        // Y is assigned without being declared, so the checker must refuse the program and no
        // translated window may open.
        form.SetText("DEBUT\n  Y := 1\nFIN");
        form.BitBtn1Click();
        QCOMPARE(dialogs.messages.last(),
                 QString("info: Erreur syntaxique : Identificateur non déclaré : Y"));
        QVERIFY(dialogs.modals.isEmpty());

        // The same form is used again, so the count of windows goes from 0 to 1. On failure the
        // recorded messages are printed to show why.
        form.SetText("DEBUT ECRIRE(1) FIN");
        form.BitBtn1Click();
        QVERIFY2(dialogs.modals.size() == 1, qPrintable(dialogs.messages.join('\n')));
        const QStringList program = EditorLines(form.Form4->SynEdit1);
        QVERIFY(program.join('\n').contains("WRITELN", Qt::CaseInsensitive));
        // The program compiles and prints 1.
        const QString fpc = QStandardPaths::findExecutable("fpc");
        // Skipping comes this late so that the checks of the real checker and translator count
        // even without fpc.
        if (fpc.isEmpty()) QSKIP("fpc is not installed");
        const QString source = root.Path("p.pas");
        WriteFile(source, (program.join('\n') + "\n").toUtf8());
        QProcess compile;
        compile.setWorkingDirectory(root.Path());
        // fpc puts the executable next to its source, so p.pas gives the program p that is started
        // below.
        compile.start(fpc, {"-Mobjfpc", "-v0", source});
        QVERIFY(compile.waitForFinished(60000));
        QCOMPARE(compile.exitCode(), 0);
        QProcess run;
        run.start(root.Path("p"), {});
        run.write("\n"); // the program waits for Enter before it ends
        // Closing the input means a further read meets the end of the input and does not wait.
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QString("1"));
    }
};

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
