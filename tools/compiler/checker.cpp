#include "checker.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "install_paths.h"
#include "w/sema/analyse.h"

namespace lwcheck {
namespace fs = std::filesystem;

orvane::StatusReport Check(const std::string& source) {
    const w::Analysis analysis = w::analyse(source);
    if (analysis.ok()) return {1, 0, "Pas d'erreur"};
    const w::Diagnostic& first = analysis.diagnostics.front();
    return {2, first.pos.line, first.message};
}

namespace {

// The text of the file, or a French reason why it cannot be read.
bool ReadWhole(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        reason = "Le vérificateur ne trouve pas l'algorithme à vérifier : " + path.string() +
                 " n'existe pas";
        return false;
    }
    if (fs::is_directory(path, ec)) {
        reason = "Le vérificateur attend un fichier d'algorithme, pas le dossier " + path.string();
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "Le vérificateur ne peut pas ouvrir l'algorithme " + path.string() + " (" +
                 std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "Le vérificateur n'a pas pu lire l'algorithme " + path.string() + " jusqu'au bout";
        return false;
    }
    text = buffer.str();
    return true;
}

} // namespace

orvane::StatusReport CheckFile(const std::string& workingFile) {
    std::string text, reason;
    if (!ReadWhole(orvane::pathFromAnySeparators(workingFile), text, reason)) return {3, 0, reason};
    return Check(text);
}

int Main(const std::string& workingFile) {
    const fs::path file = orvane::pathFromAnySeparators(workingFile);
    if (workingFile.empty() || !file.has_filename()) {
        std::cerr << "compiler : chemin d'algorithme invalide : « " << workingFile << " »\n";
        return 2;
    }
    const fs::path folder = fs::absolute(file).parent_path();
    const orvane::StatusReport report = CheckFile(workingFile);
    if (report.status == 3) std::cerr << "compiler : " << report.message << '\n';
    const fs::path statusFile = orvane::resolveUnderRoot(folder, "f_erreur.txt");
    if (!orvane::writeStatusFile(statusFile, report)) {
        std::cerr << "compiler : impossible d'écrire le compte rendu " << statusFile.string() << '\n';
        return 1;
    }
    return 0;
}

} // namespace lwcheck
