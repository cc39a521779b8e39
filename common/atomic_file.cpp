#include "atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace orvane {
namespace {

std::string reason(int code) {
    switch (code) {
    case ENOSPC: return "le disque est plein";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOENT: return "dossier introuvable";
    case EROFS: return "système de fichiers en lecture seule";
    case EDQUOT: return "quota disque dépassé";
    default: return std::strerror(code);
    }
}

bool fail(std::string* error, const std::filesystem::path& file, int code) {
    if (error) *error = "Impossible d'écrire le fichier " + file.string() + " : " + reason(code);
    return false;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error) {
    std::random_device seed;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = file;
        temporary += ".part" + std::to_string(seed() % 1000000);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fail(error, file, errno);
    }
    if (fd < 0) return fail(error, file, EEXIST);
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return fail(error, file, code);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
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

} // namespace orvane
