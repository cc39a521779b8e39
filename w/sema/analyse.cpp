#include "w/sema/analyse.h"

#include "w/parse/parser.h"
#include "w/sema/sema.h"

namespace w {

Analysis analyse(std::string_view source) {
    ParseResult parsed = parse(source);
    Analysis analysis;
    analysis.program = std::move(parsed.program);
    std::vector<Diagnostic> checks;
    detail::Sema(*analysis.program, checks).run();
    analysis.diagnostics = std::move(parsed.diagnostics);
    // After a lexical or syntax error the checks see only part of the
    // algorithm: what they find past that error may only follow from it, so
    // only their findings before it are kept.
    const SourcePos cut = analysis.diagnostics.empty() ? SourcePos{1 << 30, 0} : analysis.diagnostics.front().pos;
    for (Diagnostic& d : checks)
        if (d.pos < cut) analysis.diagnostics.push_back(std::move(d));
    sortByPlace(analysis.diagnostics);
    return analysis;
}

} // namespace w
