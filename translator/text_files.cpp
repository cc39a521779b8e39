#include "text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"

namespace lw {

namespace {
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw IoFailure{what + " : " + path.string()};
}

// Emptying a file that was just written makes some file systems (ext4) put
// its old content on disk first, which costs milliseconds: a plain file of
// ours that we may write is removed instead, and made anew.
void RemoveBeforeRewriting(const std::filesystem::path& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return;
    if (S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size > 0 &&
        access(path.c_str(), W_OK) == 0)
        unlink(path.c_str());
}
} // namespace

void OutFile::Open(const std::filesystem::path& path) {
    Close();
    path_ = path;
    RemoveBeforeRewriting(path);
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) Fail("Impossible d'écrire le fichier", path);
}

void OutFile::OpenAppend(const std::filesystem::path& path) {
    Close();
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::app);
    if (!out_) Fail("Impossible d'écrire le fichier", path);
}

OutFile::~OutFile() {
    // A file left open by a run that stopped early keeps what was written.
    if (out_.is_open()) out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
}

void OutFile::Flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
    if (!out_) Fail("Erreur d'écriture dans le fichier", path_);
}

void OutFile::Line(std::string_view text) {
    if (!out_.is_open()) Fail("Fichier non ouvert", path_);
    pending_ += text;
    pending_ += '\n';
    if (pending_.size() >= kPendingLimit) Flush();
}

void OutFile::Text(std::string_view text) {
    if (!out_.is_open()) Fail("Fichier non ouvert", path_);
    pending_ += text;
    if (pending_.size() >= kPendingLimit) Flush();
}

void OutFile::Close() {
    if (!out_.is_open()) return;
    Flush();
    out_.close();
    if (!out_) Fail("Erreur d'écriture dans le fichier", path_);
}

TextLines::TextLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Impossible de lire le fichier", path);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text_.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) Fail("Erreur de lecture du fichier", path);
    // Lines end with "\n"; the last one may lack it.
    const std::string_view text = text_;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r') --length;
        lines_.push_back(text.substr(start, length));
        start = end + 1;
    }
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    const TextLines file(path);
    return {file.Lines().begin(), file.Lines().end()};
}

void EraseFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace lw
