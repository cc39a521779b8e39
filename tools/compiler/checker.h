// The checker: parses a working file with the Translator's parser, in the
// mode that reports undeclared names, without leaving any file of the
// translation behind, and writes the status file of the exchange folder.
#pragma once

#include <string>

#include "status_file.h"

namespace lwcheck {

// The report for one working file: 1 "Pas d'erreur", or 2 with the line and
// the message of the first error.
orvane::StatusReport Check(const std::string& workingFile);

// The whole program: checks the file and writes "f_erreur.txt" next to it.
// Returns the process exit code (0 once the status file is written).
int Main(const std::string& workingFile);

} // namespace lwcheck
