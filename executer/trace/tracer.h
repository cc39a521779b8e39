// The trace of a simulation (simulation.orw): one line per thing the
// algorithm did, each starting with the number of the algorithm's line that
// did it.
//
// Line format: the line number padded on the left with blanks to three
// characters (a number above 999 is written in full, 4 digits or more), then
// the text, which starts with two blanks: «  5  N := 5», «1234  N := 5».
// Readers take the leading blanks and digits as the number and the rest as
// the text.
//
// While rounds of a loop are not shown (simulation V F n), lines are dropped;
// the changes they made still reach the state record, under the next line
// shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/trace_markers.h"

namespace executer {

class LineFile;
class StateRecorder;

class Tracer {
public:
    static constexpr std::uint64_t kDefaultLimit = 100000;

    Tracer(LineFile& out, StateRecorder* recorder, std::uint64_t limit = kDefaultLimit)
        : out_(out), recorder_(recorder), limit_(limit) {}

    // Adds a line (when lines are shown); a RunError past the limit.
    void line(int sourceLine, std::string_view text);
    bool shown() const { return hidden_ == 0; }
    void hide() { ++hidden_; }
    void show() { --hidden_; }
    std::uint64_t lines() const { return count_; }
    // The closing lines of a run, written whatever the limit and the hidden
    // rounds; the changes still waiting go with them.
    void closing(int sourceLine, std::string_view text);
    // Gives the changes made since the last line to the last line (the end of
    // the run).
    void finish();

    // «  5» + text: the number padded to three characters.
    static std::string format(int sourceLine, std::string_view text);
    // The number and the text of a trace line as a reader takes them apart:
    // leading blanks and digits are the number (0 when there are none), the
    // rest is the text.
    struct Parsed {
        int number = 0;
        std::string text;
    };
    static Parsed parse(std::string_view traceLine);

private:
    LineFile& out_;
    StateRecorder* recorder_;
    std::uint64_t limit_;
    std::uint64_t count_ = 0;
    int hidden_ = 0;
};

// The texts of the trace lines of loop and module ends, shared with the
// simulation window.
using orvane::kForExitMarker;
using orvane::kWhileExitMarker;
using orvane::kModuleEndMarker;

} // namespace executer
