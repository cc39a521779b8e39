// The whole front-end on one algorithm: lexing, parsing and the checks of
// names and types. This is what the checker and every back-end call.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "w/ast/ast.h"

namespace w {

struct Analysis {
    std::unique_ptr<Program> program;    // annotated as w/ast/ast.h says when ok()
    std::vector<Diagnostic> diagnostics; // every error, in source order
    bool ok() const { return diagnostics.empty(); }
};

Analysis analyse(std::string_view source);

// The checks alone, on a parsed program: resolves names, gives types, and
// adds its errors to diagnostics (kept in source order).
void check(Program& program, std::vector<Diagnostic>& diagnostics);

} // namespace w
