// The Translator's symbol table holds 100 names: the main program's, plus
// those of the module being translated, plus the working variables it adds
// for that unit (argument temporaries, loop counters of whole arrays, the
// buffer of boolean input, the arrays of creation lists). An algorithm that
// would fill it is refused here, with its reason.
#include <set>

#include "w/sema/sema.h"
#include "w/syntax/limits.h"

namespace w::detail {

namespace {

// Estimates how many names each unit puts in the symbol table, and refuses the program at the
// first unit that goes past kMaxSymbols. checkTables adds up the global names, the module's frame
// and what TemporaryCount finds in the body. That class walks statements and expressions
// recursively and gathers its total in count_, while boolBuffer_ and names_ keep shared working
// variables from being counted twice. It relies on the types the earlier checks stored in the
// tree.
class TemporaryCount {
public:
    // The total is not reset, so each unit needs a fresh object, as checkTables gives it.
    int Count(const Block& body) {
        Walk(body);
        return count_;
    }

private:
    void Walk(const Block& b) {
        for (const StmtPtr& s : b)
            if (s) Statement(*s);
    }

    void Arguments(const std::vector<Argument>& args) {
        for (const Argument& a : args) {
            // Each value argument costs one name at each call, with no sharing between calls. A
            // call with three arguments, one of them by reference, costs two, plus whatever calls
            // inside the arguments cost.
            if (!a.byReference) ++count_;
            Expression(a.value.get());
        }
    }

    void Expression(const Expr* e) {
        // Accepts null, which lets callers pass optional parts such as a missing POUR step without
        // a test.
        if (!e) return;
        switch (e->kind) {
        case ExprKind::Unary: Expression(e->as<UnaryExpr>().operand.get()); return;
        case ExprKind::Binary:
            Expression(e->as<BinaryExpr>().left.get());
            Expression(e->as<BinaryExpr>().right.get());
            return;
        case ExprKind::Call: Arguments(e->as<CallExpr>().args); return;
        case ExprKind::Builtin:
            for (const ExprPtr& a : e->as<BuiltinExpr>().args) Expression(a.get());
            return;
        case ExprKind::Element:
            Expression(e->as<ElementExpr>().base.get());
            for (const ExprPtr& i : e->as<ElementExpr>().indices) Expression(i.get());
            return;
        case ExprKind::Field: Expression(e->as<FieldExpr>().base.get()); return;
        case ExprKind::Header: Expression(e->as<HeaderExpr>().file.get()); return;
        default: return;
        }
    }

    // Looks inside arrays and structures but not into other types that have an element, such as
    // files.
    static bool HoldsBoolean(const Type* t) {
        if (!t) return false;
        if (t->kind == TypeKind::Boolean) return true;
        if (t->kind == TypeKind::Array) return HoldsBoolean(t->element);
        if (t->kind == TypeKind::Struct)
            for (const Type* f : t->fields)
                if (HoldsBoolean(f)) return true;
        return false;
    }

    // An array costs one name for each dimension, plus one when it is not a plain variable: with
    // two dimensions that is 2 for a variable and 3 for another expression. A structure costs 1,
    // or nothing as a plain variable.
    void Transfer(const Type* t, bool plainVariable) {
        if (!t) return;
        if (t->kind == TypeKind::Array) count_ += static_cast<int>(t->dims.size()) + (plainVariable ? 0 : 1);
        if (t->kind == TypeKind::Struct && !plainVariable) ++count_;
    }

    void Statement(const Stmt& s) {
        switch (s.kind) {
        case StmtKind::Assign: Expression(s.as<AssignStmt>().value.get()); return;
        case StmtKind::If:
            Expression(s.as<IfStmt>().cond.get());
            Walk(s.as<IfStmt>().then);
            Walk(s.as<IfStmt>().otherwise);
            return;
        case StmtKind::While:
            Expression(s.as<WhileStmt>().cond.get());
            Walk(s.as<WhileStmt>().body);
            return;
        case StmtKind::For: {
            const auto& f = s.as<ForStmt>();
            Expression(f.start.get());
            Expression(f.limit.get());
            Expression(f.step.get());
            Walk(f.body);
            return;
        }
        case StmtKind::Call: Arguments(s.as<CallStmt>().args); return;
        case StmtKind::Read:
            for (const auto& t : s.as<ReadStmt>().targets) {
                // The first LIRE target that holds a boolean adds two names for the whole unit;
                // later ones add none.
                if (HoldsBoolean(t->type) && !boolBuffer_) {
                    boolBuffer_ = true;
                    count_ += 2;
                }
                Transfer(t->type, true);
            }
            return;
        case StmtKind::Write:
            for (const ExprPtr& e : s.as<WriteStmt>().items) {
                Expression(e.get());
                if (e) Transfer(e->type, e->kind == ExprKind::Name);
            }
            return;
        case StmtKind::Operation:
            for (const ExprPtr& a : s.as<OperationStmt>().args) Expression(a.get());
            return;
        case StmtKind::Creation: {
            const auto& c = s.as<CreationStmt>();
            const std::string& v = c.target->name;
            bool nested = false;
            int m = 0;
            for (const InitValue& value : c.values) {
                // Values that are not lists advance the number too, so the T names carry the
                // position of the value.
                ++m;
                Expression(value.expr.get());
                if (!value.isList()) continue;
                nested = true;
                // For InitStruct on P with three values, the first and third being lists, T1_P and
                // T3_P are added here and S_P below, three names in all.
                if (c.op == Creation::InitStruct && names_.insert("T" + std::to_string(m) + "_" + v).second) ++count_;
            }
            // Other creations need one T name per target, plus an S name when a value is a list.
            // Names already in the set cost nothing, so a second creation of the same target can
            // be free.
            if (c.op != Creation::InitStruct && names_.insert("T_" + v).second) ++count_;
            if ((c.op == Creation::InitStruct || nested) && names_.insert("S_" + v).second) ++count_;
            return;
        }
        }
    }

    int count_ = 0;
    bool boolBuffer_ = false;
    std::set<std::string> names_;
};

} // namespace

void Sema::checkTables() {
    const int globals = static_cast<int>(globals_.size());
    // A count equal to the limit is still accepted.
    if (globals + TemporaryCount().Count(program_.body) > kMaxSymbols) {
        error(program_.debut, formatMessage(Msg::SymbolTableFull), DiagKind::Limit);
        return;
    }
    for (const auto& m : program_.modules) {
        int own = 0;
        for (const Symbol* s : m->frame)
            if (s->kind != SymbolKind::Result) ++own;
        if (globals + own + TemporaryCount().Count(m->body) > kMaxSymbols) {
            error(m->pos, formatMessage(Msg::SymbolTableFull), DiagKind::Limit);
            // Stops at the first module that is too large, so at most one such message is given.
            return;
        }
    }
}

} // namespace w::detail
