// lw_vers_c: translates one W algorithm into a C program, Prog_c.txt, beside
// it. Usage: lw_vers_c <root>/Lw_Tmp/F_A_X
//
// The outcome is in the status file f_erreur.txt (Success; AlgorithmError
// and the line for a fault of the algorithm; ToolFailure for a fault of the
// translator); a fault is also written as one line on standard error, and
// the exit code is then 1.
#include <iostream>

#include "install_paths.h"
#include "translation.h"

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::cerr << "Usage : lw_vers_c <racine>/Lw_Tmp/F_A_X\n";
        return 1;
    }
    const orvane::StatusReport report = c_translator::runTranslator(orvane::pathFromAnySeparators(argv[1]));
    if (report.outcome == orvane::Outcome::Success) return 0;
    std::cerr << (report.number > 0 ? "Ligne " + std::to_string(report.number) + " : " : std::string())
              << report.message << '\n';
    return 1;
}
