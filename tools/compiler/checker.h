// The checker `compiler`, run by the Editor before a translation: it checks a
// W algorithm with the front-end and writes the status file of the exchange
// folder, and nothing else.
#pragma once

#include <string>

#include "status_file.h"

namespace checker {

// The report for one algorithm text: Success, or AlgorithmError with the
// line and the message of the first error.
orvane::StatusReport check(const std::string& source);

// The report for a working file: its check, or, when the file cannot be read,
// ToolFailure with a French message that says what is missing and where (a
// failure of the tool, not a fault of the algorithm).
orvane::StatusReport checkFile(const std::string& workingFile);

// The whole program: checks the file and writes the status file next to it.
// Returns the process exit code: 0 once the status file is written, 1 when it
// cannot be, 2 for an argument that names no file.
int runProgram(const std::string& workingFile);

} // namespace checker
