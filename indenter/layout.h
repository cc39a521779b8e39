// Where the lines of an arranged algorithm start: for each token of a parsed
// program, whether it opens a line and at which nesting level.
//
// Level 0 holds the units' frame (SOIT, DEBUT, FIN, module headers); each
// declaration and each statement of a body is one level deeper than its
// section or block; SINON and the closing words stand at their statement's
// level. Every other token goes on the line of the token before it.
#pragma once

#include <vector>

#include "w/ast/ast.h"

namespace indenter {

struct TokenPlace {
    bool opensLine = false;
    int level = 0;
};

// One place per token of program.tokens (the final End included). The
// program must have parsed without error.
std::vector<TokenPlace> layOut(const w::Program& program);

} // namespace indenter
