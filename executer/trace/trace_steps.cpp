/*
 * Cuts a list of trace lines into steps with one cursor, which marks the next line to show. next()
 * takes the run of lines sharing the number in stepLine_, while skipTo() runs on to a marker; both
 * return what they added and append it to shown_. stepLine_ is recomputed after each move, so it
 * matches the cursor.
 */
#include "trace_steps.h"

#include "tracer.h"

namespace executer {

TraceSteps::TraceSteps(std::vector<std::string> traceLines) : lines_(std::move(traceLines)) { restart(); }

int TraceSteps::numberAt(std::size_t i) const {
    return i < lines_.size() ? Tracer::parse(lines_[i]).number : 0;
}

// Characters 4 onwards, as the window shows them.
std::string TraceSteps::textAt(std::size_t i) const {
    return i < lines_.size() && lines_[i].size() > 3 ? lines_[i].substr(3) : std::string();
}

void TraceSteps::restart() {
    finished_ = false;
    cursor_ = 0;
    stepLine_ = numberAt(0);
    shown_.clear();
}

std::vector<std::string> TraceSteps::next() {
    std::vector<std::string> added;
    // Lines numbered 4, 4, 5 give two lines here; the atEnd() test holds back the last line even
    // when its number matches.
    while (numberAt(cursor_) == stepLine_ && !atEnd()) {
        added.push_back(textAt(cursor_));
        ++cursor_;
    }
    finished_ = atEnd();
    stepLine_ = numberAt(cursor_);
    shown_.insert(shown_.end(), added.begin(), added.end());
    return added;
}

std::vector<std::string> TraceSteps::skipTo(bool loop) {
    std::vector<std::string> added;
    bool found = false;
    while (!found && !atEnd()) {
        added.push_back(textAt(cursor_));
        ++cursor_;
        // atEnd() was false before the increment, so this index exists. The line the search starts
        // from is not itself tested for a marker.
        const std::string& l = lines_[cursor_];
        found = loop ? l.find(kForExitMarker) != std::string::npos ||
                           l.find(kWhileExitMarker) != std::string::npos
                     : l.find(kModuleEndMarker) != std::string::npos;
    }
    if (found) {
        added.push_back(textAt(cursor_));
        stepLine_ = numberAt(cursor_);
    }
    finished_ = atEnd();
    if (!finished_) {
        ++cursor_;
        finished_ = atEnd();
    }
    stepLine_ = numberAt(cursor_);
    shown_.insert(shown_.end(), added.begin(), added.end());
    return added;
}

std::vector<std::string> TraceSteps::exitLoop() { return skipTo(true); }
std::vector<std::string> TraceSteps::exitModule() { return skipTo(false); }

} // namespace executer
