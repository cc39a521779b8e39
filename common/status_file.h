// The status file "f_erreur.txt" that every tool leaves in the exchange
// folder: line 1 holds the outcome code, a blank and a number; line 2 the
// message, with no line end after it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

struct StatusReport {
    unsigned status = 0;   // 1 success, 2 error before running, other: error while running
    long number = 0;       // the source line of the error (0 on success)
    std::string message;
};

// Writes the file atomically (never empty, never through a symbolic link);
// returns false when it cannot be written.
bool writeStatusFile(const std::filesystem::path& file, const StatusReport& report);

// Reads the file; nullopt when it is missing or line 1 does not hold two numbers.
std::optional<StatusReport> readStatusFile(const std::filesystem::path& file);

} // namespace orvane
