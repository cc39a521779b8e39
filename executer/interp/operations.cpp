// The operation statements: machines (ALLOUER, AFF_VAL, EMPILER...), arrays
// and structures (AFF_ELEMENT, AFF_STRUCT, ALLOC_TAB...) and files (OUVRIR,
// LIRESEQ, ECRIREDIR...).
#include <optional>

#include "calls.h"
#include "tree_builder.h"
#include "runtime/machines.h"
#include "show.h"
#include "trace/state_record.h"
#include "trace/tracer.h"

namespace executer {

namespace {

using Op = w::Operation;

// One operand, built by TreeBuilder::operation. place is filled whenever the operand is a plain
// variable name, whether or not the operation stores there: N has one, N + 1 and T[2] have none.
struct Argument {
    EvalPtr value;
    std::optional<Place> place; // when the argument is a variable
};

// Runs the operations other than AFF_ELEMENT. perform() handles machines and structures in one
// switch and passes what it has no case for to file(). Both return the trace's text, or an empty
// string when the trace isn't shown.
class Operation final : public Exec {
public:
    Operation(int line, Op op, std::string text, std::vector<Argument> args, int field)
        : Exec(line), op_(op), text_(std::move(text)), args_(std::move(args)), field_(field) {}

    void run(RunContext& c) const override {
        c.line = line;
        const bool describe = tracing(c);
        const std::string shown = perform(c, describe);
        if (describe) c.tracer->line(line, "  " + shown);
    }

private:
    const Eval& arg(std::size_t i) const { return *args_[i].value; }
    // Dereferences place without a test, so i must be an operand for which needsVariable() answers
    // true. LireSeq and LireDir accept both kinds of operand and test place themselves.
    const Place& var(std::size_t i) const { return *args_[i].place; }
    Site site() const { return {text_, arg(0).text}; }
    const Type& machineType() const { return *arg(0).type; }
    bool tracing(RunContext& c) const { return c.tracer && c.tracer->shown(); }

    // The call as the trace shows it: the first operand as written, the
    // others by their values.
    std::string shownCall(std::initializer_list<Value> values) const {
        std::string s = std::string(w::operationName(op_)) + "(" + arg(0).text;
        for (const Value& v : values) s += ", " + showValue(v);
        return s + ")";
    }

    // The returned reference points to the object that keep refers to, so the caller owns keep and
    // must let it live as long as it uses the reference. perform() declares it above the switch,
    // where it lasts to the end of the case.
    Object& node(RunContext& c, Value& keep) const {
        keep = arg(0).value(c);
        return follow(keep, site());
    }

    // Does the operation; gives the trace's text of it when `describe`.
    std::string perform(RunContext& c, bool describe) const;
    std::string file(RunContext& c, bool describe) const;

    Op op_;
    std::string text_;
    std::vector<Argument> args_;
    int field_;
};

std::string Operation::perform(RunContext& c, bool describe) const {
    Heap& heap = c.heap;
    Value keep;
    switch (op_) {
    case Op::Allouer: {
        var(0).set(c, allocateCell(heap, machineType()));
        return describe ? shownCall({}) + " : " + showValue(var(0).ref(c)) : std::string();
    }
    case Op::Liberer:
    case Op::LibererNoeud: {
        // Just the operand's value is taken, so the variable goes on referring to the freed cell.
        // LiberTab and LiberStruct differ: they put NIL into the variable.
        const Value p = arg(0).value(c);
        freeCell(heap, p, site());
        return describe ? shownCall({}) + (p.isNil() ? "" : " : " + showValue(p) + " libéré") : std::string();
    }
    case Op::CreerNoeud: {
        var(0).set(c, createNode(heap, machineType()));
        return describe ? shownCall({}) + " : " + showValue(var(0).ref(c)) : std::string();
    }
    case Op::CreerFile: {
        var(0).set(c, createQueue(heap, machineType()));
        return describe ? shownCall({}) + " : " + arg(0).text + " = []" : std::string();
    }
    case Op::CreerPile: {
        // An empty stack is NIL with no object behind it, and Empiler and Depiler replace the
        // variable's value with the new top. A queue, in contrast, is an object whose Head slot
        // leads to the first cell.
        var(0).set(c, Value::nil());
        return describe ? shownCall({}) + " : " + arg(0).text + " = []" : std::string();
    }
    case Op::AllocTab:
    case Op::AllocStruct: {
        var(0).set(c, Value::fromRef(allocateValue(heap, machineType())));
        return describe ? shownCall({}) + " : " + showValue(var(0).ref(c)) : std::string();
    }
    case Op::LiberTab:
    case Op::LiberStruct: {
        const Value p = var(0).read(c);
        // NIL is skipped and the variable becomes NIL afterwards, so repeating the operation on
        // the same variable frees nothing the second time. Another variable that refers to the
        // same object keeps its reference to the freed one.
        if (!p.isNil()) heap.free(follow(p, site()));
        var(0).set(c, Value::nil());
        return describe ? shownCall({}) : std::string();
    }
    case Op::AffVal: {
        Object& cell = node(c, keep);
        const Value v = fitTo(arg(1).value(c), cell.type().element);
        setCellValue(heap, cell, slot::Value, v);
        return describe ? shownCall({v}) : std::string();
    }
    case Op::AffInfo: {
        Object& n = node(c, keep);
        const Value v = fitTo(arg(1).value(c), n.type().element);
        // An m-ary node has numbered values, and AffInfo writes number 1; AffInfor is the form
        // that takes the number as an operand. Nodes of other kinds use the Info slot.
        setCellValue(heap, n, n.kind() == ObjectKind::MTreeNode ? n.mValue(1) : slot::Info, v);
        return describe ? shownCall({v}) : std::string();
    }
    case Op::AffInfor: {
        Object& n = node(c, keep);
        const std::int32_t i = arg(1).integer(c);
        const Value v = fitTo(arg(2).value(c), n.type().element);
        setCellValue(heap, n, mValueSlot(n, i, site()), v);
        return describe ? shownCall({Value::fromInt(i), v}) : std::string();
    }
    case Op::AffAdr:
    case Op::AffAdrd:
    case Op::AffAdrg:
    case Op::AffFg:
    case Op::AffFd:
    case Op::AffPere: {
        Object& n = node(c, keep);
        const Value q = arg(1).value(c);
        // Next serves AffAdr and AffAdrd, which the tests below don't mention. For an m-ary node
        // the parent slot is asked of the node itself.
        std::uint32_t where = slot::Next;
        if (op_ == Op::AffAdrg) where = slot::Previous;
        else if (op_ == Op::AffFg) where = slot::Left;
        else if (op_ == Op::AffFd) where = slot::Right;
        else if (op_ == Op::AffPere) where = n.kind() == ObjectKind::MTreeNode ? n.mParent() : slot::Parent;
        heap.set(n, where, q);
        return describe ? shownCall({q}) : std::string();
    }
    case Op::AffFils: {
        Object& n = node(c, keep);
        const std::int32_t i = arg(1).integer(c);
        const Value q = arg(2).value(c);
        heap.set(n, mChildSlot(n, i, site()), q);
        return describe ? shownCall({Value::fromInt(i), q}) : std::string();
    }
    case Op::AffDegre: {
        Object& n = node(c, keep);
        const std::int32_t d = arg(1).integer(c);
        heap.set(n, n.mDegree(), Value::fromInt(d));
        return describe ? shownCall({Value::fromInt(d)}) : std::string();
    }
    case Op::Empiler: {
        Value& stack = var(0).ref(c);
        if (!stack.isSet()) var(0).unset();
        const Value v = fitTo(arg(1).value(c), machineType().element);
        // The top is copied after the pushed value has been evaluated, so a change which that
        // evaluation makes to the stack variable is taken in. push() works on the copy; if it
        // throws, the variable still holds the old top.
        Value top = stack;
        push(heap, top, machineType(), v);
        var(0).set(c, std::move(top));
        return describe ? shownCall({v}) + " : " + arg(0).text + " = " + showMachine(var(0).ref(c), machineType()) : std::string();
    }
    case Op::Depiler: {
        // pop() moves the local top on, and the variable receives it before the popped value goes
        // to the second operand. With P = [4, 9], X gets 4 and P becomes [9].
        Value top = var(0).read(c);
        const Value v = pop(heap, top, site());
        var(0).set(c, std::move(top));
        var(1).set(c, fitTo(v, var(1).type));
        return describe ? std::string(w::operationName(op_)) + "(" + arg(0).text + ", " + arg(1).text + ") : " +
               arg(1).text + " = " + showValue(v) + ", " + arg(0).text + " = " +
               showMachine(var(0).ref(c), machineType()) : std::string();
    }
    case Op::Enfiler: {
        // enqueue() receives a constant value that refers to the queue object, so nothing is
        // stored back and the first operand needn't be a variable. Defiler works the same way and
        // needs a variable just for the value it takes out.
        const Value q = arg(0).value(c);
        const Value v = fitTo(arg(1).value(c), machineType().element);
        enqueue(heap, q, v, site());
        return describe ? shownCall({v}) + " : " + arg(0).text + " = " + showMachine(q, machineType()) : std::string();
    }
    case Op::Defiler: {
        const Value q = arg(0).value(c);
        const Value v = dequeue(heap, q, site());
        var(1).set(c, fitTo(v, var(1).type));
        return describe ? std::string(w::operationName(op_)) + "(" + arg(0).text + ", " + arg(1).text + ") : " +
               arg(1).text + " = " + showValue(v) + ", " + arg(0).text + " = " + showMachine(q, machineType()) : std::string();
    }
    case Op::AffStruct: {
        Object& s = node(c, keep);
        // field_ counts from 1 and slots from 0: field 2 is fields[1], stored in slot 1. The
        // second operand isn't evaluated here, since the field number was settled when the tree
        // was built.
        const auto slotNumber = static_cast<std::uint32_t>(field_ - 1);
        const Value v = fitTo(arg(2).value(c), s.type().fields[slotNumber]);
        heap.set(s, slotNumber, v);
        return describe ? std::string("AFF_STRUCT(") + arg(0).text + ", " + std::to_string(field_) + ", " + showValue(v) + ")" : std::string();
    }
    default: return file(c, describe);
    }
}

std::string Operation::file(RunContext& c, bool describe) const {
    FileTable& files = c.files;
    // Reads the handle when called, not here: Ouvrir doesn't call it, because its first operand
    // may be a variable that has no value before the file is opened.
    const auto handle = [&] { return arg(0).integer(c); };
    const std::string name = arg(0).text;
    switch (op_) {
    case Op::Ouvrir: {
        const Str path = arg(1).value(c).asStr();
        const Str mode = arg(2).value(c).asStr();
        var(0).set(c, Value::fromInt(files.open(machineType(), path.text(), mode.text())));
        return describe ? "OUVRIR(" + name + ", " + showValue(Value::fromString(path)) + ", " +
               showValue(Value::fromString(mode)) + ")" : std::string();
    }
    case Op::Fermer: files.close(handle()); return describe ? "FERMER(" + name + ")" : std::string();
    case Op::LireSeq:
    case Op::LireDir: {
        const std::int32_t h = handle();
        const bool direct = op_ == Op::LireDir;
        const std::int32_t number = direct ? arg(1).integer(c) : 0;
        // Direct access has the record number as an extra operand, so the buffer moves from index
        // 1 to index 2.
        const std::size_t b = direct ? 2 : 1;
        if (args_[b].place && args_[b].place->type && args_[b].place->type->isScalar()) {
            Value v;
            if (direct) files.readAt(h, number, v);
            else files.readNext(h, v);
            // A scalar variable is set after the read has returned, so a read that throws leaves
            // it as it was. In the other branch nothing is stored back into a variable: the record
            // has to land in the object the buffer's value refers to.
            args_[b].place->set(c, std::move(v));
        } else {
            Value buffer = arg(b).value(c);
            if (direct) files.readAt(h, number, buffer);
            else files.readNext(h, buffer);
        }
        const Value shown = args_[b].place ? args_[b].place->ref(c) : arg(b).value(c);
        return describe ? std::string(w::operationName(op_)) + "(" + name + (direct ? ", " + std::to_string(number) : "") +
               ", " + arg(b).text + ") : " + arg(b).text + " = " + showValue(shown) : std::string();
    }
    case Op::EcrireSeq:
    case Op::EcrireDir:
    case Op::Rajouter: {
        const std::int32_t h = handle();
        const bool direct = op_ == Op::EcrireDir;
        const std::int32_t number = direct ? arg(1).integer(c) : 0;
        const std::size_t b = direct ? 2 : 1;
        const Value buffer = arg(b).value(c);
        const std::int64_t written = direct ? files.writeAt(h, number, buffer)
                                            : op_ == Op::Rajouter ? files.append(h, buffer)
                                                                  : files.writeNext(h, buffer);
        if (c.recorder) c.recorder->recordWritten(files.nameOf(h), written, buffer);
        return describe ? std::string(w::operationName(op_)) + "(" + name + (direct ? ", " + std::to_string(number) : "") +
               ", " + arg(b).text + ") : enregistrement " + std::to_string(written) + " = " + showValue(buffer) : std::string();
    }
    case Op::AffEntete: {
        const std::int32_t h = handle();
        const Value v = arg(2).value(c);
        // Unlike AffStruct, the field number is passed on as it stands, without subtracting 1.
        files.setHeader(h, static_cast<std::size_t>(field_), v);
        return describe ? "AFF_ENTETE(" + name + ", " + std::to_string(field_) + ", " + showValue(v) + ")" : std::string();
    }
    default: break;
    }
    // Reached by an operation that neither switch has a case for.
    throw RunError(std::string("Opération que l'interpréteur ne sait pas faire : ") + w::operationName(op_));
}

// AFF_ELEMENT(base[i, j...], v): the value is stored into the element (a
// copy of a static structure or array).
class StoreElement final : public Exec {
public:
    StoreElement(int line, EvalPtr base, std::vector<EvalPtr> indices, EvalPtr value)
        : Exec(line), base_(std::move(base)), indices_(std::move(indices)), value_(std::move(value)) {}

    void run(RunContext& c) const override {
        c.line = line;
        // Up to four indices fit in the local array, which spares an allocation per run; with
        // five, at points into more instead.
        std::int32_t index[4];
        std::vector<std::int32_t> more;
        std::int32_t* at = index;
        if (indices_.size() > 4) {
            more.resize(indices_.size());
            at = more.data();
        }
        // A pointer to the base's storage is kept rather than a copy, so an assignment made while
        // the indices are evaluated is seen. A base without storage, or with unset storage, is
        // evaluated into keep, which must outlive the pointer.
        const Value* base = base_->storage(c);
        Value keep;
        if (!base || !base->isSet()) {
            keep = base_->value(c);
            base = &keep;
        }
        for (std::size_t k = 0; k < indices_.size(); ++k) at[k] = indices_[k]->integer(c);
        const Value v = value_->value(c);
        // The array is taken after the indices and the value, which may change it.
        const ObjectRef array(&follow(*base, {"AFF_ELEMENT(" + base_->text + "[...])", base_->text}));
        const std::uint32_t slot = elementSlot(*array.get(), at, indices_.size(), base_->text);
        const Type& element = *array->type().element;
        if (element.isScalar()) c.heap.set(*array.get(), slot, fitTo(v, &element));
        else c.heap.set(*array.get(), slot, storable(c.heap, v, element));
        if (c.tracer && c.tracer->shown()) {
            std::string shown = "  AFF_ELEMENT(" + base_->text + "[";
            // Index values are shown, not their expressions: AFF_ELEMENT(T[i, j], x) with i = 2, j
            // = 3 and x = 5 gives AFF_ELEMENT(T[2, 3], 5).
            for (std::size_t k = 0; k < indices_.size(); ++k) shown += (k ? ", " : "") + std::to_string(at[k]);
            c.tracer->line(line, shown + "], " + showValue(v) + ")");
        }
    }

private:
    EvalPtr base_;
    std::vector<EvalPtr> indices_;
    EvalPtr value_;
};

// The operations that give the variable of their first (or second) operand
// a new value need a variable there.
bool needsVariable(Op op, std::size_t i) {
    // A case in perform() or file() that calls var(i) must have its index here, or an empty place
    // is dereferenced.
    switch (op) {
    case Op::Allouer: case Op::CreerNoeud: case Op::CreerFile: case Op::CreerPile: case Op::AllocTab:
    case Op::AllocStruct: case Op::LiberTab: case Op::LiberStruct: case Op::Empiler: case Op::Ouvrir:
        return i == 0;
    case Op::Depiler: return i <= 1;
    case Op::Defiler: return i == 1;
    default: return false;
    }
}

} // namespace

// Checks operands while the tree is built: fail() throws, so a statement lacking a needed variable
// doesn't become an Exec. AFF_ELEMENT takes its own route because its first argument is split into
// a base and indices, which StoreElement evaluates separately.
ExecPtr TreeBuilder::operation(const w::OperationStmt& s) {
    const int line = s.pos.line;
    if (s.op == Op::AffElement) {
        if (s.args.size() != 2 || s.args[0]->kind != w::ExprKind::Element)
            fail(line, "AFF_ELEMENT attend un élément de tableau et une valeur");
        const auto& el = s.args[0]->as<w::ElementExpr>();
        std::vector<EvalPtr> indices;
        for (const w::ExprPtr& i : el.indices) indices.push_back(expression(*i));
        return std::make_unique<StoreElement>(line, expression(*el.base), std::move(indices),
                                              expression(*s.args[1]));
    }
    std::vector<Argument> args;
    std::string text = std::string(w::operationName(s.op)) + "(";
    for (std::size_t i = 0; i < s.args.size(); ++i) {
        const w::Expr& e = *s.args[i];
        Argument a;
        a.value = expression(e);
        // Kept for a plain name even when needsVariable() is false, since LireSeq and LireDir
        // choose how to read by it.
        if (e.kind == w::ExprKind::Name) a.place = place(e.as<w::NameExpr>());
        if (needsVariable(s.op, i) && !a.place)
            fail(line, std::string(w::operationName(s.op)) + " attend une variable : " + a.value->text);
        text += (i ? ", " : "") + a.value->text;
        args.push_back(std::move(a));
    }
    // perform() and file() use the first operand's text and type without testing them, so an
    // operation without operands, or with an untyped first one, is refused here.
    if (args.empty() || !args[0].value->type)
        fail(line, std::string(w::operationName(s.op)) + " sans opérande qui convienne");
    return std::make_unique<Operation>(line, s.op, text + ")", std::move(args), s.field);
}

} // namespace executer
