#include "calls.h"

#include "runtime/machines.h"
#include "show.h"
#include "trace/state_record.h"
#include "trace/tracer.h"

namespace executer {

namespace {

constexpr std::size_t kStackMargin = 2u * 1024 * 1024;

[[noreturn]] void TooDeep() {
    throw RunError("Trop d'appels imbriqués (plus de " + std::to_string(RunContext::kMaxDepth) +
                   ") : une récursivité ne s'arrête peut-être jamais");
}

// The storage of one call, given back in every case.
struct FrameStorage {
    RunContext& c;
    std::size_t n;
    Value* values;
    Value** slots;
    Owner* owners;
    FrameStorage(RunContext& c, std::size_t n, bool withOwners)
        : c(c), n(n), values(c.values.push(n)), slots(c.slotPointers.push(n)),
          owners(withOwners ? c.owners.push(n) : nullptr) {}
    ~FrameStorage() {
        if (owners) c.owners.pop(owners, n);
        c.slotPointers.pop(slots, n);
        c.values.pop(values, n);
    }
};

Owner OwnerOf(RunContext& c, const Place& p) {
    if (p.storage == w::Storage::Global) return {0, p.slot};
    return c.frame->owners ? c.frame->owners[p.slot] : Owner{c.frame->id, p.slot};
}

} // namespace

void RunContext::recordVariable(std::int64_t frameId, int slot, const Value& v) {
    recorder->variableSet(frameId, slot, v);
}

void initialiseSlot(RunContext& c, Value& slot, const Type& type) {
    slot = Value::Ref(allocateValue(c.heap, type));
}

Value callModule(RunContext& c, const CompiledModule& m,
                 const std::vector<CompiledArgument>& arguments) {
    c.checkStop();
    char probe = 0;
    if (c.depth >= RunContext::kMaxDepth ||
        (c.stackBase && static_cast<std::size_t>(c.stackBase - &probe) + kStackMargin > c.stackSize))
        TooDeep();
    const int callerLine = c.line;
    const bool recording = c.recorder != nullptr;
    const bool tracing = c.tracer && c.tracer->shown();
    const std::int64_t id = c.nextFrameId++;

    const auto n = static_cast<std::size_t>(m.frameSize);
    FrameStorage storage(c, n, recording);
    std::string shown;
    for (int i = 0; i < m.parameterCount; ++i) {
        const CompiledArgument& a = arguments[static_cast<std::size_t>(i)];
        if (a.shared) {
            storage.slots[i] = &a.place.ref(c);
            if (recording) storage.owners[i] = OwnerOf(c, a.place);
        } else {
            storage.values[i] = fitTo(a.value->value(c), m.slotTypes[static_cast<std::size_t>(i)]);
            storage.slots[i] = &storage.values[i];
            if (recording) storage.owners[i] = {id, i};
        }
        if (tracing) {
            const Value& v = *storage.slots[i];
            const Type* t = m.slotTypes[static_cast<std::size_t>(i)];
            shown += (i ? ", " : "") + ((t && t->isScalar()) || !a.shared ? showValue(v) : a.place.name);
        }
    }
    for (std::size_t i = static_cast<std::size_t>(m.parameterCount); i < n; ++i) {
        storage.slots[i] = &storage.values[i];
        if (m.allocated[i]) initialiseSlot(c, storage.values[i], *m.slotTypes[i]);
        if (recording) storage.owners[i] = {id, static_cast<int>(i)};
    }

    Frame frame{storage.slots, storage.owners, id, &m};
    if (recording) {
        std::vector<std::pair<std::int64_t, int>> aliases(n, {-1, -1});
        for (int i = 0; i < m.parameterCount; ++i)
            if (arguments[static_cast<std::size_t>(i)].shared) aliases[static_cast<std::size_t>(i)] = storage.owners[i];
        c.recorder->frameOpened(id, m.name, m.slotNames, aliases);
        // The values the frame starts with: its own arguments and allocations.
        for (std::size_t i = 0; i < n; ++i)
            if (storage.values[i].isSet()) c.recorder->variableSet(id, static_cast<int>(i), storage.values[i]);
    }
    if (tracing) c.tracer->line(callerLine, "  APPEL " + m.name + (m.parameterCount ? "(" + shown + ")" : ""));

    Frame* caller = c.frame;
    c.frame = &frame;
    ++c.depth;
    runCode(c, m.body);

    Value result;
    if (m.isFunction) {
        c.line = m.finLine;
        result = *storage.slots[m.resultSlot];
        if (!result.isSet())
            throw RunError("La fonction " + m.name + " s'est terminée sans recevoir de valeur (il manque " +
                           m.name + " := ...)");
    }
    if (recording) c.recorder->frameClosed(id);
    if (c.tracer && c.tracer->shown())
        c.tracer->line(m.finLine, "  " + std::string(kModuleEndMarker) + " " + m.name +
                                      (m.isFunction ? " = " + showValue(result) : ""));
    --c.depth;
    c.frame = caller;
    c.line = callerLine;
    return result;
}

} // namespace executer
