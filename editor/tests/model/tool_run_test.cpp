// A tool run read through its report: only this run's report counts; a
// program that cannot start, is stopped, crashes or leaves no report fails
// the command, naming the program.
#include <QTemporaryDir>

#include "fake_runner.h"
#include "model/tool_run.h"

using edtest::ReadFile;
using edtest::WriteFile;
using orvane::ToolRun;

namespace {

// A well-formed report with outcome 1. If it were read by mistake, the rows that expect 0 would
// see 1.
const char* kStale = "1 0\nPas d'erreur (ancien)";

} // namespace

class ToolRunTest : public QObject {
    Q_OBJECT
  private slots:
    void outcomes_data() {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("report");  // what the program writes ("" = nothing)
        QTest::addColumn<int>("outcome");     // the report read, 0 = none
        QTest::addColumn<QString>("problem"); // start of the message
        QTest::addColumn<bool>("stopped");
        // The order matters: outcomes() cannot see these names and tests the numbers, 1 for not
        // started, 2 for stopped and 3 for crashed.
        enum { Ends, NotStarted, Stopped, Crashes };
        // The first number of the report is the outcome, here 2, so it cannot be confused with the
        // 1 in the stale report.
        QTest::newRow("fresh report") << int(Ends) << "2 3\nFIN attendu" << 2 << "" << false;
        QTest::newRow("no report: the earlier one is not read")
            << int(Ends) << "" << 0
            << "Le programme « compiler » s'est terminé sans laisser de compte rendu" << false;
        // The report is well formed, yet a crash makes it count for nothing.
        QTest::newRow("crash after its report")
            << int(Crashes) << "1 0\nPas d'erreur" << 0
            << "Le programme « compiler » s'est arrêté brutalement" << false;
        QTest::newRow("crash without report")
            << int(Crashes) << "" << 0 << "Le programme « compiler » s'est arrêté brutalement"
            << false;
        QTest::newRow("stopped") << int(Stopped) << "" << 0
                                 << "Le programme « compiler » a été arrêté" << true;
        QTest::newRow("cannot start")
            << int(NotStarted) << "" << 0 << "Impossible de lancer le programme " << false;
        // The program ends normally and leaves a file, so the failure comes from reading it, not
        // from the run.
        QTest::newRow("unreadable report") << int(Ends) << "oops" << 0
                                           << "Le compte rendu du programme « compiler » est "
                                              "illisible"
                                           << false;
    }
    void outcomes() {
        QFETCH(int, behaviour);
        QFETCH(QString, report);
        QFETCH(int, outcome);
        QFETCH(QString, problem);
        QFETCH(bool, stopped);
        QTemporaryDir root;
        const orvane::ToolCommands paths(root.path());
        WriteFile(root.filePath("Lw_Tmp/f_erreur.txt"), kStale);
        const QString stale = root.filePath("Lw_Tmp/Prog_Pascal.txt");
        // A second leftover, this time of the program's own output, which RunForReport is told
        // about through its last argument.
        WriteFile(stale, "PROGRAM Ancien;\n");
        edtest::FakeRunner runner;
        bool clean = false;
        runner.programs["compiler"] = [&](const QStringList&) {
            // Looks at the disk at the moment the program would start, since checking after the
            // run could not tell whether the old files went before it. The flag also stays false
            // if the program is not called at all.
            clean = !QFileInfo::exists(paths.ErrorFile()) && !QFileInfo::exists(stale);
            if (!report.isEmpty()) WriteFile(paths.ErrorFile(), report.toUtf8());
            // The flags are, in order, started, stopped and crashed. Behaviour 0 gives true,
            // false, false, a normal end.
            return ToolRun{behaviour != 1, behaviour == 2, behaviour == 3};
        };
        const orvane::ToolResult result =
            orvane::RunForReport(runner, paths.Compile(), paths, {stale});
        // Even in the row that cannot start, the runner is asked once; it is the runner that
        // reports the failure.
        QCOMPARE(runner.calls.size(), 1);
        QVERIFY(clean);
        QCOMPARE(result.report ? static_cast<int>(result.report->outcome) : 0, outcome);
        QCOMPARE(result.problem.left(problem.size()), problem);
        // Needed beside the prefix check: an empty expected problem is a prefix of any message, so
        // an unexpected message would pass the line before.
        QCOMPARE(result.problem.isEmpty(), problem.isEmpty());
        QCOMPARE(result.stopped, stopped);
    }

    // The report is looked up after the run, in whatever letter case the
    // program wrote it.
    void reportInAnotherLetterCase() {
        QTemporaryDir root;
        // The folder exists in capitals before the run, but the report does not. Where file names
        // are case-sensitive, the path spelled "Lw_Tmp/f_erreur.txt" would miss it.
        QDir(root.path()).mkpath("LW_TMP");
        const orvane::ToolCommands paths(root.path());
        edtest::FakeRunner runner;
        runner.programs["indenter"] =
            edtest::Reporting(root.filePath("LW_TMP/F_ERREUR.TXT"), "1 0\nPas d'erreur");
        const orvane::ToolResult result =
            orvane::RunForReport(runner, paths.Indent(4, true), paths);
        // If no report was found, the failure shows the problem text, which says why.
        QVERIFY2(result.report, qPrintable(result.problem));
        QCOMPARE(result.report->outcome, orvane::Outcome::Success);
    }

    // An earlier report that cannot be removed: the program is not started.
    void staleReportThatCannotGo() {
        QTemporaryDir root;
        const orvane::ToolCommands paths(root.path());
        // Writing a file below this path makes f_erreur.txt a folder with something in it, which
        // removing a file cannot clear away.
        WriteFile(root.filePath("Lw_Tmp/f_erreur.txt/inside"), "x"); // a folder by that name
        edtest::FakeRunner runner;
        const orvane::ToolResult result = orvane::RunForReport(runner, paths.Execute(), paths);
        // Starting the program anyway could leave an old report to be taken for a new one, so no
        // call may reach the runner.
        QVERIFY(runner.calls.isEmpty());
        QVERIFY(!result.report);
        QVERIFY2(result.problem.contains("« executer » n'a pas été lancé"),
                 qPrintable(result.problem));
    }
};

QTEST_GUILESS_MAIN(ToolRunTest)
#include "tool_run_test.moc"
