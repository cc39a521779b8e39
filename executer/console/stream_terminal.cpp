/*
 * Gives LIRE its values from the lines of a file descriptor and writes ECRIRE's lines to a stdio
 * stream. read() takes lines from nextLine(), which gathers raw chunks in buffer_ and cuts them at
 * newlines, keeping the rest for the next call. The end of the input or a line that does not parse
 * ends the run with a RunError.
 */
#include "stream_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/run_error.h"
#include "runtime/text_values.h"

namespace executer {

bool StreamTerminal::nextLine(std::string& line) {
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        // A last line without a newline still counts: "3\n4" gives "3", then "4", then false.
        if (ended_) {
            if (buffer_.empty()) return false;
            line = std::move(buffer_);
            buffer_.clear();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        // Reached only when no complete line is buffered. Each wait lasts at most 100 ms, so the
        // flag is tested again soon even if nothing arrives.
        if (stop_ && stop_->load()) throw RunStopped();
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) {
            ended_ = true;
            continue;
        }
        if (ready <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) ended_ = true;
        else buffer_.append(chunk, static_cast<std::size_t>(n));
        if (buffer_.size() > (1u << 20) && buffer_.find('\n') == std::string::npos)
            throw RunError("Ligne de données trop longue (plus d'un million de caractères)");
    }
}

ReadReply StreamTerminal::read(const ReadRequest& request) {
    // Pushes out what was written so far, since the wait below may be long.
    flush();
    std::string line;
    for (;;) {
        if (!nextLine(line))
            throw RunError("Plus de données : LIRE attend une valeur pour " + request.variable +
                           ", mais l'entrée est finie");
        // Pascal's READLN of a number skips blank lines.
        if (request.kind != TypeKind::Int || !isBlankLine(line)) break;
    }
    ParsedInput parsed = parseInput(request.kind, line);
    if (!parsed.ok)
        throw RunError("Valeur « " + line + " » lue pour " + request.variable + " : " + parsed.reason);
    return {std::move(parsed.value), line};
}

void StreamTerminal::write(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
}

void StreamTerminal::flush() { std::fflush(out_); }

} // namespace executer
