// Stepping through a trace as the simulation window does: one step shows the
// consecutive lines of one algorithm line; the loop and module exits run on
// to the next marker. As in that window, the trace file's last line is read
// but never shown: the interpreter ends every trace with a closing line that
// can go unseen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace executer {

class TraceSteps {
public:
    explicit TraceSteps(std::vector<std::string> traceLines);

    // Restarts from the first line, nothing shown.
    void restart();
    // The next step: the lines it adds to what is shown.
    std::vector<std::string> next();
    // Runs on to the end of the current loop (either loop marker) or module.
    std::vector<std::string> exitLoop();
    std::vector<std::string> exitModule();

    // The algorithm line the next step shows.
    int stepLine() const { return stepLine_; }
    bool finished() const { return finished_; }
    const std::vector<std::string>& shown() const { return shown_; }

private:
    std::vector<std::string> skipTo(bool loop);
    int numberAt(std::size_t i) const;
    std::string textAt(std::size_t i) const;
    bool atEnd() const { return cursor_ + 1 >= lines_.size(); }

    std::vector<std::string> lines_;
    std::size_t cursor_ = 0;
    int stepLine_ = 0;
    bool finished_ = false;
    std::vector<std::string> shown_;
};

} // namespace executer
