// Fuzz target: the whole front-end (lexer, parser, checks, tree dump) on
// arbitrary bytes. Every input must end in a tree or a list of errors: never
// a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "w/ast/dump.h"
#include "w/sema/analyse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const w::Analysis analysis = w::analyse(source);
    if (analysis.ok()) {
        const std::string dump = w::dumpTree(*analysis.program, {true});
        if (dump.empty()) __builtin_trap();
    } else {
        // errors come in source order, each with a place and a message
        for (size_t i = 0; i < analysis.diagnostics.size(); ++i) {
            const w::Diagnostic& d = analysis.diagnostics[i];
            if (d.pos.line < 1 || d.message.empty()) __builtin_trap();
            if (i > 0 && d.pos < analysis.diagnostics[i - 1].pos) __builtin_trap();
        }
    }
    return 0;
}
