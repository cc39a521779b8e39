// Execute, simulate, indent and translate through a scripted runner: the
// command lines, the enabled states, the messages and the selected line.
#include <Qsci/qsciscintilla.h>

#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "editor_test_support.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"
#include "windows/Unitpascal.h"

using edtest::Editor;
using edtest::ReadFile;
using edtest::Reporting;
using edtest::WriteFile;
using Answer = orvane::Dialogs::Answer;

namespace {
// Five lines and no final newline. The reports below point into it by 1-based line: 3 is X := 1
// and 4 is ECRIRE(X).
const char* kAlgorithm = "SOIT X UN ENTIER;\nDEBUT\n  X := 1;\n  ECRIRE(X)\nFIN";
}

// Scripts the tools by name in runner.programs, so no real program is started. A script leaves its
// outcome as a report file, a first line with a code and a line number and then a message, and the
// tests check what the form makes of it. Editor is built anew in each test.
class ToolRunsTest : public QObject {
    Q_OBJECT
  private slots:
    void executeEnablesByOutcome_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("donRes");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << QByteArray("1 0\nPas d'erreur") << true << QString();
        QTest::newRow("compile-time")
            << QByteArray("2 3\nType incompatible") << false
            << QString("info: Erreur à la compilation : Type incompatible");
        QTest::newRow("run-time") << QByteArray("3 4\nDivision par zéro") << true
                                  << QString("info: Erreur à l' éxecution : Division par zéro");
        // Code 7 is expected to be treated like code 3: the same message text, with the results
        // available.
        QTest::newRow("other code") << QByteArray("7 4\nDébordement") << true
                                    << QString("info: Erreur à l' éxecution : Débordement");
    }
    void executeEnablesByOutcome() {
        QFETCH(QByteArray, report);
        QFETCH(bool, donRes);
        QFETCH(QString, message);
        Editor e;
        e.form.SetText(kAlgorithm);
        e.runner.programs["executer"] = Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), report);
        e.form.b4Click();
        QCOMPARE(e.runner.Names(), QStringList({"executer"}));
        // The working file ends with a newline though the text set above does not.
        QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/F_A_X")), QByteArray(kAlgorithm) + "\n");
        QCOMPARE(TForm105::IsAvailable(e.form.BitBtn_don_res), donRes);
        // Only a simulation leaves a trace to replay, so after an execution these two stay
        // unavailable, even on success.
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_sim));
        QVERIFY(!TForm105::IsAvailable(e.form.SpeedButton1));
        QCOMPARE(e.form.DataWindow, orvane::DataWindowState::AfterExecute());
        QCOMPARE(e.dialogs.messages.isEmpty() ? QString() : e.dialogs.messages.last(), message);
        if (!message.isEmpty()) {
            // The faulty line is selected.
            const int line = report.split('\n')[0].split(' ')[1].toInt();
            QVERIFY(line >= 1);
            QCOMPARE(e.form.SynEdit1->selectedText(), e.form.Lines()[line - 1]);
        }
    }

    // With code 2 nothing was simulated, so both data buttons are off. With code 3 the run got as
    // far as a fault, and both are on.
    void simulateEnablesByOutcome_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("success") << QByteArray("1 0\nPas d'erreur") << true;
        QTest::newRow("compile-time") << QByteArray("2 2\nAttendu FIN") << false;
        QTest::newRow("run-time") << QByteArray("3 3\nIndice hors limites") << true;
    }
    void simulateEnablesByOutcome() {
        QFETCH(QByteArray, report);
        QFETCH(bool, enabled);
        Editor e;
        e.form.SetText(kAlgorithm);
        e.runner.programs["executer"] = Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), report);
        e.form.b2Click();
        QCOMPARE(TForm105::IsAvailable(e.form.BitBtn_don_res), enabled);
        QCOMPARE(TForm105::IsAvailable(e.form.BitBtn_don_sim), enabled);
        // The trace button ends enabled whatever the outcome.
        QVERIFY(TForm105::IsAvailable(e.form.SpeedButton1));
        QCOMPARE(e.form.DataWindow, orvane::DataWindowState::AfterSimulate());
        // The buttons open their windows.
        QVERIFY(e.form.SpeedButton1->isEnabled());
        QCOMPARE(e.form.BitBtn_don_sim->isEnabled(), enabled);
    }

    void commandArguments() {
        Editor e;
        const QString work = QDir::cleanPath(e.root.Path("Lw_Tmp/F_A_X"));
        const QString report = e.root.Path("Lw_Tmp/f_erreur.txt");
        for (const char* name : {"executer", "indenter", "compiler", "lw_vers_pascal"})
            e.runner.programs[name] = Reporting(report, "1 0\nPas d'erreur");
        WriteFile(e.root.Path("Lw_Tmp/Prog_Pascal.txt"), "PROGRAM P;\n");
        e.form.b4Click();
        e.form.b2Click();
        // A limit of 5 changes the second simulation's arguments from V V to V F 5.
        e.form.Tools.LoopLimit = 5;
        e.form.b2Click();
        // The indent command asks before it starts; with no answer queued it gets No and runs
        // nothing.
        e.dialogs.answers << Answer::Yes;
        e.form.b3Click();
        e.form.Tools.UpperKeywords = false;
        e.form.Tools.AerationStep = 7;
        e.dialogs.answers << Answer::Yes;
        e.form.b3Click();
        e.form.BitBtn1Click();
        // One row for each call, in click order. The six clicks give seven calls, because the last
        // one, BitBtn1Click, runs the compiler as a check and then the translator. The changed
        // indent settings show up as 4 OUI turning into 7 NON.
        const QStringList expected[] = {{work, "F", "F", "2"},
                                        {work, "V", "V"},
                                        {work, "V", "F", "5"},
                                        {work, "4", "OUI"},
                                        {work, "7", "NON"},
                                        {work},
                                        {work}};
        QCOMPARE(e.runner.calls.size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(e.runner.calls[i].arguments, expected[i]);
        // The tool folders differ in letter case, Lw_executer, lw_Compiler and lw_pascal, which
        // matters on a case-sensitive file system.
        QCOMPARE(e.runner.calls[0].program, QDir::cleanPath(e.root.Path("Lw_executer/executer")));
        QCOMPARE(e.runner.calls[5].program, QDir::cleanPath(e.root.Path("lw_Compiler/compiler")));
        QCOMPARE(e.runner.calls[6].program,
                 QDir::cleanPath(e.root.Path("lw_pascal/lw_vers_pascal")));
    }

    // The indenter works in place on the working file, its first argument. The form then reads
    // that file back, drops the empty line and the one holding a single space, keeps the leading
    // spaces, and saves the document to its own path, so it ends unmodified.
    void indentReplacesTheTextWithoutBlankLines() {
        Editor e;
        const QString path = e.Open("i.alg", "DEBUT ECRIRE(1) FIN\n");
        e.runner.programs["indenter"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur",
                      [&](const QStringList& arguments) {
                          WriteFile(arguments[0], "DEBUT\n\n    ECRIRE(1)\n \nFIN\n");
                      });
        e.dialogs.answers << Answer::Yes;
        e.form.b3Click();
        QCOMPARE(e.dialogs.messages.first(),
                 QString("confirm: L'arrangement perd la mise en forme actuelle de "
                         "l'algorithme. Voulez-vous le faire ?"));
        QCOMPARE(e.form.Lines(), QStringList({"DEBUT", "    ECRIRE(1)", "FIN"}));
        QCOMPARE(ReadFile(path), QByteArray("DEBUT\n    ECRIRE(1)\nFIN\n"));
        QVERIFY(!e.form.IsModified());
    }

    // With no path to save to, the document stays modified, and no Sanstitre.Alg may appear in the
    // current directory. The script leaves the working file alone, so the text comes back
    // unchanged.
    void indentOfAnUntitledDocumentKeepsItUnsaved() {
        Editor e;
        e.Type("DEBUT FIN");
        e.runner.programs["indenter"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        e.dialogs.answers << Answer::Yes;
        e.form.b3Click();
        QCOMPARE(e.form.Lines(), QStringList({"DEBUT FIN"}));
        QVERIFY(e.form.IsModified());
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("Sanstitre.Alg")));
    }

    void indentAnsweredNoOrFailingChangesNothing() {
        Editor e;
        e.form.SetText("DEBUT\n\nFIN");
        e.form.b3Click(); // No
        QVERIFY(e.runner.calls.isEmpty());
        e.runner.programs["indenter"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "2 3\nFIN attendu");
        e.dialogs.answers << Answer::Yes;
        e.form.b3Click();
        QCOMPARE(e.dialogs.messages.last(), QString("info: Erreur syntaxique : FIN attendu"));
        QCOMPARE(e.form.Lines(), QStringList({"DEBUT", "", "FIN"}));
        QCOMPARE(e.form.SynEdit1->selectedText(), QString("FIN"));
    }

    void failingCheckNeverStartsTheTranslator() {
        Editor e;
        e.form.SetText(kAlgorithm);
        e.runner.programs["compiler"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "2 3\nIdentificateur non déclaré : Y");
        e.runner.programs["lw_vers_pascal"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\n");
        e.form.BitBtn1Click();
        QCOMPARE(e.runner.Names(), QStringList({"compiler"}));
        QVERIFY(e.dialogs.modals.isEmpty());
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Erreur syntaxique : Identificateur non déclaré : Y"));
        QCOMPARE(e.form.SynEdit1->selectedText(), QString("  X := 1;"));
    }

    // The flag picks the click, the program, its output file and the captions, and the rest of the
    // path is the same for both languages.
    void passingCheckShowsTheTranslation_data() {
        QTest::addColumn<bool>("pascal");
        QTest::newRow("pascal") << true;
        QTest::newRow("c") << false;
    }
    void passingCheckShowsTheTranslation() {
        QFETCH(bool, pascal);
        Editor e;
        e.form.SetText(kAlgorithm);
        const QString report = e.root.Path("Lw_Tmp/f_erreur.txt");
        e.runner.programs["compiler"] = Reporting(report, "1 0\nPas d'erreur");
        const QString output = e.root.Path(pascal ? "Lw_Tmp/Prog_Pascal.txt" : "Lw_Tmp/Prog_c.txt");
        e.runner.programs[pascal ? "lw_vers_pascal" : "lw_vers_c"] =
            Reporting(report, "1 0\nPas d'erreur", [&](const QStringList&) {
                // Written while the translator runs and not before, because a file left from
                // earlier does not count as its output. The same text serves the C row: the window
                // is expected to show the file as it stands.
                WriteFile(output, "PROGRAM Traduit;\nBEGIN\nEND.\n");
            });
        QString leftPane;
        e.dialogs.onModal = [&](QDialog& window) {
            leftPane = static_cast<TForm4&>(window).RichEdit1->toPlainText();
        };
        pascal ? e.form.BitBtn1Click() : e.form.BitBtn2Click();
        QCOMPARE(e.dialogs.modals.size(), 1);
        TForm4* form4 = e.form.Form4;
        QCOMPARE(e.dialogs.modals.first(), static_cast<QDialog*>(form4));
        QCOMPARE(EditorLines(form4->SynEdit1), QStringList({"PROGRAM Traduit;", "BEGIN", "END."}));
        QCOMPARE(form4->windowTitle(),
                 QString(pascal ? "Traduction vers PASCAL" : "Traduction vers C"));
        QCOMPARE(form4->Panel1->Caption(),
                 QString(pascal ? "Traduction  W  --->  PASCAL" : "Traduction  W  --->  C"));
        QCOMPARE(form4->Panel2->Caption(), QString(pascal ? "Sanstitre.PAS" : "Sanstitre.C"));
        QVERIFY(form4->SynEdit1->isReadOnly());
        Q_UNUSED(leftPane);
    }

    // The check passes three times while the translator fails in three ways, and the old
    // Prog_Pascal.txt must not reach the window in any of them. A file on disk is therefore no
    // proof of a translation: the translator's start, its report and what it wrote in this run all
    // have to agree.
    void aStaleTranslationIsNeverShown() {
        Editor e;
        const QString report = e.root.Path("Lw_Tmp/f_erreur.txt");
        WriteFile(e.root.Path("Lw_Tmp/Prog_Pascal.txt"), "PROGRAM Ancien;\n");
        e.runner.programs["compiler"] = Reporting(report, "1 0\nPas d'erreur");
        // The translator cannot be started.
        e.form.BitBtn1Click();
        QVERIFY(e.dialogs.modals.isEmpty());
        QVERIFY(e.dialogs.messages.last().startsWith("error: Impossible de lancer"));
        // The translator fails.
        e.runner.programs["lw_vers_pascal"] = Reporting(report, "2 1\nFichier introuvable");
        e.form.BitBtn1Click();
        QVERIFY(e.dialogs.modals.isEmpty());
        // A code 2 from the translator is worded as a translation error, where the same code from
        // the compiler reads Erreur syntaxique.
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Erreur de traduction : Fichier introuvable"));
        // The translator ends without writing anything.
        e.runner.programs["lw_vers_pascal"] = Reporting(report, "1 0\nPas d'erreur");
        e.form.BitBtn1Click();
        QVERIFY(e.dialogs.modals.isEmpty());
        QVERIFY(e.dialogs.messages.last().startsWith("error: La traduction n'a produit"));
    }

    void toolThatCannotStartFailsTheCommand() {
        Editor e;
        // An earlier run's report claims success: it must not pass for this run.
        WriteFile(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        e.form.SetText("DEBUT FIN");
        for (auto click : {&TForm105::b4Click, &TForm105::b2Click}) {
            (e.form.*click)(); // no executer in the tree
            QVERIFY(
                e.dialogs.messages.last().startsWith("error: Impossible de lancer le programme"));
            QVERIFY(e.dialogs.messages.last().contains("executer"));
            QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_res));
            QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_sim));
            QVERIFY(!TForm105::IsAvailable(e.form.SpeedButton1));
        }
        // A check that cannot start starts no translator and shows no translation.
        e.form.BitBtn1Click();
        QVERIFY(e.dialogs.messages.last().contains("compiler"));
        // Names() also lists programs that could not be started, so each attempt counts, and the
        // translator's absence shows that it was not even tried.
        QCOMPARE(e.runner.Names(), QStringList({"executer", "executer", "compiler"}));
        QVERIFY(e.dialogs.modals.isEmpty());
    }

    void stoppedToolCountsAsAFailure() {
        Editor e;
        WriteFile(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        // The two flags are started and stopped, in that order. The script writes no report, so
        // the success left in f_erreur.txt just above must lose to the stopped flag.
        e.runner.programs["executer"] = [](const QStringList&) {
            return orvane::ToolRun{true, true};
        };
        e.form.b2Click();
        // Unlike a run that ends with an error report, a stopped one leaves the Trace button
        // unavailable.
        QVERIFY(!TForm105::IsAvailable(e.form.SpeedButton1));
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_res));
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_sim));
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Le programme « executer » a été arrêté : la commande a échoué."));
        e.form.b4Click();
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_res));
        // A stopped check starts no translator.
        e.runner.programs["compiler"] = e.runner.programs["executer"];
        e.form.BitBtn1Click();
        QCOMPARE(e.runner.Names().last(), QString("compiler"));
        QVERIFY(e.dialogs.modals.isEmpty());
    }

    void contextMenuEntriesCross() {
        Editor e;
        e.runner.programs["executer"] =
            Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        QCOMPARE(e.form.Excuter1->text(), QString("E&xécuter"));
        e.form.Excuter1->trigger();
        // mid(1) drops the working file's path. The entry labelled Exécuter is expected to send
        // the simulate arguments V V, and Simuler1 the execute arguments F F 2, so the two cross
        // with the buttons behind b4Click and b2Click.
        QCOMPARE(e.runner.calls.last().arguments.mid(1), QStringList({"V", "V"}));
        e.form.Simuler1->trigger();
        QCOMPARE(e.runner.calls.last().arguments.mid(1), QStringList({"F", "F", "2"}));
    }
};

QTEST_MAIN(ToolRunsTest)
#include "tool_runs_test.moc"
