/*
 * Collects lines in a hidden temporary file and renames it over the target at the end. A null out_
 * stands both for a failed opening and for a finished file, and line() then drops its text
 * silently. Failures are kept in error_ rather than thrown, so a caller must ask for them.
 */
#include "line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace executer {

LineFile::LineFile(std::filesystem::path target, std::uint64_t limitBytes)
    : target_(std::move(target)), limit_(limitBytes) {
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    // mkstemp writes the real name over the six X of the pattern.
    std::string pattern =
        (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error_ = "impossible d'écrire dans le dossier " + target_.parent_path().string() + " (" +
                 std::strerror(errno) + ")";
        return;
    }
    ::fchmod(fd, 0644);
    temporary_ = pattern;
    out_ = ::fdopen(fd, "w");
    if (!out_) {
        ::close(fd);
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        error_ = "impossible d'écrire " + target_.string();
    }
}

LineFile::~LineFile() {
    if (!committed_) commit();
}

void LineFile::line(std::string_view text) {
    if (!out_ || truncated_) return;
    // The 1 counts the newline. Once a line does not fit, the notice is written in its place and
    // later lines are dropped, even short ones.
    if (bytes_ + text.size() + 1 > limit_) {
        truncated_ = true;
        std::fputs("… (la suite n'est pas gardée : le fichier est trop long)\n", out_);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    bytes_ += text.size() + 1;
    ++lines_;
}

bool LineFile::commit() {
    if (committed_) return ok();
    committed_ = true;
    if (!out_) return false;
    // Flushing before the rename brings out a full disk while the old target is still intact.
    const bool written = std::fflush(out_) == 0 && !std::ferror(out_);
    std::fclose(out_);
    out_ = nullptr;
    if (!written) {
        error_ = "écriture impossible de " + target_.string();
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        return false;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error_ = "impossible de remplacer " + target_.string() + " (" + std::strerror(errno) + ")";
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        return false;
    }
    return true;
}

} // namespace executer
