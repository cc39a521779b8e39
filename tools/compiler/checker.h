// The checker `compiler`, run by the Editor before a translation: it checks a
// W algorithm with the front-end and writes the status file of the exchange
// folder, and nothing else.
#pragma once

#include <string>

#include "status_file.h"

namespace lwcheck {

// The report for one algorithm text: 1 "Pas d'erreur", or 2 with the line
// and the message of the first error.
orvane::StatusReport Check(const std::string& source);

// The report for a working file: its check, or, when the file cannot be read,
// outcome 3 with a French message that says what is missing and where (a
// failure of the tool, not a fault of the algorithm).
orvane::StatusReport CheckFile(const std::string& workingFile);

// The whole program: checks the file and writes "f_erreur.txt" next to it.
// Returns the process exit code: 0 once the status file is written, 1 when it
// cannot be, 2 for an argument that names no file.
int Main(const std::string& workingFile);

} // namespace lwcheck
