// The replay of a simulation trace, step by step, as the simulation window
// shows it. No widget here.
//
// The trace ("Lw_Tmp/Simulation.Orw") has one line per thing the algorithm
// did: the number of the algorithm line that did it, padded on the left with
// blanks to three characters (a larger number is written in full), then the
// text shown. Consecutive lines of one number make one step. The replay reads
// the trace through one open stream, one line ahead, and appends what it shows
// to "Lw_Tmp/Sim.Orw", which other tools may read.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace orvane {

// A trace line taken apart: leading blanks and digits are the number, the
// rest is the text. A line that does not start so counts as line 0, its text
// from the fourth character on.
struct TraceLine {
    int number = 0;
    QString text;
    bool operator==(const TraceLine&) const = default;
};
TraceLine ParseTraceLine(const QString& line);

// The marker lines that end a stretch of the run.
enum class TraceMarker {
    LoopExit,  // +++ Sortie boucle "POUR" or "TANTQUE"
    ModuleEnd, // <<< Fin module
};
bool HoldsMarker(const QString& text, TraceMarker marker);

// What one command of the replay did.
struct ReplayStep {
    int algorithmLine = 0; // the algorithm line to select
    QStringList shown;     // the texts appended to the trace shown
    bool finished = false; // the end of the trace is reached
};

class TraceReplay {
  public:
    TraceReplay() = default;
    ~TraceReplay();
    TraceReplay(const TraceReplay&) = delete;
    TraceReplay& operator=(const TraceReplay&) = delete;

    // (Re)starts at the first line of the trace (tracePath) with an empty
    // shown part (shownPath). False, with a French message naming the file,
    // when the trace cannot be read or the shown part cannot be written.
    bool Start(const QString& tracePath, const QString& shownPath, QString* problem);
    // Closes the trace.
    void Close();

    // One step: every line of the current step but the trace's last line.
    ReplayStep NextStep();
    // Runs on to the next loop exit or module end, that marker line included.
    ReplayStep ExitLoop();
    ReplayStep ExitModule();
    // The user stopped the replay.
    void Stop() { finished_ = true; }

    int StepLine() const { return stepLine_; }
    bool Finished() const { return finished_; }
    bool IsOpen() const { return trace_.isOpen(); }
    // The last problem met while appending to the shown part ("" when none).
    const QString& WriteProblem() const { return writeProblem_; }

  private:
    // The next trace line becomes the current one.
    void ReadNext();
    bool AtEnd() const { return !trace_.isOpen() || trace_.atEnd(); }
    // Appends the texts to the shown part; a failure is kept in writeProblem_.
    void Append(const QStringList& texts);
    ReplayStep ExitTo(TraceMarker marker);

    QString shownPath_;
    QFile trace_;
    TraceLine current_; // read last and not shown yet
    QString currentRaw_;
    int stepLine_ = 0;
    bool finished_ = true;
    QString writeProblem_;
};

} // namespace orvane
