// The parser: tokens to a syntax tree, by recursive descent with one token of
// look-ahead, accepting exactly the grammar of docs/grammar_w.md (the
// Translator's). Each routine carries its grammar rule.
//
// Where the Translator would stop at the first error, the parser reports the
// error with a message that names the mistake, skips to the next statement or
// declaration, and goes on, so that every error of an algorithm is listed in
// order.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "w/ast/ast.h"

namespace w {

struct ParseResult {
    std::unique_ptr<Program> program;    // always made, with gaps after errors
    std::vector<Diagnostic> diagnostics; // lexical and syntax errors, in source order
};

ParseResult parse(std::string_view source);

} // namespace w
