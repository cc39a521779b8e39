// LIRE and ECRIRE: one value per line; a whole array element by element
// (the last index varying fastest), a whole structure field by field (an
// array field element by element). Booleans are written TRUE and FALSE.
#include "calls.h"
#include "tree_builder.h"
#include "io/line_file.h"
#include "runtime/machines.h"
#include "runtime/text_values.h"
#include "show.h"
#include "terminal.h"
#include "trace/tracer.h"

namespace executer {

namespace {

// Builds and runs the nodes for LIRE and ECRIRE. TreeBuilder::read and TreeBuilder::write resolve
// the operands and use readable to refuse unsupported types before anything runs. At run time a
// scalar is handled directly, while an array or structure is walked recursively in slot order, and
// indices turns a slot number back into the indices shown in prompts and messages. Input comes
// from the terminal and is also copied to c.data; output goes to the terminal and to c.results,
// where present.
std::string indices(const Type& array, std::uint32_t slot) {
    std::vector<std::int32_t> index(array.dims.size());
    for (std::size_t k = array.dims.size(); k-- > 0;) {
        // Peels off the last dimension first, since it varies fastest. With dimensions 2 and 3,
        // slot 4 gives 4 % 3 + 1 = 2, then 4 / 3 = 1 gives 1 % 2 + 1 = 2, hence [2, 2].
        index[k] = static_cast<std::int32_t>(slot % static_cast<std::uint32_t>(array.dims[k])) + 1;
        slot /= static_cast<std::uint32_t>(array.dims[k]);
    }
    std::string s = "[";
    for (std::size_t k = 0; k < index.size(); ++k) s += (k ? ", " : "") + std::to_string(index[k]);
    return s + "]";
}

// Allows two levels of nesting above the scalars: a structure with an array field passes, but an
// array of structures that themselves hold an array reaches depth 2 and is refused.
bool readable(const Type& t, int depth = 0) {
    if (t.isScalar()) return true;
    if (depth > 1) return false;
    if (t.kind == TypeKind::Array) return readable(*t.element, depth + 1);
    if (t.kind == TypeKind::Struct) {
        for (const Type* f : t.fields)
            if (!readable(*f, depth + 1)) return false;
        return true;
    }
    return false;
}

class Read final : public Exec {
public:
    Read(int line, std::vector<Place> targets) : Exec(line), targets_(std::move(targets)) {}

    void run(RunContext& c) const override {
        c.line = line;
        for (const Place& p : targets_) {
            if (p.type->isScalar()) {
                p.set(c, one(c, p.name, *p.type));
            } else {
                // LIRE fills an existing array or structure and does not create one, so the
                // variable must already refer to its object.
                const Value& whole = p.ref(c);
                if (!whole.isSet()) p.unset();
                into(c, follow(whole, {"LIRE(" + p.name + ")", p.name}), p.name);
            }
            if (c.tracer && c.tracer->shown()) c.tracer->line(line, "  LIRE " + p.name + " = " + showValue(p.ref(c)));
        }
    }

private:
    Value one(RunContext& c, const std::string& name, const Type& type) const {
        // Checked before each value, so a stop request is noticed between two elements of a long
        // array.
        c.checkStop();
        ReadReply reply = c.terminal->read({name, type.kind});
        // Logs the text as typed, not the converted value.
        if (c.data) c.data->line(reply.typed);
        return std::move(reply.value);
    }

    // Each value is stored as soon as it is read, so an error partway leaves the earlier slots
    // filled.
    void into(RunContext& c, Object& o, const std::string& name) const {
        const Type& t = o.type();
        for (std::uint32_t i = 0; i < o.size(); ++i) {
            const bool array = t.kind == TypeKind::Array;
            // An array has one type for all its slots, a structure one per field.
            const Type& part = array ? *t.element : *t.fields[i];
            const std::string partName =
                array ? name + indices(t, i) : "STRUCT(" + name + ", " + std::to_string(i + 1) + ")";
            if (part.isScalar()) {
                c.heap.set(o, i, one(c, partName, part));
            } else {
                Value keep = o.at(i);
                if (!keep.isSet()) throw RunError("Variable " + partName + " utilisée sans valeur");
                into(c, follow(keep, {"LIRE(" + partName + ")", partName}), partName);
            }
        }
    }

    std::vector<Place> targets_;
};

class Write final : public Exec {
public:
    Write(int line, std::vector<EvalPtr> items) : Exec(line), items_(std::move(items)) {}

    void run(RunContext& c) const override {
        c.line = line;
        for (const EvalPtr& item : items_) {
            // Evaluated once, then used for both the output and the trace, so side effects are not
            // repeated.
            const Value v = item->value(c);
            if (item->type && item->type->isScalar()) {
                const std::string text = writtenText(v);
                out(c, text);
                if (c.tracer && c.tracer->shown()) c.tracer->line(line, "  ECRIRE " + text);
            } else {
                whole(c, follow(v, {"ECRIRE(" + item->text + ")", item->text}), item->text);
                if (c.tracer && c.tracer->shown())
                    c.tracer->line(line, "  ECRIRE " + item->text + " = " + showValue(v));
            }
        }
    }

private:
    static void out(RunContext& c, const std::string& text) {
        if (c.terminal) c.terminal->write(text);
        if (c.results) c.results->line(text);
    }

    // Parts are written as they are met: if one is unset, the lines before it are already out when
    // the error is raised.
    static void whole(RunContext& c, const Object& o, const std::string& name) {
        const Type& t = o.type();
        for (std::uint32_t i = 0; i < o.size(); ++i) {
            const bool array = t.kind == TypeKind::Array;
            const Value& v = o.at(i);
            const std::string partName =
                array ? name + indices(t, i) : "STRUCT(" + name + ", " + std::to_string(i + 1) + ")";
            if (!v.isSet())
                throw RunError((array ? "Élément " : "Champ ") + partName + " utilisé sans valeur");
            // The stored value's tag, not the declared type, decides whether to go down a level.
            if (v.tag() == Value::Tag::Ref) whole(c, follow(v, {"ECRIRE(" + partName + ")", partName}), partName);
            else out(c, writtenText(v));
        }
    }

    std::vector<EvalPtr> items_;
};

} // namespace

ExecPtr TreeBuilder::read(const w::ReadStmt& s) {
    std::vector<Place> targets;
    for (const auto& t : s.targets) {
        Place p = place(*t);
        // Refused when the tree is built, so into can rely on each part being a scalar or a nested
        // object.
        if (!p.type || !readable(*p.type)) fail(s.pos.line, "LIRE ne sait pas lire " + p.name);
        targets.push_back(std::move(p));
    }
    return std::make_unique<Read>(s.pos.line, std::move(targets));
}

ExecPtr TreeBuilder::write(const w::WriteStmt& s) {
    std::vector<EvalPtr> items;
    for (const auto& e : s.items) {
        EvalPtr item = expression(*e);
        // NIL has no type, so it is refused here too.
        if (!item->type || !readable(*item->type))
            fail(s.pos.line, "ECRIRE ne sait pas écrire " + item->text);
        items.push_back(std::move(item));
    }
    return std::make_unique<Write>(s.pos.line, std::move(items));
}

} // namespace executer
