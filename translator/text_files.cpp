#include "text_files.h"

#include "errors.h"

namespace lw {

namespace {
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw IoFailure{what + " : " + path.string()};
}
} // namespace

void OutFile::Open(const std::filesystem::path& path) {
    Close();
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) Fail("Impossible d'écrire le fichier", path);
}

void OutFile::OpenAppend(const std::filesystem::path& path) {
    Close();
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::app);
    if (!out_) Fail("Impossible d'écrire le fichier", path);
}

void OutFile::Line(const std::string& text) {
    if (!out_.is_open()) Fail("Fichier non ouvert", path_);
    out_ << text << '\n';
    if (!out_) Fail("Erreur d'écriture dans le fichier", path_);
}

void OutFile::Text(const std::string& text) {
    if (!out_.is_open()) Fail("Fichier non ouvert", path_);
    out_ << text;
    if (!out_) Fail("Erreur d'écriture dans le fichier", path_);
}

void OutFile::Close() {
    if (!out_.is_open()) return;
    out_.close();
    if (!out_) Fail("Erreur d'écriture dans le fichier", path_);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Impossible de lire le fichier", path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (in.bad()) Fail("Erreur de lecture du fichier", path);
    return lines;
}

void EraseFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace lw
