/*
 * Runs the indenter on one file: checks the arguments, reads the algorithm, arranges it in memory
 * and replaces the file only when all of that succeeded. Whatever happens after the path is known
 * ends in a StatusReport, written beside the algorithm for the caller to read. The exit code
 * therefore says whether a report could be written, not whether the algorithm was arranged.
 * ToolFailure stands for a problem with arguments or files, AlgorithmError for a text that
 * arrange() refused.
 */
#include "tool.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <sstream>

#include "atomic_file.h"
#include "exchange_files.h"
#include "install_paths.h"

namespace indenter {

namespace fs = std::filesystem;

namespace {

// The 12 is written out by hand, so it has to change together with kMaxStep, which parseOptions
// checks.
constexpr const char* kUsage = "indenter <algorithme> <pas de 0 à 12> OUI|NON";

// The bytes of the file, or a French reason why they cannot be read.
bool readAlgorithm(const fs::path& path, std::string& text, std::string& reason) {
    // With an error_code, these checks do not throw on a file system error.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        reason = "L'arrangeur ne trouve pas l'algorithme à arranger : " + path.string() +
                 " n'existe pas";
        return false;
    }
    // On Linux a folder can be opened as a stream and fails only when read, so it is told apart
    // before opening.
    if (fs::is_directory(path, ec)) {
        reason = "L'arrangeur attend un fichier d'algorithme, pas le dossier " + path.string();
        return false;
    }
    // Binary mode keeps line ends and bytes as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "L'arrangeur ne peut pas ouvrir l'algorithme " + path.string() + " (" +
                 orvane::reasonInFrench(errno) + ")";
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets the fail bit of buffer, not of in, so it is read successfully as an empty
    // text.
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "L'arrangeur n'a pas pu lire l'algorithme " + path.string() + " jusqu'au bout";
        return false;
    }
    text = buffer.str();
    return true;
}

} // namespace

std::optional<Options> parseOptions(const std::string& step, const std::string& keywords,
                                    std::string& error) {
    Options options;
    // At most two digits are let through, so stoi can neither throw nor overflow. "07" gives 7,
    // while "007", "-1" and "" become -1 and share the error below with 13.
    const bool digits = !step.empty() && step.size() <= 2 &&
                        step.find_first_not_of("0123456789") == std::string::npos;
    options.step = digits ? std::stoi(step) : -1;
    if (options.step < 0 || options.step > kMaxStep) {
        error = "Pas d'aération invalide : « " + step + " » (un nombre de 0 à " +
                std::to_string(kMaxStep) + " est attendu)";
        return std::nullopt;
    }
    // The comparison ignores case, so "oui" is accepted. The message quotes the word as it was
    // given.
    std::string word = keywords;
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (word != "OUI" && word != "NON") {
        error = "Choix des majuscules invalide : « " + keywords + " » (OUI ou NON est attendu)";
        return std::nullopt;
    }
    options.upperKeywords = word == "OUI";
    return options;
}

// The steps go from reading to arranging to writing, and each failure returns before the file is
// touched. Only an AlgorithmError carries a line number; tool failures give 0.
orvane::StatusReport arrangeFile(const fs::path& file, const Options& options) {
    std::string source, reason;
    if (!readAlgorithm(file, source, reason)) return {orvane::Outcome::ToolFailure, 0, reason};
    const Arrangement arranged = arrange(source, options);
    if (!arranged.ok) return {orvane::Outcome::AlgorithmError, arranged.line, arranged.message};
    if (!orvane::writeFileAtomically(file, arranged.text, &reason))
        return {orvane::Outcome::ToolFailure, 0, reason + " : l'algorithme n'a pas été arrangé"};
    return orvane::successReport();
}

int runProgram(const std::vector<std::string>& arguments) {
    const fs::path file =
        arguments.empty() ? fs::path() : orvane::pathFromAnySeparators(arguments[0]);
    // A path ending in a separator has no file name and is refused like an empty one, before any
    // report is attempted.
    if (file.empty() || !file.has_filename()) {
        std::cerr << "usage : " << kUsage << '\n';
        return 2;
    }
    orvane::StatusReport report;
    std::string error;
    // The count is checked first because the next branch reads arguments[1] and arguments[2].
    if (arguments.size() != 3) {
        report = {orvane::Outcome::ToolFailure, 0, "Arguments attendus : " + std::string(kUsage)};
    } else if (const auto options = parseOptions(arguments[1], arguments[2], error)) {
        report = arrangeFile(file, *options);
    } else {
        report = {orvane::Outcome::ToolFailure, 0, error};
    }
    if (report.outcome == orvane::Outcome::ToolFailure) std::cerr << "indenter : " << report.message << '\n';
    // The path is made absolute first, since a bare name such as "a.Alg" has an empty parent path.
    const fs::path statusFile =
        orvane::resolveUnderRoot(fs::absolute(file).parent_path(), orvane::exchange::kStatusFile);
    // Without a status file the caller has nothing to read, so this failure gets an exit code of
    // its own.
    if (!orvane::writeStatusFile(statusFile, report)) {
        std::cerr << "indenter : impossible d'écrire le compte rendu " << statusFile.string()
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace indenter
