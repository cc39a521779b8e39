// The simulation window, offscreen, over a fixture trace: opening from the
// Trace button after a simulate run, stepping with F9, leaving loops and
// modules, restarting, stopping, and the files it cannot read.
#include <Qsci/qsciscintilla.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

#include "editor_test_support.h"
#include "trace_fixture.h"
#include "windows/Unit6.h"

using edtest::Editor;
using edtest::ReadFile;
using edtest::Reporting;
using edtest::WriteFile;

namespace {

// A POUR whose body calls a function, then a TANTQUE.
const char* const kAlgorithm = R"(SOIENT I, S, N DES ENTIERS;
  Carre UNE FONCTION(ENTIER);
Debut
  S := 0;
  POUR I := 1, 2
    S := S + Carre(I)
  FPOUR;
  N := 3;
  TANTQUE N > 1 :
    N := N - 1
  FTQ;
  ECRIRE(S, N)
FIN
FONCTION Carre(X) : ENTIER;
SOIT X UN ENTIER;
DEBUT
  Carre := X * X
FIN)";

// Its trace, as the simulator writes it.
const char* const kTrace = edtest::kLoopsAndCallTrace;

// A simulate run that leaves the trace (or not), as the simulator would.
void Simulate(Editor& e, const QByteArray& trace) {
    e.form.SetText(kAlgorithm);
    e.runner.programs["executer"] = Reporting(
        e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur", [&e, trace](const QStringList&) {
            // A null QByteArray leaves simulation.orw unwritten, while an empty but non-null one
            // writes an empty file. The data and results files are written in both cases.
            if (!trace.isNull()) WriteFile(e.root.Path("Lw_Tmp/simulation.orw"), trace);
            WriteFile(e.root.Path("Lw_Tmp/donnees.orw"), "");
            WriteFile(e.root.Path("Lw_Tmp/resultats.orw"), "5\n1\n");
        });
    e.form.b2Click();
    QVERIFY(e.dialogs.messages.isEmpty());
    // The Trace button has to be enabled here, because QAbstractButton::click() does nothing on a
    // disabled button.
    QVERIFY(e.form.SpeedButton1->isEnabled());
}

QString TracePane(const Tform6& w) {
    return w.RichEdit2->toPlainText();
}

// The selected text of the trace pane.
QString TraceSelection(const Tform6& w) {
    // Qt gives a line break inside a selection as U+2029 and not as '\n', so a match with one line
    // of the pane also shows that the selection does not run over several lines.
    return w.RichEdit2->textCursor().selectedText();
}

// Key clicks go to QApplication::focusWidget(), which is null until the window is active, so both
// waits must come before the first key.
void ShowActive(QDialog& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Builds a new Editor in each test, so no trace, message or window carries over from one to the
// next.
class SimulationWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void stepsThroughTheTraceWithTheKeys() {
        Editor e;
        Simulate(e, kTrace);
        const QStringList algorithm = QString(kAlgorithm).split('\n');
        // Set at the callback's end. It stays false if the window never opens, or if a check
        // fails, since a failed check returns from the lambda only.
        bool ran = false;
        e.dialogs.onModal = [&](QDialog& dialog) {
            auto& w = static_cast<Tform6&>(dialog);
            ShowActive(w);
            // The beginning of the algorithm is selected, in any letter case.
            QCOMPARE(w.SynEdit1->selectedText(), QString("Debut"));
            int line = 0, index = 0;
            w.SynEdit1->getCursorPosition(&line, &index);
            QCOMPARE(line, 2);
            QVERIFY(TracePane(w).isEmpty());
            QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Sim.Orw")), QByteArray());
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                int line; // selected algorithm line
                QString added;
                bool finished;
            } steps[] = {
                {Qt::Key_F9, Qt::NoModifier, 4, "  S := 0", false},
                {Qt::Key_F9, Qt::NoModifier, 5, "  POUR I = 1", false},
                {Qt::Key_F7, Qt::ControlModifier, 18,
                 "  APPEL Carre(1)\n  Carre := 1\n  <<< Fin module Carre = 1", false},
                {Qt::Key_F9, Qt::NoModifier, 6, "  S := 1", false},
                {Qt::Key_F9, Qt::ControlModifier, 7,
                 "  POUR I = 2\n  APPEL Carre(2)\n  Carre := 4\n  <<< Fin module Carre = 4\n"
                 "  S := 5\n  +++ Sortie boucle \"POUR\"",
                 false},
                {Qt::Key_F9, Qt::NoModifier, 8, "  N := 3", false},
                {Qt::Key_F9, Qt::ControlModifier, 11,
                 "  TANTQUE N > 1 : VRAI\n  N := 2\n  TANTQUE N > 1 : FAUX\n"
                 "  +++ Sortie boucle \"TANTQUE\"",
                 false},
                {Qt::Key_F9, Qt::NoModifier, 12, "  ECRIRE 5\n  ECRIRE 1", true},
                // Past the end, nothing more, and the same message.
                {Qt::Key_F9, Qt::NoModifier, 13, "", true},
            };
            QString shown;
            for (const auto& step : steps) {
                // Emptied before the key, so that the comparison below sees this step's message
                // alone. The last two rows both expect Fin simulation, once each.
                e.dialogs.messages.clear();
                QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
                QCOMPARE(w.SynEdit1->selectedText(), algorithm[step.line - 1]);
                if (!step.added.isEmpty()) shown += (shown.isEmpty() ? "" : "\n") + step.added;
                QCOMPARE(TracePane(w), shown);
                // Only the last line shown is selected, even when a step adds several: after the
                // third row it is the Fin module line.
                QCOMPARE(TraceSelection(w), shown.section('\n', -1));
                // The step moves the focus to the trace pane, so the next key is sent there and
                // must still work as a command.
                QCOMPARE(QApplication::focusWidget(), w.RichEdit2);
                QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Sim.Orw")),
                         shown.isEmpty() ? QByteArray() : shown.toUtf8() + "\n");
                QCOMPARE(e.dialogs.messages,
                         step.finished ? QStringList{"info: Fin simulation"} : QStringList{});
            }
            // Restart: from the first trace line, with nothing shown.
            w.SpeedButton1->click();
            QVERIFY(TracePane(w).isEmpty());
            QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Sim.Orw")), QByteArray());
            QCOMPARE(w.SynEdit1->selectedText(), QString("Debut"));
            QCOMPARE(QApplication::focusWidget(), w.SynEdit1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QCOMPARE(TracePane(w), QString("  S := 0"));
            // Stop: the message, and the window closes with its trace.
            e.dialogs.messages.clear();
            w.SpeedButton5->click();
            QCOMPARE(e.dialogs.messages, QStringList{"info: Arrêt simulation"});
            QVERIFY(!w.isVisible());
            QVERIFY(!w.Replay().IsOpen());
            ran = true;
        };
        e.form.SpeedButton1->click();
        QVERIFY(ran);
        QCOMPARE(e.dialogs.modals.size(), 1);
    }

    void eachOpeningReplaysFromTheStart() {
        Editor e;
        Simulate(e, kTrace);
        e.dialogs.onModal = [](QDialog& dialog) {
            auto& w = static_cast<Tform6&>(dialog);
            w.show();
            QVERIFY(w.Replay().IsOpen());
            QVERIFY(w.RichEdit2->toPlainText().isEmpty());
            QCOMPARE(w.Replay().StepLine(), 4);
            w.SpeedButton2Click();
            w.SpeedButton3Click();
            QCOMPARE(w.Replay().StepLine(), 8);
            w.close();
            QVERIFY(!w.Replay().IsOpen());
        };
        e.form.SpeedButton1Click();
        e.form.SpeedButton1Click();
        QCOMPARE(e.dialogs.modals.size(), 2);
        // What the second replay showed, and only that.
        QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Sim.Orw")),
                 e.form.Form6->RichEdit2->toPlainText().toUtf8() + "\n");
        QVERIFY(ReadFile(e.root.Path("Lw_Tmp/Sim.Orw")).startsWith("  S := 0\n  POUR I = 1\n"));
    }

    void theContextMenuHoldsTheCommands() {
        Editor e;
        Simulate(e, kTrace);
        e.dialogs.onModal = [](QDialog& dialog) {
            auto& w = static_cast<Tform6&>(dialog);
            w.show();
            w.Sortiemodule1->trigger();
            QCOMPARE(w.Replay().StepLine(), 6);
            w.Passuivant1->trigger();
            QCOMPARE(w.Replay().StepLine(), 5);
            w.Recommencer1->trigger();
            QCOMPARE(w.Replay().StepLine(), 4);
            w.Arreter1->trigger();
            QVERIFY(!w.isVisible());
        };
        e.form.SpeedButton1Click();
        QCOMPARE(e.dialogs.messages.last(), QString("info: Arrêt simulation"));
    }

    void aMissingFileKeepsTheWindowClosed_data() {
        QTest::addColumn<QString>("removed");
        QTest::newRow("trace") << "Lw_Tmp/simulation.orw";
        QTest::newRow("working file") << "Lw_Tmp/F_A_X";
    }
    // The simulation runs first so that both files exist, then one is deleted. The refusal must
    // come before the window is opened, as a single error naming that file.
    void aMissingFileKeepsTheWindowClosed() {
        QFETCH(QString, removed);
        Editor e;
        Simulate(e, kTrace);
        QVERIFY(QFile::remove(e.root.Path(removed)));
        e.form.SpeedButton1Click();
        QVERIFY(e.dialogs.modals.isEmpty());
        QCOMPARE(e.dialogs.messages.size(), 1);
        QVERIFY2(e.dialogs.messages[0].startsWith("error: ") &&
                     e.dialogs.messages[0].contains(QFileInfo(removed).fileName()),
                 qPrintable(e.dialogs.messages[0]));
    }
};

QTEST_MAIN(SimulationWindowTest)
#include "simulation_window_test.moc"
