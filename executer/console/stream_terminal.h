// The terminal without a window: LIRE reads lines from a file descriptor
// (standard input), ECRIRE writes exactly its lines to standard output, with
// no prompt and nothing else. A line that does not fit its variable ends the
// run, since no one is there to type it again.
#pragma once

#include <atomic>
#include <cstdio>
#include <string>

#include "interp/terminal.h"

namespace executer {

class StreamTerminal : public Terminal {
public:
    // Reads from `inputFd`, writes to `output`; waiting for input gives way
    // to `stop` within a tenth of a second.
    StreamTerminal(int inputFd, std::FILE* output, const std::atomic<bool>* stop)
        : fd_(inputFd), out_(output), stop_(stop) {}

    ReadReply read(const ReadRequest& request) override;
    void write(std::string_view line) override;
    void flush();

private:
    // The next line without its end; false at the end of the input.
    bool nextLine(std::string& line);

    int fd_;
    std::FILE* out_;
    const std::atomic<bool>* stop_;
    std::string buffer_;
    bool ended_ = false;
};

} // namespace executer
