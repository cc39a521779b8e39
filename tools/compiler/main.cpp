// compiler <working file>: checks an algorithm before its translation.
#include <exception>
#include <iostream>

#include "checker.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage : compiler <algorithme>\n";
        return 2;
    }
    try {
        return checker::runProgram(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "compiler : erreur interne : " << e.what() << '\n';
        return 1;
    }
}
