#include "layout.h"

#include <algorithm>

namespace windent {

namespace {

class Layout {
public:
    explicit Layout(const w::Program& program)
        : program_(program), places_(program.tokens.size()) {}

    std::vector<TokenPlace> Run() {
        // Every SOIT or SOIENT heads a declaration section (or a part of one).
        for (size_t i = 0; i < program_.tokens.size(); ++i)
            if (program_.tokens[i].code == w::Tok::Soit) Open(static_cast<int>(i), 0);
        Declarations(program_.decls);
        Body(program_.debut, program_.body, program_.fin);
        for (const auto& module : program_.modules) {
            Open(module->tokens.first, 0);
            Declarations(module->decls);
            Body(module->debut, module->body, module->fin);
        }
        if (!places_.empty()) Open(0, places_.front().level);
        return std::move(places_);
    }

private:
    void Open(int index, int level) {
        if (index < 0 || index >= static_cast<int>(places_.size())) return;
        places_[static_cast<size_t>(index)] = {true, level};
    }

    // The token that starts at pos (the tokens are in source order).
    int IndexAt(w::SourcePos pos) const {
        const auto& tokens = program_.tokens;
        const auto it = std::lower_bound(
            tokens.begin(), tokens.end(), pos,
            [](const w::Token& t, const w::SourcePos& p) { return t.pos < p; });
        if (it == tokens.end() || it->pos != pos) return -1;
        return static_cast<int>(it - tokens.begin());
    }

    void Declarations(const std::vector<w::Declaration>& decls) {
        for (const w::Declaration& d : decls) Open(d.tokens.first, 1);
    }

    void Body(w::SourcePos debut, const w::Block& body, w::SourcePos fin) {
        Open(IndexAt(debut), 0);
        Statements(body, 1);
        Open(IndexAt(fin), 0);
    }

    // The parser bounds the nesting of blocks, and so this recursion.
    void Statements(const w::Block& block, int level) {
        for (const w::StmtPtr& s : block) Statement(*s, level);
    }

    void Statement(const w::Stmt& s, int level) {
        Open(s.tokens.first, level);
        switch (s.kind) {
        case w::StmtKind::If: {
            const auto& si = s.as<w::IfStmt>();
            Statements(si.then, level + 1);
            if (si.hasElse) Open(IndexAt(si.elsePos), level);
            Statements(si.otherwise, level + 1);
            Open(s.tokens.last, level);
            break;
        }
        case w::StmtKind::While:
            Statements(s.as<w::WhileStmt>().body, level + 1);
            Open(s.tokens.last, level);
            break;
        case w::StmtKind::For:
            Statements(s.as<w::ForStmt>().body, level + 1);
            Open(s.tokens.last, level);
            break;
        default:
            break;
        }
    }

    const w::Program& program_;
    std::vector<TokenPlace> places_;
};

} // namespace

std::vector<TokenPlace> LayOut(const w::Program& program) { return Layout(program).Run(); }

} // namespace windent
