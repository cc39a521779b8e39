/*
 * Fills one table, an entry per token, with the tokens that start a line and their level; a token
 * left unmarked keeps the default and follows on the line before. The passes go from the section
 * words to the main unit and then to each module. A token is found by the index its node carries
 * or, for words known by position, by a search that needs the tokens in source order. A later mark
 * replaces an earlier one on the same token.
 */
#include "layout.h"

#include <algorithm>

namespace indenter {

namespace {

class Layout {
public:
    explicit Layout(const w::Program& program)
        : program_(program), places_(program.tokens.size()) {}

    std::vector<TokenPlace> run() {
        // Every SOIT or SOIENT heads a declaration section (or a part of one).
        for (size_t i = 0; i < program_.tokens.size(); ++i)
            if (program_.tokens[i].code == w::Tok::Soit) openLineAt(static_cast<int>(i), 0);
        placeDeclarations(program_.decls);
        placeBody(program_.debut, program_.body, program_.fin);
        for (const auto& module : program_.modules) {
            openLineAt(module->tokens.first, 0);
            placeDeclarations(module->decls);
            placeBody(module->debut, module->body, module->fin);
        }
        // The first token must open a line even if no pass marked it; handing back its own level
        // keeps a mark already made.
        if (!places_.empty()) openLineAt(0, places_.front().level);
        // Gives the table away, so run() serves once per object; layOut builds a new one for each
        // call.
        return std::move(places_);
    }

private:
    void openLineAt(int index, int level) {
        // Also takes the -1 of a search that found nothing, and leaves the table as it is.
        if (index < 0 || index >= static_cast<int>(places_.size())) return;
        places_[static_cast<size_t>(index)] = {true, level};
    }

    // The token that starts at pos (the tokens are in source order).
    int indexAt(w::SourcePos pos) const {
        const auto& tokens = program_.tokens;
        const auto it = std::lower_bound(
            tokens.begin(), tokens.end(), pos,
            [](const w::Token& t, const w::SourcePos& p) { return t.pos < p; });
        // lower_bound stops at the first token at or after pos, so one that starts later is no
        // match.
        if (it == tokens.end() || it->pos != pos) return -1;
        return static_cast<int>(it - tokens.begin());
    }

    void placeDeclarations(const std::vector<w::Declaration>& decls) {
        for (const w::Declaration& d : decls) openLineAt(d.tokens.first, 1);
    }

    void placeBody(w::SourcePos debut, const w::Block& body, w::SourcePos fin) {
        openLineAt(indexAt(debut), 0);
        placeStatements(body, 1);
        openLineAt(indexAt(fin), 0);
    }

    // The parser bounds the nesting of blocks, and so this recursion.
    void placeStatements(const w::Block& block, int level) {
        for (const w::StmtPtr& s : block) placeStatement(*s, level);
    }

    void placeStatement(const w::Stmt& s, int level) {
        openLineAt(s.tokens.first, level);
        switch (s.kind) {
        case w::StmtKind::If: {
            const auto& si = s.as<w::IfStmt>();
            // With SI at level 1, both parts stand at 2, and SINON and FSI at 1.
            placeStatements(si.then, level + 1);
            // Asks hasElse, not whether the part is empty: a SINON without statements still gets
            // its line.
            if (si.hasElse) openLineAt(indexAt(si.elsePos), level);
            placeStatements(si.otherwise, level + 1);
            openLineAt(s.tokens.last, level);
            break;
        }
        case w::StmtKind::While:
            placeStatements(s.as<w::WhileStmt>().body, level + 1);
            openLineAt(s.tokens.last, level);
            break;
        case w::StmtKind::For:
            placeStatements(s.as<w::ForStmt>().body, level + 1);
            openLineAt(s.tokens.last, level);
            break;
        default:
            break;
        }
    }

    const w::Program& program_;
    std::vector<TokenPlace> places_;
};

} // namespace

std::vector<TokenPlace> layOut(const w::Program& program) { return Layout(program).run(); }

} // namespace indenter
