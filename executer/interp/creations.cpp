// The creation statements: CREER_LISTE, CREER_LISTEBI, CREER_PILE,
// CREER_FILE, CREER_ARB, CREER_ARM, INIT_TAB, INIT_VECT and INIT_STRUCT.
#include "calls.h"
#include "tree_builder.h"
#include "runtime/machines.h"
#include "show.h"
#include "trace/tracer.h"

namespace executer {

namespace {

using Kind = w::Creation;

// One value of a creation list, or a nested list.
struct InitCode {
    // Null means that the entry is a nested list, held in `list`, which may be empty.
    EvalPtr value;
    std::vector<InitCode> list;
};

// The value of type `type` that an entry of the list makes: a nested list
// makes a new structure or array.
Value buildValue(RunContext& c, const Type& type, const InitCode& v) {
    // A plain expression is only fitted to the type: a CAR becomes a one-character CHAINE where a
    // CHAINE is expected.
    if (v.value) return fitTo(v.value->value(c), &type);
    if (type.kind != TypeKind::Struct && type.kind != TypeKind::Array)
        throw RunError("Liste de valeurs entre crochets pour une valeur " + type.text);
    Object* o = allocateValue(c.heap, type);
    const Value made = Value::fromRef(o);
    // Surplus values are dropped, and parts without a value keep what allocateValue gave them. For
    // a structure of three fields, five values fill three fields, and two values leave the third
    // as allocated.
    const std::size_t n = std::min<std::size_t>(v.list.size(), o->size());
    for (std::size_t i = 0; i < n; ++i) {
        const Type& part = type.kind == TypeKind::Struct ? *type.fields[i] : *type.element;
        const auto at = static_cast<std::uint32_t>(i);
        // The array that came with the new object is kept and its elements are set one by one. An
        // expression, or a part that has no array yet, goes through the general case below.
        if (!v.list[i].value && part.kind == TypeKind::Array && o->at(at).asObject()) {
            // an array field: filled in place
            Object& field = *o->at(at).asObject();
            const std::size_t m = std::min<std::size_t>(v.list[i].list.size(), field.size());
            for (std::size_t k = 0; k < m; ++k)
                c.heap.set(field, static_cast<std::uint32_t>(k), buildValue(c, *part.element, v.list[i].list[k]));
        } else {
            c.heap.set(*o, at, buildValue(c, part, v.list[i]));
        }
    }
    return made;
}

// The order of two values in a search tree: scalars by their values,
// structures by their first field.
bool comesBefore(const Value& a, const Value& b) {
    // Returns a reference to the value itself or to the first field of its object, so nothing is
    // copied. An empty object or NIL stands for itself and ends in the default case below.
    auto key = [](const Value& v) -> const Value& {
        if (v.tag() == Value::Tag::Ref && v.asObject() && v.asObject()->size() > 0) return v.asObject()->at(0);
        return v;
    };
    const Value& x = key(a);
    const Value& y = key(b);
    if (!x.isSet() || !y.isSet()) throw RunError("Valeur sans valeur dans un arbre de recherche");
    switch (x.tag()) {
    case Value::Tag::Int: return x.asInt() < y.asInt();
    case Value::Tag::Bool: return x.asBool() < y.asBool();
    // A CAR against a CHAINE is compared as text, because the two may meet in one tree.
    case Value::Tag::Char:
        if (y.tag() == Value::Tag::Char) return x.asChar() < y.asChar();
        return compare(x.asStr(), y.asStr()) < 0;
    case Value::Tag::Str: return compare(x.asStr(), y.asStr()) < 0;
    default: throw RunError("Valeurs qui ne se comparent pas dans un arbre de recherche");
    }
}

class Creation final : public Exec {
public:
    Creation(int line, Kind kind, Place target, std::vector<InitCode> values)
        : Exec(line), kind_(kind), target_(std::move(target)), values_(std::move(values)) {}

    void run(RunContext& c) const override {
        c.line = line;
        switch (kind_) {
        case Kind::CreerListe:
        case Kind::CreerListeBi: list(c); break;
        case Kind::CreerPile: stack(c); break;
        case Kind::CreerFile: queue(c); break;
        case Kind::CreerArb: tree(c); break;
        case Kind::CreerArm: mTree(c); break;
        case Kind::InitTab:
        case Kind::InitVect: array(c); break;
        // creation() wraps the fields of INIT_STRUCT in a single entry, so front() is the whole
        // structure.
        case Kind::InitStruct: target_.set(c, buildValue(c, *target_.type, values_.front())); break;
        }
        // Comes after the assignment, so the trace shows the value the variable now holds.
        if (c.tracer && c.tracer->shown()) {
            const Value& v = target_.ref(c);
            c.tracer->line(line, "  " + std::string(w::creationName(kind_)) + "(" + target_.name + ", [...]) : " +
                                     target_.name + " = " +
                                     (target_.type->isMachine() ? showMachine(v, *target_.type) : showValue(v)));
        }
    }

private:
    const Type& element() const { return *target_.type->element; }

    void list(RunContext& c) const {
        // The chain is built apart and assigned at the end, so an expression in the list that
        // reads the target still sees its former value. An empty list gives NIL.
        Value first = Value::nil();
        Object* last = nullptr;
        for (const InitCode& v : values_) {
            const Value cell = allocateCell(c.heap, *target_.type);
            Object& o = *cell.asObject();
            setCellValue(c.heap, o, slot::Value, buildValue(c, element(), v));
            if (!last) {
                first = cell;
            } else {
                c.heap.set(*last, slot::Next, cell);
                // Only cells of a two-way list have a Previous link; the first cell's is left as
                // allocated.
                if (o.kind() == ObjectKind::BiListCell) c.heap.set(o, slot::Previous, Value::fromRef(last));
            }
            last = &o;
            // Each cell counts as a round, so a long list can be stopped and falls under the round
            // limit.
            c.checkStop();
        }
        target_.set(c, std::move(first));
    }

    void stack(RunContext& c) const {
        Value top = Value::nil();
        // Pushed in the order written, so the last value ends on top: [1, 2, 3] leaves 3 there.
        for (const InitCode& v : values_) push(c.heap, top, *target_.type, buildValue(c, element(), v));
        target_.set(c, std::move(top));
    }

    void queue(RunContext& c) const {
        const Value q = createQueue(c.heap, *target_.type);
        const Site site{"CREER_FILE", target_.name};
        for (const InitCode& v : values_) enqueue(c.heap, q, buildValue(c, element(), v), site);
        target_.set(c, q);
    }

    void tree(RunContext& c) const {
        Value root = Value::nil();
        for (const InitCode& entry : values_) {
            const Value x = buildValue(c, element(), entry);
            const Value q = createNode(c.heap, *target_.type);
            Object& node = *q.asObject();
            setCellValue(c.heap, node, slot::Info, x);
            Object* parent = nullptr;
            Object* current = root.asObject();
            // Goes down to a free place, remembering the last node seen. Equal values go right:
            // with 5, 3, 8, 5, the second 5 passes the root on the right and becomes the left
            // child of 8.
            while (current) {
                parent = current;
                current = (comesBefore(x, current->at(slot::Info)) ? current->at(slot::Left) : current->at(slot::Right))
                              .asObject();
            }
            // Null for the first value, which becomes the root. Otherwise the comparison with the
            // parent is made again and gives the side where the descent ended.
            c.heap.set(node, slot::Parent, Value::fromRef(parent));
            if (!parent) root = q;
            else c.heap.set(*parent, comesBefore(x, parent->at(slot::Info)) ? slot::Left : slot::Right, q);
        }
        target_.set(c, std::move(root));
    }

    // The insertion of the library: each value goes into the first node of
    // its search path that has room, the values of a node staying sorted;
    // otherwise into a new child.
    void mTree(RunContext& c) const {
        // A node holds at most order - 1 values; its degree slot counts those present.
        const std::int32_t order = target_.type->order;
        const Site site{"CREER_ARM", target_.name};
        Value root = Value::nil();
        for (const InitCode& entry : values_) {
            const Value x = buildValue(c, element(), entry);
            Object* parent = nullptr;
            Object* current = root.asObject();
            // Position in the current node. After the descent it is the child slot of `parent`
            // that was found empty.
            std::int32_t j = 1;
            bool placed = false;
            while (current && !placed) {
                const std::int32_t d = current->at(current->mDegree()).asInt();
                if (d < order - 1) {
                    // Shifts larger values one place right, from the end, until x fits. With order
                    // 4, values 2 and 7 and x = 5: 7 moves to place 3, 5 goes into place 2, and
                    // the degree becomes 3. Children need no shift, because new nodes are linked
                    // only under full ones.
                    j = d;
                    while (j >= 1 && comesBefore(x, current->at(mValueSlot(*current, j, site)))) {
                        c.heap.set(*current, mValueSlot(*current, j + 1, site), current->at(current->mValue(j)));
                        --j;
                    }
                    setCellValue(c.heap, *current, mValueSlot(*current, j + 1, site), x);
                    c.heap.set(*current, current->mDegree(), Value::fromInt(d + 1));
                    placed = true;
                } else {
                    // The node is full, so j becomes the first value greater than x, and child j
                    // is next. With order 3 and values 4 and 9, 6 goes to child 2 and 12 to child
                    // 3, one past the last value.
                    j = 1;
                    while (j <= d && !comesBefore(x, current->at(mValueSlot(*current, j, site)))) ++j;
                    parent = current;
                    current = current->at(mChildSlot(*current, j, site)).asObject();
                }
            }
            // No node on the path had room, so x starts a node of its own, as the root or as child
            // j of the last full node.
            if (placed) continue;
            const Value q = createNode(c.heap, *target_.type);
            Object& node = *q.asObject();
            setCellValue(c.heap, node, node.mValue(1), x);
            c.heap.set(node, node.mDegree(), Value::fromInt(1));
            c.heap.set(node, node.mParent(), Value::fromRef(parent));
            if (!parent) root = q;
            else c.heap.set(*parent, mChildSlot(*parent, j, site), q);
        }
        target_.set(c, std::move(root));
    }

    void array(RunContext& c) const {
        // A dynamic array is allocated only when it has no value or is NIL; an existing one is
        // reused, and its elements beyond the list keep their values.
        Value& t = target_.ref(c);
        if (target_.type->dynamic && (!t.isSet() || t.isNil()))
            target_.set(c, Value::fromRef(allocateValue(c.heap, *target_.type)));
        // Read again, since the variable may just have received its array.
        Object& o = follow(target_.read(c), {w::creationName(kind_), target_.name});
        // Surplus values are ignored. Elements are written directly into the variable's array, so
        // a later expression in the list sees the ones already set.
        const std::size_t n = std::min<std::size_t>(values_.size(), o.size());
        for (std::size_t i = 0; i < n; ++i)
            c.heap.set(o, static_cast<std::uint32_t>(i), buildValue(c, element(), values_[i]));
    }

    Kind kind_;
    Place target_;
    std::vector<InitCode> values_;
};

// Turns the syntax of a list into InitCode, recursing into nested lists, so that expressions are
// resolved once, before the run.
InitCode buildInit(TreeBuilder& builder, const w::InitValue& v) {
    InitCode code;
    if (v.expr) {
        code.value = builder.expression(*v.expr);
        return code;
    }
    for (const w::InitValue& inner : v.list) code.list.push_back(buildInit(builder, inner));
    return code;
}

} // namespace

ExecPtr TreeBuilder::creation(const w::CreationStmt& s) {
    Place target = place(*s.target);
    if (!target.type) fail(s.pos.line, "Création sans variable");
    // Each family needs its own kind of target: a structure, an array, or a machine for the rest.
    // Checking here lets run() use the type's fields, element or order without testing them.
    const bool structure = s.op == Kind::InitStruct;
    const bool array = s.op == Kind::InitTab || s.op == Kind::InitVect;
    if (structure ? target.type->kind != TypeKind::Struct
                  : array ? target.type->kind != TypeKind::Array : !target.type->isMachine())
        fail(s.pos.line, std::string(w::creationName(s.op)) + " ne s'applique pas à " + target.name);
    std::vector<InitCode> values;
    for (const w::InitValue& v : s.values) values.push_back(buildInit(*this, v));
    if (structure) {
        // INIT_STRUCT: the values are the fields, a nested list of one structure.
        InitCode whole;
        // Two field values thus become one entry whose list has two items, the shape buildValue()
        // expects for a structure.
        whole.list = std::move(values);
        values.clear();
        values.push_back(std::move(whole));
    }
    return std::make_unique<Creation>(s.pos.line, s.op, std::move(target), std::move(values));
}

} // namespace executer
