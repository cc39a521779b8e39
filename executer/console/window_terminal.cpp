/*
 * Passes lines, one read request and its reply between two threads, under one mutex and one
 * condition variable. read() and write() block the interpreter until take(), answer() or stop()
 * notifies them, and a stop reaches them as RunStopped.
 */
#include "window_terminal.h"

#include "runtime/run_error.h"

namespace executer {

ReadReply WindowTerminal::read(const ReadRequest& request) {
    std::unique_lock lock(mutex_);
    request_ = request;
    reply_.reset();
    changed_.wait(lock, [&] { return reply_.has_value() || stop_.load(); });
    request_.reset();
    // The reply is tested, not the flag, so an answer already given is returned even when a stop
    // came with it.
    if (!reply_) throw RunStopped();
    ReadReply r = std::move(*reply_);
    reply_.reset();
    return r;
}

void WindowTerminal::write(std::string_view line) {
    std::unique_lock lock(mutex_);
    // An algorithm that writes faster than the window shows waits for it.
    changed_.wait(lock, [&] { return lines_.size() < kMaxWaitingLines || stop_.load(); });
    if (stop_.load()) throw RunStopped();
    lines_.emplace_back(line);
}

void WindowTerminal::finished(const orvane::StatusReport& report) {
    std::lock_guard lock(mutex_);
    end_ = report;
}

WindowTerminal::Update WindowTerminal::take() {
    Update u;
    {
        std::lock_guard lock(mutex_);
        u.lines.assign(std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end()));
        lines_.clear();
        // An answered request stays in request_ until read() wakes, so it is held back here.
        if (!reply_) u.request = request_;
        u.end = end_;
    }
    changed_.notify_all();
    return u;
}

bool WindowTerminal::answer(ReadReply reply) {
    {
        std::lock_guard lock(mutex_);
        if (!request_ || reply_) return false;
        reply_ = std::move(reply);
    }
    changed_.notify_all();
    return true;
}

void WindowTerminal::stop() {
    stop_.store(true);
    changed_.notify_all();
}

} // namespace executer
