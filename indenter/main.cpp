// indenter <working file> <step> OUI|NON: arranges a W algorithm in place.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tool.h"

int main(int argc, char** argv) {
    try {
        return indenter::runProgram(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "indenter : erreur interne : " << e.what() << '\n';
        return 1;
    }
}
