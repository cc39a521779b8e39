// The status file "f_erreur.txt" that every tool leaves in the exchange
// folder to tell the Editor how its run ended: line 1 holds the outcome code,
// a blank and a number; line 2 the message, with no line end after it.
//
//   1 0
//   Pas d'erreur
//
// The outcome codes (Outcome below). The Editor reads 1 as success, 2 as an
// error found before running and any other code as an error while running.
//   1  Success: no error. The translators have written their program, the
//      indenter has arranged the file, the interpreter's run went to its end.
//   2  AlgorithmError: the algorithm's first error (lexical, syntax, names,
//      types, or a construct a translator cannot take), found before anything
//      runs; the number is its line. The indenter leaves the file untouched.
//   3  Two meanings, told apart by the tool that wrote it:
//      - RunTimeFault, from the interpreter `executer`: its run stopped on a
//        fault, or was stopped, at the line the number gives;
//      - ToolFailure, from the checker `compiler`, the indenter and the
//        translators `lw_vers_pascal` and `lw_vers_c`: the tool could not do
//        its work whatever the algorithm (arguments, a file missing,
//        unreadable or not written, a malformed library); number 0. The
//        interpreter reports its own failures of that kind (arguments,
//        outputs not written) with 3 and number 0 as well.
// These numbers are those the Editor and every installed tool expect: they
// never change, only their names here.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace orvane {

enum class Outcome : unsigned {
    Success = 1,
    AlgorithmError = 2, // found before anything runs; the number is its line
    RunTimeFault = 3,   // the interpreter's run stopped; the number is its line (0 when unknown)
    ToolFailure = 3,    // the tool could not do its work, whatever the algorithm; number 0
};

// The message that goes with Outcome::Success.
inline constexpr const char* kNoErrorMessage = "Pas d'erreur";

struct StatusReport {
    Outcome outcome{}; // 0 until set: no tool writes it
    long number = 0;   // the source line of the error (0 on success)
    std::string message;
};

// «1 0» and "Pas d'erreur".
StatusReport successReport();

// Writes the file atomically (never empty, never through a symbolic link);
// returns false when it cannot be written.
bool writeStatusFile(const std::filesystem::path& file, const StatusReport& report);

// Reads the file; nullopt when it is missing or line 1 does not hold two numbers.
// An outcome code that no tool writes is kept as read.
std::optional<StatusReport> readStatusFile(const std::filesystem::path& file);

// The code, for messages and test output: "1 (succès)", "3 (échec de l'outil
// ou faute à l'exécution)".
std::ostream& operator<<(std::ostream& out, Outcome outcome);

} // namespace orvane
