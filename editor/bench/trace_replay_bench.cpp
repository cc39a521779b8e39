// Times the replay of a long simulation trace: every step with F9, every
// loop exit, every module exit, and the trace pane taking the lines shown.
// Not a test: editor/benchmark.sh runs it.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <cstdio>

#include "exchange_files.h"
#include "model/trace_replay.h"

namespace {

// A trace of about `lines` lines: rounds of a POUR whose body calls a
// function, as the simulator writes them, line numbers above 999 included.
QByteArray MakeTrace(int lines) {
    QByteArray trace;
    int written = 0, round = 0;
    while (written < lines) {
        ++round;
        trace += QByteArray("  5  POUR I = ") + QByteArray::number(round) + "\n";
        trace += "  6  APPEL Carre(" + QByteArray::number(round) + ")\n";
        trace += "1017  Carre := " + QByteArray::number(round * round) + "\n";
        trace += "1018  <<< Fin module Carre\n";
        trace += "  6  S := " + QByteArray::number(round) + "\n";
        written += 5;
        if (round % 10 == 0) {
            trace += "  7  +++ Sortie boucle \"POUR\"\n";
            ++written;
        }
    }
    return trace + " 13  Fin de l'algorithme\n";
}

template <class Command>
void Time(const char* label, const QString& trace, const QString& shown, Command command) {
    orvane::TraceReplay replay;
    QString problem;
    if (!replay.Start(trace, shown, &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    int commands = 0;
    qsizetype texts = 0;
    while (!replay.Finished()) {
        texts += command(replay).shown.size();
        ++commands;
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%-22s %7d commandes, %7lld lignes montrées : %8.1f ms (%.2f µs par commande)\n",
                label, commands, static_cast<long long>(texts), ms, 1000.0 * ms / commands);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100002;
    QTemporaryDir dir;
    const QString trace = dir.filePath(orvane::exchange::kTraceFile);
    const QString shown = dir.filePath(orvane::exchange::kShownTraceFile);
    QFile file(trace);
    if (!file.open(QIODevice::WriteOnly) || file.write(MakeTrace(lines)) < 0) return 1;
    file.close();
    std::printf("Trace de %d lignes (%lld octets)\n", lines, static_cast<long long>(file.size()));
    Time("Pas suivant (F9)", trace, shown, [](orvane::TraceReplay& r) { return r.NextStep(); });
    Time("Sortie de boucle", trace, shown, [](orvane::TraceReplay& r) { return r.ExitLoop(); });
    Time("Sortie de module", trace, shown, [](orvane::TraceReplay& r) { return r.ExitModule(); });

    // The trace pane: one step's lines at a time, then the last line selected.
    orvane::TraceReplay replay;
    replay.Start(trace, shown, nullptr);
    QPlainTextEdit pane;
    pane.setReadOnly(true);
    pane.setLineWrapMode(QPlainTextEdit::NoWrap);
    QElapsedTimer timer;
    timer.start();
    double slowest = 0;
    while (!replay.Finished()) {
        QElapsedTimer one;
        one.start();
        const orvane::ReplayStep step = replay.NextStep();
        if (!step.shown.isEmpty()) pane.appendPlainText(step.shown.join('\n'));
        QTextCursor cursor(pane.document()->lastBlock());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
        slowest = std::max(slowest, static_cast<double>(one.nsecsElapsed()) / 1e6);
    }
    std::printf("Volet de la trace      %7d lignes : %8.1f ms en tout, pas le plus lent %.2f ms\n",
                pane.document()->blockCount(), static_cast<double>(timer.nsecsElapsed()) / 1e6,
                slowest);
    return 0;
}
