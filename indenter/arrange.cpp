/*
 * Parses the source, lays out its tokens, joins them with the comments into pieces and prints
 * those; a diagnostic ends the run before any layout.
 */
#include "arrange.h"

#include <algorithm>

#include "layout.h"
#include "pieces.h"
#include "printer.h"
#include "w/parse/parser.h"

namespace indenter {

Arrangement arrange(std::string_view source, const Options& options) {
    const w::ParseResult parsed = w::parse(source);
    Arrangement result;
    if (!parsed.diagnostics.empty()) {
        const w::Diagnostic& first = parsed.diagnostics.front();
        result.line = first.pos.line;
        result.message = first.message;
        return result;
    }
    const w::Program& program = *parsed.program;
    const std::vector<Piece> pieces = makePieces(program, layOut(program), options.upperKeywords);
    // A step of -3 is taken as 0, one of 1000 as 12.
    result.text = print(pieces, std::clamp(options.step, 0, kMaxStep));
    result.ok = true;
    return result;
}

} // namespace indenter
