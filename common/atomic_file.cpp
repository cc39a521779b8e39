/*
 * Both public writers take the same path: openTemporaryBeside creates a new file next to the
 * target, writeAll fills it, and commit closes it and renames it over the target. Until that
 * rename succeeds the target is not touched, so a failure leaves its old content in place. Once
 * the temporary file exists, each failure goes through abandon or through commit's own error
 * branches, which unlink it before fail builds the French message.
 */
#include "atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

std::string reasonInFrench(int code) {
    switch (code) {
    case ENOSPC: return "le disque est plein";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOENT: return "dossier introuvable";
    case EROFS: return "système de fichiers en lecture seule";
    case EDQUOT: return "quota disque dépassé";
    case EISDIR: return "un dossier porte ce nom";
    case ENOTDIR: return "un fichier porte le nom d'un dossier";
    case EEXIST: return "un fichier porte déjà ce nom";
    case ENAMETOOLONG: return "nom trop long";
    // Codes outside this list get the C library's own wording, which may not be French.
    default: return std::strerror(code);
    }
}

namespace {

// Returns false in every case, so that a caller can report and return in one statement. The
// message names the file that was asked for, not the temporary one.
bool fail(std::string* error, const std::filesystem::path& file, int code) {
    if (error) *error = "Impossible d'écrire le fichier " + file.string() + " : " + reasonInFrench(code);
    return false;
}

// Opens a fresh file beside `file` (never through an existing name); -1 with
// errno set on failure.
int openTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temporary,
                        mode_t mode) {
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = file;
        // The suffix is added to the whole path, so the file stays in the target's folder:
        // "doc.txt" may become "doc.txt.part4821". That matters because rename cannot move a file
        // to another file system.
        temporary += ".part" + std::to_string(seed() % 1000000);
        // With O_CREAT and O_EXCL a name already in use, even by a dangling link, gives EEXIST and
        // leads to another draw; success or any other error ends the loop. The process's umask
        // still narrows `mode`.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, size_t left) {
    while (left > 0) {
        // write may take only part of the data: if 40000 of 65536 bytes are accepted, the pointer
        // moves on and the next turn writes the remaining 25536. EINTR means nothing was taken, so
        // the same call is repeated.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Closes the temporary file and renames it over `file`.
bool commit(int fd, const std::filesystem::path& temporary, const std::filesystem::path& file,
            std::string* error) {
    // close can report a write error that was delayed until then, so its result is checked before
    // the target is replaced. The code is saved first because unlink may change errno.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail(error, file, code);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail(error, file, code);
    }
    return true;
}

bool abandon(int fd, const std::filesystem::path& temporary, const std::filesystem::path& file,
             std::string* error) {
    // Saved first, since close and unlink may both overwrite errno.
    const int code = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail(error, file, code);
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error) {
    std::filesystem::path temporary;
    const int fd = openTemporaryBeside(file, temporary, 0644);
    if (fd < 0) return fail(error, file, errno);
    if (!writeAll(fd, bytes.data(), bytes.size())) return abandon(fd, temporary, file, error);
    return commit(fd, temporary, file, error);
}

bool copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(error, target, errno);
    struct stat info {};
    // fstat describes the file already opened, so the check holds for the bytes read below even if
    // the path is renamed meanwhile.
    const int statCode = ::fstat(in, &info) != 0 ? errno : 0;
    if (statCode != 0 || !S_ISREG(info.st_mode)) {
        // A folder can be opened for reading, so it is refused here with EISDIR; anything else
        // that is not a regular file gives EINVAL.
        const int code = statCode != 0 ? statCode : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(in);
        return fail(error, target, code);
    }
    std::filesystem::path temporary;
    // Keeps only the nine permission bits and adds owner read and write: a 0555 source asks for
    // 0755.
    const int out = openTemporaryBeside(target, temporary, (info.st_mode & 0777) | S_IRUSR | S_IWUSR);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return fail(error, target, code);
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || !writeAll(out, buffer, static_cast<size_t>(got))) {
            ::close(in);
            return abandon(out, temporary, target, error);
        }
    }
    ::close(in);
    return commit(out, temporary, target, error);
}

} // namespace orvane
