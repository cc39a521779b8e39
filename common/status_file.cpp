#include "status_file.h"

#include "atomic_file.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace orvane {

StatusReport successReport() {
    return {Outcome::Success, 0, kNoErrorMessage};
}

bool writeStatusFile(const std::filesystem::path& file, const StatusReport& report) {
    const std::string bytes = std::to_string(static_cast<unsigned>(report.outcome)) + ' ' +
                              std::to_string(report.number) + '\n' + report.message;
    return writeFileAtomically(file, bytes);
}

std::optional<StatusReport> readStatusFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string first;
    std::getline(in, first);
    std::istringstream numbers(first);
    long code = 0;
    StatusReport report;
    if (!(numbers >> code >> report.number)) return std::nullopt;
    // Outcome has a fixed underlying type, so a code without an enumerator, such as 7, is still a
    // valid value and survives the cast.
    report.outcome = static_cast<Outcome>(static_cast<unsigned>(code));
    std::getline(in, report.message);
    if (!report.message.empty() && report.message.back() == '\r') report.message.pop_back();
    return report;
}

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    out << static_cast<unsigned>(outcome);
    // RunTimeFault and ToolFailure are both 3, so one label covers them; adding the other would be
    // a duplicate case and would not compile.
    switch (outcome) {
    case Outcome::Success: return out << " (succès)";
    case Outcome::AlgorithmError: return out << " (erreur dans l'algorithme)";
    case Outcome::RunTimeFault: return out << " (échec de l'outil ou faute à l'exécution)";
    }
    return out << " (code inconnu)";
}

} // namespace orvane
