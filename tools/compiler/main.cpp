// compiler <working file>: checks an algorithm before its translation.
#include <iostream>

#include "checker.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: compiler <algorithm>\n";
        return 2;
    }
    return lwcheck::Main(argv[1]);
}
