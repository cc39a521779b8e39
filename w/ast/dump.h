// A readable text of a syntax tree, one node per line, for golden tests and
// for reading what the parser made of an algorithm.
#pragma once

#include <string>

#include "w/ast/ast.h"

namespace w {

struct DumpOptions {
    bool annotations = false; // types of expressions and the slots of names (after sema)
};

std::string dumpTree(const Program& program, DumpOptions options = {});

} // namespace w
