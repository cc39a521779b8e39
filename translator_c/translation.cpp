/*
 * Turns the text of an algorithm into C and leaves a status report beside the result. The run
 * reads the working file and the library, hands both to the translation proper, saves the program
 * only on success and writes the status last. Faults of the algorithm travel back inside the
 * report, while a ToolError is caught in runTranslator and becomes a report there.
 */
#include "translation.h"

#include <fstream>
#include <sstream>

#include "atomic_file.h"
#include "exchange_files.h"
#include "generator.h"
#include "install_paths.h"
#include "w/sema/analyse.h"

namespace c_translator {

namespace {

constexpr const char* kLibrary = "lw_c/implementations_c.txt";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

} // namespace

Translation translateAlgorithm(std::string_view source, const CLibrary& library) {
    Translation t;
    const w::Analysis analysis = w::analyse(source);
    if (!analysis.ok()) {
        // Diagnostics are in source order, so the front one is the earliest fault; a report
        // carries a single line and message.
        const w::Diagnostic& first = analysis.diagnostics.front();
        t.report = {orvane::Outcome::AlgorithmError, first.pos.line, first.message};
        return t;
    }
    try {
        CGenerator generator(*analysis.program, library);
        // The generator can still refuse a tree that passed analysis. Its throw leaves program
        // empty, because the assignment happens only after generate() returns.
        t.program = joined(generator.generate());
        t.report = orvane::successReport();
    } catch (const TranslationError& e) {
        t.report = {orvane::Outcome::AlgorithmError, e.line(), e.what()};
    }
    return t;
}

orvane::StatusReport runTranslator(const std::filesystem::path& workFile) {
    const std::filesystem::path exchange = workFile.parent_path();
    const std::filesystem::path root = exchange.parent_path();
    const std::filesystem::path statusFile = orvane::resolveUnderRoot(exchange, orvane::exchange::kStatusFile);
    orvane::StatusReport report;
    try {
        std::ifstream in(workFile, std::ios::binary);
        if (!in) throw ToolError("Algorithme introuvable : " + workFile.string());
        std::ostringstream source;
        source << in.rdbuf();
        const CLibrary library = CLibrary::load(orvane::resolveUnderRoot(root, kLibrary));
        const Translation t = translateAlgorithm(source.str(), library);
        report = t.report;
        std::string error;
        // A failed write throws, so the Success copied just above is replaced by ToolFailure
        // before the status is written.
        if (report.outcome == orvane::Outcome::Success &&
            !orvane::writeFileAtomically(orvane::resolveUnderRoot(exchange, orvane::exchange::kCProgram), t.program, &error))
            throw ToolError("Écriture impossible de " + std::string(orvane::exchange::kCProgram) + " : " + error);
    } catch (const ToolError& e) {
        report = {orvane::Outcome::ToolFailure, 0, e.what()};
    }
    orvane::writeStatusFile(statusFile, report);
    return report;
}

} // namespace c_translator
