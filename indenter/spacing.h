// How two tokens that follow each other on a line are joined: with a blank or
// not, and whether a line may be broken between them.
#pragma once

#include "w/syntax/lexer.h"

namespace indenter {

struct Join {
    bool blank = true;     // a blank between them
    bool breakable = true; // a long line may be broken between them
};

// The join of `next` to `prev`; `beforePrev` is the token before prev (or
// nullptr), which tells a sign from an operator.
Join joinTokens(const w::Token* beforePrev, const w::Token& prev, const w::Token& next);

// The token is a sign or NON: its operand follows without a break.
bool isPrefixOperator(const w::Token* before, const w::Token& token);

} // namespace indenter
