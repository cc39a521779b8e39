// The program `indenter WORKFILE STEP OUI|NON`, as the Editor runs it: it
// arranges the working file in place and leaves the status file beside it.
//
// Outcomes: Success (the file is arranged); AlgorithmError, the line and the
// message of the algorithm's first error (the file is left as it was);
// ToolFailure and a French reason when the tool itself cannot do its work
// (arguments, a file that cannot be read or written), the file being left as
// it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arrange.h"
#include "status_file.h"

namespace indenter {

// STEP and OUI|NON; nullopt with a French reason in `error` when they are not
// what the Editor passes.
std::optional<Options> parseOptions(const std::string& step, const std::string& keywords,
                                    std::string& error);

// Arranges the file in place (replaced atomically) and gives the report.
orvane::StatusReport arrangeFile(const std::filesystem::path& file, const Options& options);

// The whole program on its arguments (without the program's name). Returns
// the exit code: 0 once the status file is written, 1 when it cannot be, 2
// when no working file is named.
int runProgram(const std::vector<std::string>& arguments);

} // namespace indenter
