// The program `indenter WORKFILE STEP OUI|NON`, as the Editor runs it: it
// arranges the working file in place and leaves the status file
// "f_erreur.txt" beside it.
//
// Outcomes: 1 "Pas d'erreur" (the file is arranged); 2, the line and the
// message of the algorithm's first error (the file is left as it was); 3 and
// a French reason when the tool itself cannot do its work (arguments, a file
// that cannot be read or written), the file being left as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arrange.h"
#include "status_file.h"

namespace windent {

// STEP and OUI|NON; nullopt with a French reason in `error` when they are not
// what the Editor passes.
std::optional<Options> ParseOptions(const std::string& step, const std::string& keywords,
                                    std::string& error);

// Arranges the file in place (replaced atomically) and gives the report.
orvane::StatusReport ArrangeFile(const std::filesystem::path& file, const Options& options);

// The whole program on its arguments (without the program's name). Returns
// the exit code: 0 once the status file is written, 1 when it cannot be, 2
// when no working file is named.
int Main(const std::vector<std::string>& arguments);

} // namespace windent
