// One run of lw_vers_c: the working file in, Prog_c.txt and f_erreur.txt out,
// both beside it (the exchange folder), both written atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "c_library.h"
#include "status_file.h"

namespace c_translator {

struct Translation {
    orvane::StatusReport report; // Success, or AlgorithmError and the line of the algorithm's fault
    std::string program;         // the C program, on Success
};

// Translates the text of an algorithm with the given library.
Translation translateAlgorithm(std::string_view source, const CLibrary& library);

// The whole run on <root>/Lw_Tmp/F_A_X: the library is read from
// <root>/lw_c/implementations_c.txt (any letter case). A fault of the
// translator itself (library missing or malformed, unreadable working file)
// gives ToolFailure and its French message; the previous Prog_c.txt is then
// left as it was.
orvane::StatusReport runTranslator(const std::filesystem::path& workFile);

} // namespace c_translator
