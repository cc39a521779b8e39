// The bridge between the interpreter's thread and the console window: the
// interpreter leaves its lines and its read requests here and waits for the
// answers; the window takes them on its own thread and answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/status_file.h"
#include "interp/terminal.h"

namespace executer {

class WindowTerminal : public Terminal {
public:
    static constexpr std::size_t kMaxWaitingLines = 20000;

    explicit WindowTerminal(std::atomic<bool>& stop) : stop_(stop) {}

    // ---- the interpreter's side
    ReadReply read(const ReadRequest& request) override;
    void write(std::string_view line) override;
    // The run is over: what f_erreur.txt says.
    void finished(const orvane::StatusReport& report);

    // ---- the window's side
    struct Update {
        std::vector<std::string> lines;            // written since the last update
        std::optional<ReadRequest> request;        // a value is awaited (new or still open)
        std::optional<orvane::StatusReport> end;   // the run is over
    };
    Update take();
    // Answers the open request with a line that fits; false when there is none.
    bool answer(ReadReply reply);
    // Stops the run, waking it when it waits.
    void stop();
    bool stopping() const { return stop_.load(); }

private:
    std::atomic<bool>& stop_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> lines_;
    std::optional<ReadRequest> request_;
    std::optional<ReadReply> reply_;
    std::optional<orvane::StatusReport> end_;
};

} // namespace executer
