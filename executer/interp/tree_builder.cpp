// The tree builder's frame: types, variables, modules, and the statements that
// steer the run (assignment, SI, TANTQUE, POUR, APPEL).
#include "tree_builder.h"

#include "calls.h"
#include "runtime/arithmetic.h"
#include "runtime/machines.h"
#include "show.h"
#include "trace/tracer.h"

namespace executer {

// ---- Types, places, modules ----------------------------------------------------

TreeBuilder::TreeBuilder(const w::Program& program) : program_(program) {}

void TreeBuilder::fail(int line, const std::string& message) const { throw UnsupportedConstruct{line, message}; }

// Translates a syntax type once: types_ remembers the result, so a later use of the same w::Type
// gets the same pointer. Scalars come straight from the table; other kinds are filled into r,
// checked and added. It writes into out_->types, so build() must have created out_ first. A null
// type or a kind without a case gives null.
const Type* TreeBuilder::type(const w::Type* t) {
    if (!t) return nullptr;
    if (const auto found = types_.find(t); found != types_.end()) return found->second;
    TypeTable& table = out_->types;
    const Type* result = nullptr;
    Type r;
    switch (t->kind) {
    case w::TypeKind::Integer: result = table.scalar(TypeKind::Int); break;
    case w::TypeKind::Boolean: result = table.scalar(TypeKind::Bool); break;
    case w::TypeKind::Char: result = table.scalar(TypeKind::Char); break;
    case w::TypeKind::String: result = table.scalar(TypeKind::Str); break;
    case w::TypeKind::List: r.kind = TypeKind::List; break;
    case w::TypeKind::BiList: r.kind = TypeKind::BiList; break;
    case w::TypeKind::Queue: r.kind = TypeKind::Queue; break;
    case w::TypeKind::Stack: r.kind = TypeKind::Stack; break;
    case w::TypeKind::Tree: r.kind = TypeKind::Tree; break;
    case w::TypeKind::MTree: r.kind = TypeKind::MTree; r.order = t->order; break;
    case w::TypeKind::Array:
        r.kind = TypeKind::Array;
        r.dynamic = t->dynamic;
        r.dims.assign(t->dims.begin(), t->dims.end());
        break;
    case w::TypeKind::Struct: r.kind = TypeKind::Struct; r.dynamic = t->dynamic; break;
    case w::TypeKind::File: r.kind = TypeKind::File; break;
    case w::TypeKind::Function: return type(t->element);
    default: return nullptr;
    }
    if (!result) {
        if (r.kind == TypeKind::MTree && r.order < 1) fail(0, "Arbre m-aire d'ordre " + std::to_string(r.order));
        for (int d : r.dims)
            if (d < 1) fail(0, "Tableau de dimension " + std::to_string(d) + " : une dimension vaut au moins 1");
        r.element = type(t->element);
        for (const w::Type* f : t->kind == w::TypeKind::File ? t->header : t->fields) r.fields.push_back(type(f));
        result = table.add(std::move(r));
        // Checked after add(), because elementCount and text are read from the table's entry, not
        // from r.
        if (result->kind == TypeKind::Array && result->elementCount > static_cast<std::int64_t>(Heap::kMaxLiveSlots))
            fail(0, "Tableau trop grand : " + result->text);
        if (result->kind == TypeKind::File) {
            if (!result->element || !storableInFile(*result->element))
                fail(0, "Fichier dont les enregistrements ne se rangent pas dans un fichier : " + result->text);
            for (const Type* h : result->fields)
                if (!h->isScalar()) fail(0, "En-tête de fichier dont un champ n'est pas un scalaire : " + result->text);
        }
    }
    types_[t] = result;
    return result;
}

// Settles at build time where a variable lives. The symbol's type is preferred to the expression's
// when there is a symbol, and the spelling to the name, for messages and the trace. A negative
// slot means that no place was given, and is refused.
Place TreeBuilder::place(const w::NameExpr& n) {
    Place p;
    p.storage = n.storage;
    p.slot = n.slot;
    p.name = n.spelling.empty() ? n.name : n.spelling;
    p.type = n.symbol ? type(n.symbol->type) : type(n.type);
    if (p.slot < 0) fail(n.pos.line, "Nom sans place : " + p.name);
    return p;
}

std::vector<ExecutableArgument> TreeBuilder::arguments(const std::vector<w::Argument>& args) {
    std::vector<ExecutableArgument> out;
    for (const w::Argument& a : args) {
        ExecutableArgument c;
        // A by-reference argument shares the caller's variable just when it is a plain name;
        // another expression, such as N + 1, is kept as a value to evaluate. One of place and
        // value is filled, and shared tells which.
        c.shared = a.byReference && a.value->kind == w::ExprKind::Name;
        if (c.shared) c.place = place(a.value->as<w::NameExpr>());
        else c.value = expression(*a.value);
        out.push_back(std::move(c));
    }
    return out;
}

// build() registers the modules before it translates a body, so a missing entry means a call to a
// module absent from the program. The reference must stay valid for the whole run, since
// CallAction keeps it.
const ExecutableModule& TreeBuilder::module(const w::Module* m, int line) {
    const auto found = modules_.find(m);
    if (!m || found == modules_.end()) fail(line, "Appel d'un module qui n'est pas écrit");
    return *found->second;
}

namespace {

// The slots of a frame: their types and which hold a static structure or
// array from the start (variables, buffers and a function's result).
void frameSlots(TreeBuilder& builder, const std::vector<const w::Symbol*>& frame, std::vector<const Type*>& types,
           std::vector<bool>& allocated, std::vector<std::string>& names) {
    for (const w::Symbol* s : frame) {
        const Type* t = s ? builder.type(s->type) : nullptr;
        // A missing symbol still pushes an entry (null type, empty name, not allocated), which
        // keeps the three vectors in step with the frame's indices.
        types.push_back(t);
        names.push_back(s ? s->name : std::string());
        allocated.push_back(s && t && !s->isParameter && s->kind != w::SymbolKind::Module &&
                            t->isStaticValue());
    }
}

} // namespace

std::unique_ptr<ExecutableProgram> TreeBuilder::build() {
    out_ = std::make_unique<ExecutableProgram>();
    frameSlots(*this, program_.globals, out_->globalTypes, out_->globalAllocated, out_->globalNames);
    // Every module first, so that calls (recursive ones too) find their callee.
    for (const auto& m : program_.modules) {
        // modules_ and the CallAction nodes keep the address of this element, so modules must be a
        // container that doesn't move its elements as it grows.
        ExecutableModule& cm = out_->modules.emplace_back();
        cm.ast = m.get();
        cm.name = m->name.spelling.empty() ? m->name.name : m->name.spelling;
        cm.isFunction = m->isFunction;
        cm.frameSize = static_cast<int>(m->frame.size());
        cm.parameterCount = static_cast<int>(m->params.size());
        cm.resultSlot = m->resultSymbol ? m->resultSymbol->slot : -1;
        cm.finLine = m->fin.line > 0 ? m->fin.line : m->endLine;
        frameSlots(*this, m->frame, cm.slotTypes, cm.allocated, cm.slotNames);
        if (cm.isFunction && cm.resultSlot < 0) fail(m->pos.line, "Fonction sans résultat : " + cm.name);
        modules_[m.get()] = &cm;
    }
    for (ExecutableModule& cm : out_->modules) cm.body = block(cm.ast->body);
    out_->main = block(program_.body);
    out_->finLine = program_.fin.line;
    // out_ is a member, so it has to be moved out explicitly. The builder is left without a
    // program, and type() can't add to one until build() runs again.
    return std::move(out_);
}

Code TreeBuilder::block(const w::Block& b) {
    Code code;
    for (const w::StmtPtr& s : b) code.push_back(statement(*s));
    return code;
}

// ---- Statements ------------------------------------------------------------------

namespace {

bool tracing(const RunContext& c) { return c.tracer && c.tracer->shown(); }

// X := e. A static structure or array receives a copy of the value.
class Assign final : public Exec {
public:
    Assign(int line, Place target, EvalPtr value)
        : Exec(line), target_(std::move(target)), value_(std::move(value)),
          copies_(target_.type && target_.type->isStaticValue()) {}

    void run(RunContext& c) const override {
        c.line = line;
        // The contents are copied into the object the target already holds, rather than the target
        // being made to refer to the source, so after S1 := S2 a change to a scalar field of S2
        // doesn't reach S1. The value is evaluated before the target is read.
        if (copies_) {
            const Value v = value_->value(c);
            Object& into = follow(target_.read(c), {target_.name, target_.name});
            copyInto(c.heap, into, follow(v, {value_->text, value_->text}));
        } else if (target_.type && target_.type->kind == TypeKind::Int) {
            target_.setInt(c, value_->integer(c));
        } else {
            target_.set(c, fitTo(value_->value(c), target_.type));
        }
        if (tracing(c)) c.tracer->line(line, "  " + target_.name + " := " + showValue(target_.ref(c)));
    }

private:
    Place target_;
    EvalPtr value_;
    bool copies_;
};

class If final : public Exec {
public:
    If(int line, EvalPtr cond, Code then, Code otherwise)
        : Exec(line), cond_(std::move(cond)), then_(std::move(then)), otherwise_(std::move(otherwise)) {}

    void run(RunContext& c) const override {
        c.line = line;
        const bool holds = cond_->boolean(c);
        if (tracing(c)) c.tracer->line(line, "  SI " + cond_->text + " : " + (holds ? "VRAI" : "FAUX"));
        runCode(c, holds ? then_ : otherwise_);
    }

private:
    EvalPtr cond_;
    Code then_, otherwise_;
};

// What a loop shows of its rounds in a simulation V F n: the first n, then
// a line saying how many were not shown.
class LoopRounds {
public:
    // A limit of 0 means no hiding. A loop also gets it when the trace is already hidden, by an
    // outer loop for instance, so an inner loop doesn't show the trace again too early.
    explicit LoopRounds(RunContext& c) : c_(c), limit_(c.tracer && c.tracer->shown() ? c.loopLimit : 0) {}
    // Covers a round left by an exception: the trace is shown again before runProgram writes its
    // closing lines.
    ~LoopRounds() {
        if (hiding_) c_.tracer->show();
    }
    void round() {
        ++rounds_;
        // Equality makes this happen once, at the first round past the limit: with a limit of 3,
        // round 4 hides the trace, and after 5 rounds end() reports "2 tours non montrés".
        if (limit_ > 0 && rounds_ == limit_ + 1) {
            c_.tracer->hide();
            hiding_ = true;
        }
    }
    // Shows the lines again and says how many rounds were not shown.
    void end(int line, const char* loop) {
        if (!hiding_) return;
        c_.tracer->show();
        hiding_ = false;
        const long hidden = rounds_ - limit_;
        c_.tracer->line(line, "  " + std::string(loop) + " : " + std::to_string(hidden) +
                                  (hidden == 1 ? " tour non montré" : " tours non montrés"));
    }

private:
    RunContext& c_;
    long limit_;
    long rounds_ = 0;
    bool hiding_ = false;
};

class While final : public Exec {
public:
    While(int line, int endLine, EvalPtr cond, Code body)
        : Exec(line), endLine_(endLine), cond_(std::move(cond)), body_(std::move(body)) {}

    void run(RunContext& c) const override {
        // Both loops must keep the same order of checkStop, condition and body, so that a traced
        // run computes what an untraced one does. The loop below does no round counting.
        if (c.tracer) return runTraced(c);
        for (;;) {
            // Called each round, before the condition, so that a loop with an empty body reaches
            // it too.
            c.checkStop();
            c.line = line;
            if (!cond_->boolean(c)) break;
            runCode(c, body_);
        }
    }

private:
    void runTraced(RunContext& c) const {
        LoopRounds rounds(c);
        for (;;) {
            c.checkStop();
            c.line = line;
            const bool holds = cond_->boolean(c);
            if (!holds) break;
            rounds.round();
            if (tracing(c)) c.tracer->line(line, "  TANTQUE " + cond_->text + " : VRAI");
            runCode(c, body_);
        }
        // end() comes first: it brings the trace back and writes the count of hidden rounds, and
        // the exit lines follow. tracing() is asked again because an outer loop may still be
        // hiding the trace.
        rounds.end(line, "TANTQUE");
        if (tracing(c)) {
            c.tracer->line(line, "  TANTQUE " + cond_->text + " : FAUX");
            c.tracer->line(endLine_, std::string("  ") + kWhileExitMarker);
        }
    }

    int endLine_;
    EvalPtr cond_;
    Code body_;
};

// Two loops in one: the Up and Down forms count with a private counter over bounds fixed at the
// start, while the stepped forms read the variable, limit and step anew. step_ may be null for the
// first two and must be present for the others.
class For final : public Exec {
public:
    For(int line, int endLine, Place var, EvalPtr start, EvalPtr limit, EvalPtr step, w::ForForm form,
        Code body)
        : Exec(line), endLine_(endLine), var_(std::move(var)), start_(std::move(start)),
          limit_(std::move(limit)), step_(std::move(step)), form_(form), body_(std::move(body)) {}

    void run(RunContext& c) const override {
        c.line = line;
        LoopRounds rounds(c);
        if (form_ == w::ForForm::Up || form_ == w::ForForm::Down) {
            // FOR ... TO / DOWNTO: start and limit evaluated once; the variable
            // keeps the last value it took (it is not touched when no round runs).
            const std::int64_t from = start_->integer(c), to = limit_->integer(c);
            const std::int64_t step = form_ == w::ForForm::Up ? 1 : -1;
            if ((step > 0 && from > to) || (step < 0 && from < to)) {
                if (tracing(c))
                    c.tracer->line(line, "  POUR " + var_.name + " de " + std::to_string(from) + " à " +
                                             std::to_string(to) + " : aucun tour");
            }
            // k has 64 bits so that a limit of 2147483647 ends the loop: k reaches 2147483648,
            // which an int32 couldn't hold. The body may change the variable, but k decides the
            // number of rounds and overwrites it at the next one.
            for (std::int64_t k = from; step > 0 ? k <= to : k >= to; k += step) {
                c.checkStop();
                c.line = line;
                var_.setInt(c, static_cast<std::int32_t>(k));
                if (c.tracer) {
                    // Called while the trace is hidden too, so that hidden rounds are counted;
                    // tracing() decides on the line alone.
                    rounds.round();
                    if (tracing(c)) c.tracer->line(line, "  POUR " + var_.name + " = " + std::to_string(k));
                }
                runCode(c, body_);
            }
        } else {
            // A step other than 1 and -1: the start is given, then the limit is
            // tested and the step added at each round, both evaluated again.
            var_.set(c, Value::fromInt(start_->integer(c)));
            const bool up = form_ == w::ForForm::SteppedUp;
            for (;;) {
                c.checkStop();
                c.line = line;
                // Read back from the variable, so an assignment in the body moves the loop. From 1
                // to 10 with a step of 3, rounds run for 1, 4, 7 and 10, and the variable ends at
                // 13.
                const std::int32_t v = var_.read(c).asInt();
                const std::int32_t to = limit_->integer(c);
                // The form, not the sign of the step, picks the test. Going down, the step must be
                // negative to approach the limit: 10 to 1 by -4 gives 10, 6, 2 and ends at -2.
                if (up ? v > to : v < to) break;
                if (c.tracer) {
                    rounds.round();
                    if (tracing(c)) c.tracer->line(line, "  POUR " + var_.name + " = " + std::to_string(v));
                }
                runCode(c, body_);
                // The body may have moved c.line on, so it is set back: an overflow in checkedAdd
                // is then reported at the POUR line.
                c.line = line;
                const std::int32_t now = var_.read(c).asInt();
                var_.set(c, Value::fromInt(checkedAdd(now, step_->integer(c))));
            }
        }
        if (c.tracer) {
            rounds.end(line, "POUR");
            if (tracing(c)) c.tracer->line(endLine_, std::string("  ") + kForExitMarker);
        }
    }

private:
    int endLine_;
    Place var_;
    EvalPtr start_, limit_, step_;
    w::ForForm form_;
    Code body_;
};

// Holds a reference to the callee, not a copy, because the callee's body may not be translated yet
// when a recursive call, or a call to a later module, is built. It is filled in by the time the
// program runs.
class CallAction final : public Exec {
public:
    CallAction(int line, const ExecutableModule& m, std::vector<ExecutableArgument> args)
        : Exec(line), module_(m), args_(std::move(args)) {}
    void run(RunContext& c) const override {
        c.line = line;
        callModule(c, module_, args_);
    }

private:
    const ExecutableModule& module_;
    std::vector<ExecutableArgument> args_;
};

} // namespace

// Translates one statement into its Exec, and through block() the statements nested in it. A
// construct that can't be run is refused here by fail(), before the run starts.
ExecPtr TreeBuilder::statement(const w::Stmt& s) {
    const int line = s.pos.line;
    switch (s.kind) {
    case w::StmtKind::Assign: {
        const auto& a = s.as<w::AssignStmt>();
        return std::make_unique<Assign>(line, place(*a.target), expression(*a.value));
    }
    case w::StmtKind::If: {
        const auto& i = s.as<w::IfStmt>();
        return std::make_unique<If>(line, expression(*i.cond), block(i.then), block(i.otherwise));
    }
    case w::StmtKind::While: {
        const auto& wh = s.as<w::WhileStmt>();
        // The exit lines of the trace go to the loop's closing line; when its position is missing,
        // the statement's endLine serves.
        const int end = wh.endPos.line > 0 ? wh.endPos.line : s.endLine;
        return std::make_unique<While>(line, end, expression(*wh.cond), block(wh.body));
    }
    case w::StmtKind::For: {
        const auto& f = s.as<w::ForStmt>();
        const int end = f.endPos.line > 0 ? f.endPos.line : s.endLine;
        Place var = place(*f.var);
        // For::run calls setInt() and asInt() on this variable without testing its type, so the
        // type is settled here.
        if (!var.type || var.type->kind != TypeKind::Int)
            fail(line, "La variable de POUR " + var.name + " n'est pas un ENTIER");
        return std::make_unique<For>(line, end, std::move(var), expression(*f.start), expression(*f.limit),
                                     f.step ? expression(*f.step) : nullptr, f.form, block(f.body));
    }
    case w::StmtKind::Call: {
        const auto& c = s.as<w::CallStmt>();
        return std::make_unique<CallAction>(line, module(c.module, line), arguments(c.args));
    }
    case w::StmtKind::Read: return read(s.as<w::ReadStmt>());
    case w::StmtKind::Write: return write(s.as<w::WriteStmt>());
    case w::StmtKind::Operation: return operation(s.as<w::OperationStmt>());
    case w::StmtKind::Creation: return creation(s.as<w::CreationStmt>());
    }
    fail(line, "Instruction que l'interpréteur ne sait pas exécuter");
}

} // namespace executer
