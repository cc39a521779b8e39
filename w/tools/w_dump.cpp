// w_dump FILE [--annotated]: prints the syntax tree the front-end makes of a
// W algorithm (with types and slots when annotated), or its errors (a
// developer tool, not installed).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "w/ast/dump.h"
#include "w/sema/analyse.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: w_dump FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "w_dump: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const w::Analysis result = w::analyse(text.str());
    const bool annotated = argc > 2 && std::string(argv[2]) == "--annotated";
    for (const w::Diagnostic& d : result.diagnostics)
        std::cout << "ligne " << d.pos.line << ", colonne " << d.pos.column << " : " << d.message << '\n';
    if (result.diagnostics.empty()) std::cout << w::dumpTree(*result.program, {annotated});
    return result.diagnostics.empty() ? 0 : 1;
}
