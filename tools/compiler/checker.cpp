#include "checker.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "exchange_files.h"
#include "install_paths.h"
#include "w/sema/analyse.h"

namespace checker {
namespace fs = std::filesystem;

orvane::StatusReport check(const std::string& source) {
    const w::Analysis analysis = w::analyse(source);
    if (analysis.ok()) return orvane::successReport();
    // Later diagnostics are dropped; front() needs a failed analysis to hold at least one.
    const w::Diagnostic& first = analysis.diagnostics.front();
    return {orvane::Outcome::AlgorithmError, first.pos.line, first.message};
}

namespace {

// The text of the file, or a French reason why it cannot be read.
bool readWhole(const fs::path& path, std::string& text, std::string& reason) {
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
    // For an empty file this sets failbit on buffer, not on in, so an empty text still goes on to
    // check.
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "Le vérificateur n'a pas pu lire l'algorithme " + path.string() + " jusqu'au bout";
        return false;
    }
    text = buffer.str();
    return true;
}

} // namespace

orvane::StatusReport checkFile(const std::string& workingFile) {
    std::string text, reason;
    if (!readWhole(orvane::pathFromAnySeparators(workingFile), text, reason)) return {orvane::Outcome::ToolFailure, 0, reason};
    return check(text);
}

int runProgram(const std::string& workingFile) {
    const fs::path file = orvane::pathFromAnySeparators(workingFile);
    if (workingFile.empty() || !file.has_filename()) {
        std::cerr << "compiler : chemin d'algorithme invalide : « " << workingFile << " »\n";
        return 2;
    }
    // Made absolute first: for a bare name such as a.Alg, parent_path() would otherwise be empty
    // instead of the current folder.
    const fs::path folder = fs::absolute(file).parent_path();
    const orvane::StatusReport report = checkFile(workingFile);
    if (report.outcome == orvane::Outcome::ToolFailure) std::cerr << "compiler : " << report.message << '\n';
    const fs::path statusFile = orvane::resolveUnderRoot(folder, orvane::exchange::kStatusFile);
    if (!orvane::writeStatusFile(statusFile, report)) {
        std::cerr << "compiler : impossible d'écrire le compte rendu " << statusFile.string() << '\n';
        return 1;
    }
    return 0;
}

} // namespace checker
