#include "status_file.h"

#include "atomic_file.h"

#include <fstream>
#include <sstream>

namespace orvane {

bool writeStatusFile(const std::filesystem::path& file, const StatusReport& report) {
    const std::string bytes = std::to_string(report.status) + ' ' + std::to_string(report.number) +
                              '\n' + report.message;
    return writeFileAtomically(file, bytes);
}

std::optional<StatusReport> readStatusFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string first;
    std::getline(in, first);
    std::istringstream numbers(first);
    long status = 0;
    StatusReport report;
    if (!(numbers >> status >> report.number)) return std::nullopt;
    report.status = static_cast<unsigned>(status);
    std::getline(in, report.message);
    if (!report.message.empty() && report.message.back() == '\r') report.message.pop_back();
    return report;
}

} // namespace orvane
