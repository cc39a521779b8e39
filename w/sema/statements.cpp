// Statements.
#include <algorithm>

#include "w/sema/sema.h"
#include "w/sema/type_rules.h"
#include "w/syntax/limits.h"

namespace w::detail {

namespace {

// One more level of the walk for the life of the object; past the limit the
// walk goes no deeper (the parser keeps trees far shallower).
class Depth {
public:
    // The level is counted before tooDeep is asked, so the current statement is included in the
    // depth.
    explicit Depth(Sema& s) : s_(s) { ++s_.depth_; }
    // Lowering the level here covers each return path of the function that owns the object.
    ~Depth() { --s_.depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    bool tooDeep(SourcePos pos) {
        // A depth equal to the sum is still accepted; the next level is refused.
        if (s_.depth_ <= kMaxTreeDepth + kMaxNesting) return false;
        if (!s_.tooDeep_)
            s_.error(pos, formatMessage(Msg::TooDeep, {std::to_string(kMaxNesting)}), DiagKind::Limit);
        // The flag limits the message to one for the whole program, but true is returned at each
        // later place that is too deep, so the walk still stops there.
        s_.tooDeep_ = true;
        return true;
    }

private:
    Sema& s_;
};

// Whole values LIRE and ECRIRE handle: scalars, arrays of scalars, structures.
bool Transferable(const Type* t) {
    // An error type passes, so that it draws no further message from LIRE or ECRIRE.
    if (isError(t)) return true;
    if (t->isScalar() || t->kind == TypeKind::Struct) return true;
    // An array of structures is refused, although a structure by itself is accepted whatever its
    // fields are.
    return t->kind == TypeKind::Array && t->element && t->element->isScalar();
}

// The limit is inclusive: five dimensions pass and six are reported.
constexpr size_t kMaxTransferDimensions = 5;

} // namespace

void Sema::block(Block& b) {
    for (StmtPtr& s : b)
        if (s) statement(*s);
}

void Sema::statement(Stmt& s) {
    Depth depth(*this);
    if (depth.tooDeep(s.pos)) return;
    switch (s.kind) {
    case StmtKind::Assign: assignStatement(s.as<AssignStmt>()); return;
    case StmtKind::If: {
        auto& i = s.as<IfStmt>();
        condition(i.cond, "SI");
        block(i.then);
        block(i.otherwise);
        return;
    }
    case StmtKind::While: {
        auto& w = s.as<WhileStmt>();
        condition(w.cond, "TANTQUE");
        block(w.body);
        return;
    }
    case StmtKind::For: forStatement(s.as<ForStmt>()); return;
    case StmtKind::Call: {
        auto& c = s.as<CallStmt>();
        c.module = callee(c.callee, c.calleePos, false);
        arguments(c.module, c.callee, c.calleePos, c.args);
        return;
    }
    case StmtKind::Read: readStatement(s.as<ReadStmt>()); return;
    case StmtKind::Write: writeStatement(s.as<WriteStmt>()); return;
    case StmtKind::Operation: operation(s.as<OperationStmt>()); return;
    case StmtKind::Creation: creation(s.as<CreationStmt>()); return;
    }
}

// Looks at n.symbol, so the name must be resolved first. A null symbol is passed over because
// resolve has already reported it.
void Sema::checkWritable(NameExpr& n, const char* what) {
    const Symbol* s = n.symbol;
    if (!s) return;
    if (std::find(forCounters_.begin(), forCounters_.end(), s) != forCounters_.end()) {
        error(n.pos, formatMessage(Msg::ForCounterChanged, {n.name}));
        return;
    }
    if (s->kind == SymbolKind::Module || s->kind == SymbolKind::File || s->kind == SymbolKind::Result)
        error(n.pos, formatMessage(Msg::NotAVariable, {n.name, what}));
}

void Sema::assignStatement(AssignStmt& s) {
    NameExpr& target = *s.target;
    // lookup is used before resolve so that the value gets checked whatever the target turns out
    // to be, even an undeclared name.
    const Symbol* sym = lookup(target.name);
    const Type* value = expression(s.value.get());
    if (!sym) {
        resolve(target);
        return;
    }
    // Inside a function, its name finds the Result symbol in locals_ before the module symbol in
    // globals_. Reaching the module symbol therefore means the assignment stands outside that
    // function, or names an action.
    if (sym->kind == SymbolKind::Module) {
        const bool function = sym->type->kind == TypeKind::Function;
        error(target.pos, formatMessage(function ? Msg::ResultOutsideFunction : Msg::NotAVariable,
                                        {target.name, "une affectation"}));
        return;
    }
    resolve(target);
    target.type = sym->type;
    if (sym->kind == SymbolKind::File) {
        error(target.pos, formatMessage(Msg::NotAVariable, {target.name, "une affectation"}));
        return;
    }
    if (std::find(forCounters_.begin(), forCounters_.end(), sym) != forCounters_.end()) {
        error(target.pos, formatMessage(Msg::ForCounterChanged, {target.name}));
        return;
    }
    // At most one message is given for the value: the mixing of record buffers with other places
    // is looked at only when the types agree, and NIL and error values are exempt from it.
    if (s.value && !assignable(sym->type, *s.value))
        error(s.value->pos, formatMessage(Msg::TypeMismatchAssign,
                                          {typeText(sym->type), typeText(value), target.name}));
    else if (s.value && isRecordBuffer(sym) != isRecordBufferValue(*s.value) && !isError(value) &&
             value->kind != TypeKind::Nil)
        error(s.value->pos, formatMessage(Msg::BufferMix, {typeText(sym->type)}));
}

void Sema::condition(ExprPtr& cond, const char* statement) {
    const Type* t = expression(cond.get());
    if (!isError(t) && t->kind != TypeKind::Boolean)
        error(cond->pos, formatMessage(Msg::ConditionNotBoolean, {statement, typeText(t)}));
}

void Sema::forStatement(ForStmt& s) {
    NameExpr& var = *s.var;
    const Symbol* sym = resolve(var);
    // The tests are chained, so a counter gets one message at most. An integer parameter is
    // refused as a counter too.
    if (sym) {
        var.type = sym->type;
        if (sym->kind != SymbolKind::Variable || sym->isParameter)
            error(var.pos, formatMessage(Msg::ForCounterNotVariable, {var.name}));
        else if (!isError(sym->type) && sym->type->kind != TypeKind::Integer)
            error(var.pos, formatMessage(Msg::ForVariableNotInteger, {var.name, typeText(sym->type)}));
        else if (std::find(forCounters_.begin(), forCounters_.end(), sym) != forCounters_.end())
            error(var.pos, formatMessage(Msg::ForCounterChanged, {var.name}));
    }
    expectInteger(s.start.get(), "Le début");
    expectInteger(s.limit.get(), "La fin");
    if (s.step) expectInteger(s.step.get(), "Le pas");
    // A counter of a Pascal FOR loop cannot change inside the loop.
    const bool counted = sym && (s.form == ForForm::Up || s.form == ForForm::Down);
    // The counter is protected during the body alone: after the pop it may be assigned again. It
    // is pushed even when a fault was reported above, and the same flag guards push and pop to
    // keep them paired.
    if (counted) forCounters_.push_back(sym);
    block(s.body);
    if (counted) forCounters_.pop_back();
}

void Sema::readStatement(ReadStmt& s) {
    for (auto& target : s.targets) {
        const Symbol* sym = resolve(*target);
        if (!sym) continue;
        target->type = sym->type;
        if (sym->kind == SymbolKind::Module || sym->kind == SymbolKind::Result ||
            sym->kind == SymbolKind::File || !Transferable(sym->type)) {
            error(target->pos, formatMessage(Msg::ReadTarget, {target->name, typeText(sym->type)}));
            continue;
        }
        // An array with too many dimensions is reported, but the target still goes on to the next
        // test.
        if (sym->type->kind == TypeKind::Array && sym->type->dims.size() > kMaxTransferDimensions)
            error(target->pos, formatMessage(Msg::TooManyDimensions, {target->name}));
        // Modules, files and results have already left the loop above, so what this call can still
        // report is the counter of a running POUR.
        checkWritable(*target, "LIRE");
    }
}

void Sema::writeStatement(WriteStmt& s) {
    for (ExprPtr& item : s.items) {
        const Type* t = expression(item.get());
        if (isError(t)) continue;
        // NIL is refused whatever Transferable answers for it.
        if (!Transferable(t) || t->kind == TypeKind::Nil)
            error(item->pos, formatMessage(Msg::WriteValue, {typeText(t)}));
        else if (t->kind == TypeKind::Array && t->dims.size() > kMaxTransferDimensions)
            error(item->pos, formatMessage(Msg::TooManyDimensions, {typeText(t)}));
    }
}

} // namespace w::detail
