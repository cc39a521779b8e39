/*
 * Finds out once, at construction, which modules may change something their caller can see, then
 * answers for an expression whether it may call one. Walking a statement leads into its
 * expressions, and both walks look up called modules in the table being filled, so the constructor
 * repeats until the table settles. Unresolved names, unlisted modules and statement kinds without
 * a case count as changes.
 */
#include "effects.h"

namespace c_translator {
namespace {

// A variable that other code sees: the main program's, or a parameter
// (shared with the caller).
bool seenOutside(const w::NameExpr& n) {
    const w::Symbol* s = n.symbol;
    if (!s) return true;
    // Tested before the storage, so that giving a function its result does not by itself make the
    // module active.
    if (s->kind == w::SymbolKind::Result) return false;
    return s->storage == w::Storage::Global || s->isParameter;
}

} // namespace

Effects::Effects(const w::Program& program) {
    // All entries must exist before the first pass, because activeModule takes a missing module
    // for active.
    for (const auto& m : program.modules) active_[m.get()] = false;
    // A module is active when it changes something itself or calls an active
    // module: repeat until no module changes its mind.
    for (bool changed = true; changed;) {
        // Flags only go from false to true, so the loop ends. If the first module calls the
        // second, the second the third, and only the third writes a global, three passes mark them
        // in reverse order and a fourth finds nothing new. Recursive modules that change nothing
        // stay inactive.
        changed = false;
        for (const auto& m : program.modules) {
            if (active_[m.get()] || !changesSomething(*m)) continue;
            active_[m.get()] = true;
            changed = true;
        }
    }
}

bool Effects::activeModule(const w::Module* m) const {
    const auto found = active_.find(m);
    return found == active_.end() || found->second;
}

bool Effects::active(const w::Expr& e) const {
    switch (e.kind) {
    case w::ExprKind::Unary: return active(*e.as<w::UnaryExpr>().operand);
    case w::ExprKind::Binary: {
        const auto& b = e.as<w::BinaryExpr>();
        return active(*b.left) || active(*b.right);
    }
    case w::ExprKind::Call: {
        const auto& c = e.as<w::CallExpr>();
        if (activeModule(c.module)) return true;
        // An inactive module can still receive an argument whose own evaluation calls an active
        // one.
        for (const w::Argument& a : c.args)
            if (active(*a.value)) return true;
        return false;
    }
    case w::ExprKind::Builtin:
        for (const w::ExprPtr& a : e.as<w::BuiltinExpr>().args)
            if (active(*a)) return true;
        return false;
    case w::ExprKind::Element: {
        const auto& el = e.as<w::ElementExpr>();
        if (active(*el.base)) return true;
        for (const w::ExprPtr& i : el.indices)
            if (active(*i)) return true;
        return false;
    }
    case w::ExprKind::Field: return active(*e.as<w::FieldExpr>().base);
    case w::ExprKind::Header: return active(*e.as<w::HeaderExpr>().file);
    default: return false;
    }
}

bool Effects::changesSomething(const w::Module& m) const {
    for (const w::StmtPtr& s : m.body)
        if (changes(*s)) return true;
    return false;
}

// Whether a statement may change what its module's caller sees: a shared
// variable, memory, the input or the output.
bool Effects::changes(const w::Stmt& s) const {
    auto any = [this](const w::Block& b) {
        for (const w::StmtPtr& inner : b)
            if (changes(*inner)) return true;
        return false;
    };
    switch (s.kind) {
    case w::StmtKind::Assign: {
        const auto& a = s.as<w::AssignStmt>();
        return seenOutside(*a.target) || active(*a.value);
    }
    case w::StmtKind::If: {
        const auto& i = s.as<w::IfStmt>();
        return active(*i.cond) || any(i.then) || any(i.otherwise);
    }
    case w::StmtKind::While: {
        const auto& wh = s.as<w::WhileStmt>();
        return active(*wh.cond) || any(wh.body);
    }
    case w::StmtKind::For: {
        const auto& f = s.as<w::ForStmt>();
        return seenOutside(*f.var) || active(*f.start) || active(*f.limit) || (f.step && active(*f.step)) ||
               any(f.body);
    }
    case w::StmtKind::Call: {
        const auto& c = s.as<w::CallStmt>();
        if (activeModule(c.module)) return true;
        for (const w::Argument& a : c.args)
            if (active(*a.value)) return true;
        return false;
    }
    // A statement kind added later lands here and makes its module active until it gets its own
    // case.
    default:
        return true; // LIRE, ECRIRE, operations and creations
    }
}

} // namespace c_translator
