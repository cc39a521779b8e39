/*
 * Writes text files through a memory buffer and reads whole files split into lines. An OutFile
 * goes from open through line and text to close or discard; fd_ is negative whenever no file is
 * open, and pending_ holds what the descriptor has not yet received. TextLines loads everything in
 * its constructor, and readLines copies its views into strings.
 */
#include "text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "errors.h"

namespace translator {

namespace {
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw IoFailure{what + " : " + path.string()};
}
} // namespace

void OutFile::open(const std::filesystem::path& path) {
    close();
    // Set only after close, whose error must name the previous file.
    path_ = path;
    // Whatever stands under the name goes, unless it is a folder or a file
    // that may not be written; the new file is made exclusively, so that a
    // name planted in between is not followed either.
    struct stat info;
    // lstat describes a link itself, so unlink below removes the link and not its target.
    if (lstat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) fail("Impossible d'écrire le fichier", path);
        // unlink depends on the folder's permissions, not the file's, so a read-only file would
        // otherwise be deleted.
        if (S_ISREG(info.st_mode) && access(path.c_str(), W_OK) != 0)
            fail("Impossible d'écrire le fichier", path);
        if (unlink(path.c_str()) != 0 && errno != ENOENT) fail("Impossible d'écrire le fichier", path);
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) fail("Impossible d'écrire le fichier", path);
}

OutFile::~OutFile() {
    // A file left open by a run that stopped early keeps what was written.
    if (fd_ >= 0) {
        // The result is ignored because an exception leaving a destructor would end the program.
        writeAll(pending_);
        ::close(fd_);
    }
}

bool OutFile::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        // An interrupted call is retried; a short write just leaves the rest for the next turn.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void OutFile::flush() {
    const bool ok = writeAll(pending_);
    // Cleared even on failure, so that a later close or the destructor does not write the same
    // bytes again.
    pending_.clear();
    if (!ok) fail("Erreur d'écriture dans le fichier", path_);
}

void OutFile::line(std::string_view text) {
    if (fd_ < 0) fail("Fichier non ouvert", path_);
    pending_ += text;
    pending_ += '\n';
    if (pending_.size() >= kPendingLimit) flush();
}

void OutFile::text(std::string_view text) {
    if (fd_ < 0) fail("Fichier non ouvert", path_);
    pending_ += text;
    if (pending_.size() >= kPendingLimit) flush();
}

void OutFile::close() {
    if (fd_ < 0) return;
    const bool written = writeAll(pending_);
    pending_.clear();
    const bool closed = ::close(fd_) == 0;
    // Reset before fail can throw, so that the destructor does not close the descriptor twice.
    fd_ = -1;
    if (!written || !closed) fail("Erreur d'écriture dans le fichier", path_);
}

void OutFile::discard() {
    pending_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

TextLines::TextLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("Impossible de lire le fichier", path);
    char chunk[1 << 16];
    // The last, partly filled chunk makes read fail, yet gcount still tells how many bytes
    // arrived.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text_.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) fail("Erreur de lecture du fichier", path);
    // Lines end with "\n"; the last one may lack it.
    const std::string_view text = text_;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        size_t length = end - start;
        // The length test keeps end - 1 inside the current line when that line is empty.
        if (length > 0 && text[end - 1] == '\r') --length;
        // The views stay valid because text_ is complete and no longer grows.
        lines_.push_back(text.substr(start, length));
        start = end + 1;
    }
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
    const TextLines file(path);
    // Copied into strings, since the views end with file.
    return {file.lines().begin(), file.lines().end()};
}

void eraseFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace translator
