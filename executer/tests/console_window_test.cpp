// The console window, offscreen, with the real interpreter behind it: LIRE
// with a bad value and then a good one, and stopping an endless loop with
// the button and with Ctrl+C.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <thread>

#include "console/console_window.h"
#include "console/window_terminal.h"
#include "session_support.h"

using namespace executer;
using executer::test::RunFolder;

namespace {

// A run of the session on its own thread, as the program does it.
struct WindowRun {
    // Members are built from top to bottom and destroyed in reverse, so the terminal goes before
    // the stop flag it was given, and the window before the terminal it was built on. Keep this
    // order when adding a member.
    RunFolder folder;
    std::atomic<bool> stop{false};
    WindowTerminal terminal{stop};
    ConsoleWindow window{terminal, false};
    orvane::StatusReport report;
    std::thread thread;

    explicit WindowRun(const std::string& algorithm) {
        test::writeText(folder.work(), algorithm);
        window.show();
        // The thread starts last, once the algorithm is on disk and the window is shown. It
        // captures `this`, so a WindowRun must stay where it was built.
        thread = std::thread([this] {
            const ParsedCommandLine line = parseCommandLine({folder.work().string(), "F F 2"});
            SessionSettings settings;
            // The session and the terminal share one flag, so a single stop reaches both a
            // computing loop and a pending LIRE.
            settings.stop = &stop;
            report = runSession(*line.line, terminal, settings);
            // The report is stored before finished() is called, so a test that has waited for
            // runEnded() can read it.
            terminal.finished(report);
        });
    }
    ~WindowRun() {
        // A failed check returns early from a test while its run may still be looping or waiting.
        // Stopping first lets join() return, and a std::thread destroyed while joinable would end
        // the whole program.
        terminal.stop();
        if (thread.joinable()) thread.join();
    }
    QString shown() const { return window.findChild<QPlainTextEdit*>("sortie")->toPlainText(); }
    QLineEdit* input() const { return window.findChild<QLineEdit*>("saisie"); }
    void type(const QString& text) {
        QTest::keyClicks(input(), text);
        QTest::keyClick(input(), Qt::Key_Return);
    }
};

} // namespace

class ConsoleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aBadValueIsRefusedAndAskedAgain() {
        WindowRun run("SOIT N UN ENTIER;\nDEBUT\n  ECRIRE('Donnez N');\n  LIRE(N);\n  ECRIRE(N * 2)\nFIN");
        QCOMPARE(run.window.windowTitle(), QString("Exécution"));
        // The run is on another thread, so the check is retried while events are processed; a
        // plain QVERIFY here could look too early.
        QTRY_VERIFY(run.input()->isEnabled());
        QTRY_VERIFY(run.shown().contains("Donnez N"));
        run.type("douze");
        QTRY_VERIFY(run.shown().contains("« douze » ne convient pas pour N : un nombre entier est attendu"));
        QVERIFY(run.input()->isEnabled());
        QVERIFY(!run.window.runEnded());
        run.type("21");
        QTRY_VERIFY(run.window.runEnded());
        QVERIFY(run.shown().contains("N = 21"));
        QVERIFY(run.shown().endsWith("42\nFin de l'exécution"));
        QVERIFY(!run.input()->isEnabled());
        QCOMPARE(run.report.outcome, orvane::Outcome::Success);
        // Only the accepted value reaches the data file: "douze" leaves no trace there, and the
        // results file keeps the ECRIRE lines without the echo "N = 21".
        QCOMPARE(QString::fromStdString(run.folder.file(orvane::exchange::kDataFile)), QString("21\n"));
        QCOMPARE(QString::fromStdString(run.folder.file(orvane::exchange::kResultsFile)), QString("Donnez N\n42\n"));
        // At the end, any key closes the window.
        QTest::keyClick(&run.window, Qt::Key_Space);
        QTRY_VERIFY(!run.window.isVisible());
    }

    void theStopButtonEndsAnEndlessLoop() {
        WindowRun run("SOIT I UN ENTIER;\nDEBUT\n  I := 0;\n  TANTQUE I >= 0\n    I := 1 - I\n  FTQ\nFIN");
        QTest::qWait(200);
        QVERIFY(!run.window.runEnded());
        QTest::mouseClick(run.window.findChild<QPushButton*>("arreter"), Qt::LeftButton);
        QTRY_VERIFY(run.window.runEnded());
        QCOMPARE(run.report.outcome, orvane::Outcome::RunTimeFault);
        QCOMPARE(QString::fromStdString(run.report.message), QString("Exécution arrêtée"));
        // The check stops before the line number, because the line being run when the click
        // arrives varies.
        QVERIFY(run.shown().contains("Exécution arrêtée (ligne"));
        QCOMPARE(run.window.findChild<QPushButton*>("arreter")->text(), QString("&Fermer"));
    }

    void controlCStopsARunWaitingForAValue() {
        WindowRun run("SOIT N UN ENTIER;\nDEBUT\n  LIRE(N)\nFIN");
        QTRY_VERIFY(run.input()->isEnabled());
        QTest::keyClick(run.input(), Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(run.window.runEnded());
        QCOMPARE(run.report.number, 3L);
        // The first 3 is the outcome code, the second the line of the LIRE that was waiting.
        QCOMPARE(QString::fromStdString(run.folder.file(orvane::exchange::kStatusFile)), QString("3 3\nExécution arrêtée"));
    }
};

QTEST_MAIN(ConsoleWindowTest)
#include "console_window_test.moc"
