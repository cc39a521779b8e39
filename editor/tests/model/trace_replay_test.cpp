// The replay of simulation traces: taking trace lines apart, and stepping,
// exiting loops and modules, restarting, on small fixture traces.
#include <QTemporaryDir>

#include "model/trace_replay.h"
#include "test_files.h"
#include "trace_fixture.h"

using orvane::ReplayStep;
using orvane::TraceLine;
using orvane::TraceReplay;

namespace {

// One command of the replay and what it must give.
struct Expect {
    char command; // 'N' next step, 'L' exit loop, 'M' exit module, 'R' restart
    // For a step, the number shared by the lines it covers. For an exit, the number of the marker
    // reached, or the line where the command began if there is no marker left.
    int algorithmLine;
    // What this one command adds, with the number taken off and the blanks after it kept.
    QStringList shown;
    bool finished;
};

} // namespace

// Lets a list of Expect be a test data column. It stands outside the unnamed namespace because the
// macro specializes a Qt template and must be used at global scope.
Q_DECLARE_METATYPE(QList<Expect>)

class TraceReplayTest : public QObject {
    Q_OBJECT
  private slots:
    // Two rules meet in these rows. Blanks followed by digits give the number, however many digits
    // there are, and the text starts right after them. Anything else gives 0 and loses its first
    // three characters.
    void traceLinesAreTakenApart_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << "  5  N := 5" << 5 << "  N := 5";
        QTest::newRow("three digits") << "123  N := 5" << 123 << "  N := 5";
        QTest::newRow("four digits") << "1234  N := 5" << 1234 << "  N := 5";
        QTest::newRow("text right after the digits") << " 7x" << 7 << "x";
        QTest::newRow("number alone") << " 12" << 12 << "";
        QTest::newRow("no number") << "abc  texte" << 0 << "  texte";
        // Three blanks with no digit after them are dropped as an unreadable prefix, leaving "x".
        QTest::newRow("blanks only before text") << "   x" << 0 << "x";
        QTest::newRow("sign is no number") << " -5  t" << 0 << "  t";
        // 12345678901 does not fit in an int, so the line is treated as having no number: 0, and
        // the first three characters "123" are cut off.
        QTest::newRow("too many digits") << "12345678901 t" << 0 << "45678901 t";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("short non-number") << "ab" << 0 << "";
    }
    void traceLinesAreTakenApart() {
        QFETCH(QString, line);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(orvane::ParseTraceLine(line), (TraceLine{number, text}));
    }

    void markersAreFoundAnywhereInALine() {
        using orvane::TraceMarker;
        QVERIFY(orvane::HoldsMarker("  7  +++ Sortie boucle \"POUR\"", TraceMarker::LoopExit));
        // Text in front of the marker or after its closing quote does not matter.
        QVERIFY(
            orvane::HoldsMarker("x+++ Sortie boucle \"TANTQUE\" (3 tours)", TraceMarker::LoopExit));
        QVERIFY(orvane::HoldsMarker(" 18  <<< Fin module Carre = 4", TraceMarker::ModuleEnd));
        QVERIFY(!orvane::HoldsMarker(" 18  <<< Fin module Carre", TraceMarker::LoopExit));
        QVERIFY(!orvane::HoldsMarker("  7  +++ Sortie boucle \"POUR\"", TraceMarker::ModuleEnd));
        // Without the quotes around the loop word it is not a loop marker.
        QVERIFY(!orvane::HoldsMarker("  7  +++ Sortie boucle POUR", TraceMarker::LoopExit));
    }

    void replay_data() {
        QTest::addColumn<QByteArray>("trace");
        QTest::addColumn<QList<Expect>>("commands");
        // A step shows the lines that share a number, but leaves the last line of the trace as the
        // current one. Reaching it finishes the replay, and another step shows nothing more.
        QTest::newRow("all lines of one number: one step, all but the last")
            << QByteArray("  3  a\n  3  b\n  3  c\n")
            << QList<Expect>{{'N', 3, {"  a", "  b"}, true}, {'N', 3, {}, true}};
        QTest::newRow("one line: nothing shown")
            << QByteArray("  4  seul\n") << QList<Expect>{{'N', 4, {}, true}};
        // With no line to stand on, the number is 0 and the replay is finished.
        QTest::newRow("empty trace") << QByteArray() << QList<Expect>{{'N', 0, {}, true}};
        QTest::newRow("no final line end")
            << QByteArray("  1  a\n  2  b") << QList<Expect>{{'N', 1, {"  a"}, true}};
        // No marker ends the skip, so it runs up to the last line. The number stays 2, where the
        // command began.
        QTest::newRow("exit loop with no marker left runs to the end")
            << QByteArray("  1  a\n  2  b\n  3  c\n")
            << QList<Expect>{{'N', 1, {"  a"}, false}, {'L', 2, {"  b"}, true}};
        // After the first step the current line is itself the "POUR" marker. If it ended the skip,
        // the command would show that one line and stay in the loop the student wants to leave, so
        // the search for a marker starts with the line after it.
        QTest::newRow("marker as the current line does not end the skip")
            << QByteArray("  5  POUR I = 1\n  6  +++ Sortie boucle \"POUR\"\n  8  N := 3\n"
                          "  9  N := 2\n 10  +++ Sortie boucle \"TANTQUE\"\n 12  ECRIRE 2\n"
                          " 13  Fin\n")
            << QList<Expect>{{'N', 5, {"  POUR I = 1"}, false},
                             {'L',
                              10,
                              {"  +++ Sortie boucle \"POUR\"", "  N := 3", "  N := 2",
                               "  +++ Sortie boucle \"TANTQUE\""},
                              false},
                             {'N', 12, {"  ECRIRE 2"}, true}};
        // Unlike a step, an exit does show the last line when that line is the marker it was
        // looking for.
        QTest::newRow("marker on the last line")
            << QByteArray("  1  a\n  2  +++ Sortie boucle \"POUR\"\n")
            << QList<Expect>{{'L', 2, {"  a", "  +++ Sortie boucle \"POUR\""}, true}};
        // Module exit stops at the end of the running call. The loop exit that follows passes over
        // a whole call, module end included, and stops at the "POUR" marker. The last command
        // comes after the end and shows nothing.
        QTest::newRow("loops and modules")
            << QByteArray(edtest::kLoopsAndCallTrace)
            << QList<Expect>{
                   {'N', 4, {"  S := 0"}, false},
                   {'N', 5, {"  POUR I = 1"}, false},
                   {'M',
                    18,
                    {"  APPEL Carre(1)", "  Carre := 1", "  <<< Fin module Carre = 1"},
                    false},
                   {'N', 6, {"  S := 1"}, false},
                   {'L',
                    7,
                    {"  POUR I = 2", "  APPEL Carre(2)", "  Carre := 4",
                     "  <<< Fin module Carre = 4", "  S := 5", "  +++ Sortie boucle \"POUR\""},
                    false},
                   {'N', 8, {"  N := 3"}, false},
                   {'L',
                    11,
                    {"  TANTQUE N > 1 : VRAI", "  N := 2", "  TANTQUE N > 1 : FAUX",
                     "  +++ Sortie boucle \"TANTQUE\""},
                    false},
                   {'N', 12, {"  ECRIRE 5", "  ECRIRE 1"}, true},
                   {'M', 13, {}, true}};
        // Reading a fixed three-digit prefix would turn 1012 into 101 and put the leftover digit
        // into the text.
        QTest::newRow("numbers above 999")
            << QByteArray(" 998  a\n1012  b\n1012  c\n12345  d\n12345  fin\n")
            << QList<Expect>{{'N', 998, {"  a"}, false},
                             {'N', 1012, {"  b", "  c"}, false},
                             {'N', 12345, {"  d"}, true}};
        // The exit shows both lines but keeps number 1, as there is no marker. After the restart
        // the number is again that of the first line and nothing has been shown.
        QTest::newRow("restart after the end replays from the first line")
            << QByteArray("  1  a\n  2  b\n  3  fin\n")
            << QList<Expect>{{'L', 1, {"  a", "  b"}, true},
                             {'R', 1, {}, false},
                             {'N', 1, {"  a"}, false},
                             {'N', 2, {"  b"}, true}};
        // Cutting three characters from "xx  a" leaves " a" with one blank. Both such lines have
        // number 0, so they form one step.
        QTest::newRow("prefixes that are not numbers count as line 0")
            << QByteArray("xx  a\nyy  b\n  2  c\n  2  d\n")
            << QList<Expect>{{'N', 0, {" a", " b"}, false}, {'N', 2, {"  c"}, true}};
    }
    void replay() {
        QFETCH(QByteArray, trace);
        QFETCH(QList<Expect>, commands);
        QTemporaryDir dir;
        const QString shown = dir.filePath("Sim.Orw");
        edtest::WriteFile(dir.filePath("Simulation.Orw"), trace);
        // Old content that Start has to empty, as checked before the first command.
        edtest::WriteFile(shown, "stale\n");
        TraceReplay replay;
        QString problem;
        QVERIFY(replay.Start(dir.filePath("Simulation.Orw"), shown, &problem));
        QVERIFY(replay.IsOpen());
        QCOMPARE(edtest::ReadFile(shown), QByteArray());
        // The file of shown lines grows with each command, so the expected text is collected from
        // the start and not per step.
        QByteArray expectedShown;
        for (int i = 0; i < commands.size(); ++i) {
            const Expect& e = commands[i];
            ReplayStep step;
            switch (e.command) {
            case 'N':
                step = replay.NextStep();
                break;
            case 'L':
                step = replay.ExitLoop();
                break;
            case 'M':
                step = replay.ExitModule();
                break;
            case 'R':
                // Restarting is a second Start on the same object, which empties the shown file
                // too; the expected text is cleared to match.
                QVERIFY(replay.Start(dir.filePath("Simulation.Orw"), shown, &problem));
                expectedShown.clear();
                // Start gives back no step, so one is put together from the state of the replay,
                // with nothing shown.
                step = {replay.StepLine(), {}, replay.Finished()};
                break;
            }
            // Names the failing command by its index and letter, since one row runs several.
            const QByteArray where = QByteArray::number(i) + ": " + e.command;
            QVERIFY2(step.algorithmLine == e.algorithmLine, where);
            QVERIFY2(step.shown == e.shown, where + " " + step.shown.join('|').toUtf8());
            QVERIFY2(step.finished == e.finished, where);
            QVERIFY2(replay.Finished() == e.finished, where);
            for (const QString& text : e.shown)
                expectedShown += text.toUtf8() + '\n';
            // Read while the replay is still open, so the lines of each command must have reached
            // the file by the time it returns.
            QCOMPARE(edtest::ReadFile(shown), expectedShown);
        }
        QVERIFY(replay.WriteProblem().isEmpty());
    }

    void aMissingTraceOrShownFolderStopsTheStart() {
        QTemporaryDir dir;
        QString problem;
        TraceReplay missing;
        QVERIFY(!missing.Start(dir.filePath("Simulation.Orw"), dir.filePath("Sim.Orw"), &problem));
        QVERIFY(problem.contains(dir.filePath("Simulation.Orw")));
        QVERIFY(missing.Finished());
        // A missing trace must be noticed before the shown file is created, so that no empty file
        // is left behind.
        QVERIFY(!QFileInfo::exists(dir.filePath("Sim.Orw")));

        edtest::WriteFile(dir.filePath("Simulation.Orw"), "  1  a\n");
        TraceReplay unwritable;
        // Here the trace can be read, but the folder "none" does not exist. The problem names the
        // shown file, and the replay must not count as open.
        QVERIFY(!unwritable.Start(dir.filePath("Simulation.Orw"), dir.filePath("none/Sim.Orw"),
                                  &problem));
        QVERIFY(problem.contains(dir.filePath("none/Sim.Orw")));
        QVERIFY(!unwritable.IsOpen());
    }

    void linesInWindows1252AreRead() {
        QTemporaryDir dir;
        // The byte E9 is "é" in Windows-1252 and is not valid UTF-8 before an "s". The shown file
        // gets the two UTF-8 bytes C3 A9 and a plain line feed instead of CR LF.
        edtest::WriteFile(dir.filePath("t"), "  1  r\xe9sultat\r\n  2  fin\r\n");
        TraceReplay replay;
        QVERIFY(replay.Start(dir.filePath("t"), dir.filePath("s"), nullptr));
        QCOMPARE(replay.NextStep().shown, QStringList{QString::fromUtf8("  résultat")});
        QCOMPARE(edtest::ReadFile(dir.filePath("s")), QByteArray("  r\xc3\xa9sultat\n"));
    }
};

QTEST_GUILESS_MAIN(TraceReplayTest)
#include "trace_replay_test.moc"
