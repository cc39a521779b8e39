// The executable form of an algorithm: a tree of nodes made once from the
// syntax tree, with every name resolved to its slot, every type known, and
// the texts of traces and messages made in advance. Running it looks nothing
// up by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context.h"
#include "w/ast/ast.h"

namespace executer {

// An expression. value() never returns a value that was never given: the
// node that reads it throws "... utilisé sans valeur" instead.
class Eval {
public:
    Eval(const Type* type, std::string text) : type(type), text(std::move(text)) {}
    virtual ~Eval() = default;
    virtual Value value(RunContext& c) const = 0;
    virtual std::int32_t integer(RunContext& c) const { return value(c).asInt(); }
    virtual bool boolean(RunContext& c) const { return value(c).asBool(); }
    // Where the value lives, for a variable (it may have no value yet);
    // null for any other expression.
    virtual const Value* storage(RunContext&) const { return nullptr; }

    const Type* type; // null for NIL
    std::string text; // as the algorithm writes it
};
using EvalPtr = std::unique_ptr<Eval>;

// A statement.
class Exec {
public:
    explicit Exec(int line) : line(line) {}
    virtual ~Exec() = default;
    virtual void run(RunContext& c) const = 0;
    const int line;
};
using ExecPtr = std::unique_ptr<Exec>;
using Code = std::vector<ExecPtr>;

inline void runCode(RunContext& c, const Code& code) {
    for (const ExecPtr& s : code) s->run(c);
}

// A variable: the main program's (global) or the current frame's (local).
struct Place {
    w::Storage storage = w::Storage::Global;
    int slot = -1;
    std::string name; // as the algorithm writes it
    const Type* type = nullptr;

    Value& ref(RunContext& c) const {
        return storage == w::Storage::Global ? c.global(slot) : c.local(slot);
    }
    const Value& read(RunContext& c) const {
        const Value& v = ref(c);
        if (!v.isSet()) unset();
        return v;
    }
    void set(RunContext& c, Value v) const {
        if (storage == w::Storage::Global) c.setGlobal(slot, std::move(v));
        else c.setLocal(slot, std::move(v));
    }
    void setInt(RunContext& c, std::int32_t v) const {
        if (storage == w::Storage::Global) c.setGlobalInt(slot, v);
        else c.setLocalInt(slot, v);
    }
    [[noreturn]] void unset() const;
};

// A module of the algorithm, ready to be called.
struct ExecutableModule {
    const w::Module* ast = nullptr;
    std::string name;
    bool isFunction = false;
    int frameSize = 0;
    int parameterCount = 0;
    int resultSlot = -1;
    std::vector<const Type*> slotTypes;   // what each slot holds
    std::vector<bool> allocated;          // slots holding a static structure or array from the start
    std::vector<std::string> slotNames;
    int finLine = 0;
    Code body;
};

// An argument of a call: a variable shared with the module, or a value.
struct ExecutableArgument {
    bool shared = false;
    Place place;   // shared
    EvalPtr value; // otherwise
};

} // namespace executer
