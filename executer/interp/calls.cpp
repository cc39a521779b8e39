/*
 * Carries out a call of a module. The arguments are evaluated while the caller's frame is still
 * current; then the callee's frame goes into c.frame, the body runs, the result is copied out of
 * its slot, and the caller's frame, depth and line come back. callModule checks the stop flag and
 * the depth first, then takes the plain path, or tracedCall when there is a tracer. FrameStorage
 * holds the slots of both paths and gives them back on an exception too.
 */
#include "calls.h"

#include "runtime/machines.h"
#include "show.h"
#include "trace/state_record.h"
#include "trace/tracer.h"

namespace executer {

namespace {

// The stack is measured only at calls, so this much stays free for the evaluation done between two
// checks.
constexpr std::size_t kStackMargin = 2u * 1024 * 1024;

[[noreturn]] void tooDeep() {
    throw RunError("Trop d'appels imbriqués (plus de " + std::to_string(RunContext::kMaxDepth) +
                   ") : une récursivité ne s'arrête peut-être jamais");
}

// The slots of one call, given back in every case.
struct FrameStorage {
    RunContext& c;
    std::size_t n;
    ChunkStack<FrameSlot>::Mark slotMark;
    ChunkStack<Owner>::Mark ownerMark;
    FrameSlot* slots;
    Owner* owners;
    FrameStorage(RunContext& c, std::size_t n, bool withOwners)
        : c(c), n(n), slots(c.slots.push(n, slotMark)), owners(withOwners ? c.owners.push(n, ownerMark) : nullptr) {}
    ~FrameStorage() {
        if (owners) c.owners.pop(owners, n, ownerMark);
        c.slots.pop(slots, n, slotMark);
    }
};

// Looks the owner up in the caller's frame, where a shared parameter already carries its original
// owner. If A shares x with B and B shares it with C, C's entry names A's slot directly, not B's.
Owner ownerOf(RunContext& c, const Place& p) {
    if (p.storage == w::Storage::Global) return {0, p.slot};
    return c.frame->owners ? c.frame->owners[p.slot] : Owner{c.frame->id, p.slot};
}

// Binds the arguments (evaluated in the caller's frame) and prepares the
// module's own variables.
void bindArguments(RunContext& c, const ExecutableModule& m, const std::vector<ExecutableArgument>& arguments,
          FrameStorage& storage) {
    // Parameters take the first slots, in order. c.frame must still be the caller's here, because
    // both a.place and a.value are resolved through it.
    for (int i = 0; i < m.parameterCount; ++i) {
        const ExecutableArgument& a = arguments[static_cast<std::size_t>(i)];
        FrameSlot& s = storage.slots[i];
        if (a.shared) {
            s.value = &a.place.ref(c);
        } else {
            const Type* t = m.slotTypes[static_cast<std::size_t>(i)];
            if (t && t->kind == TypeKind::Int) s.own.setInt(a.value->integer(c));
            else s.own = fitTo(a.value->value(c), t);
            s.value = &s.own;
        }
    }
    for (std::size_t i = static_cast<std::size_t>(m.parameterCount); i < storage.n; ++i) {
        FrameSlot& s = storage.slots[i];
        s.value = &s.own;
        // A slot that is not allocated stays without a value, so reading it before an assignment
        // throws.
        if (m.allocated[i]) initialiseSlot(c, s.own, *m.slotTypes[i]);
    }
}

Value functionResult(RunContext& c, const ExecutableModule& m, const FrameStorage& storage) {
    if (!m.isFunction) return Value();
    // Moved to the module's last line first, so that this is the current line if the error below
    // is thrown.
    c.line = m.finLine;
    // A copy, because the slot is given back when the caller's FrameStorage goes out of scope.
    Value result = *storage.slots[m.resultSlot].value;
    if (!result.isSet())
        throw RunError("La fonction " + m.name + " s'est terminée sans recevoir de valeur (il manque " + m.name +
                       " := ...)");
    return result;
}

// A call in a simulation: the frame goes to the state record, the call and
// the module's end to the trace.
Value tracedCall(RunContext& c, const ExecutableModule& m, const std::vector<ExecutableArgument>& arguments) {
    const int callerLine = c.line;
    const bool recording = c.recorder != nullptr;
    // Taken before the arguments are evaluated, so a call inside an argument gets a higher id than
    // this one.
    const std::int64_t id = c.nextFrameId++;
    const auto n = static_cast<std::size_t>(m.frameSize);
    FrameStorage storage(c, n, recording);
    bindArguments(c, m, arguments, storage);

    if (recording) {
        // The pair {-1, -1} marks a slot that is no alias; a shared parameter gets its real owner
        // instead.
        std::vector<Owner> aliases(n, {-1, -1});
        for (std::size_t i = 0; i < n; ++i) {
            const bool shared = i < static_cast<std::size_t>(m.parameterCount) && arguments[i].shared;
            storage.owners[i] = shared ? ownerOf(c, arguments[i].place) : Owner{id, static_cast<int>(i)};
            if (shared) aliases[i] = storage.owners[i];
        }
        c.recorder->frameOpened(id, m.name, m.slotNames, aliases);
        // The values the frame starts with: its own arguments and allocations.
        for (std::size_t i = 0; i < n; ++i)
            if (storage.slots[i].own.isSet()) c.recorder->variableSet(id, static_cast<int>(i), storage.slots[i].own);
    }
    if (c.tracer->shown()) {
        std::string shown;
        // A scalar or an argument passed by value appears as its value; a shared structure appears
        // under the caller's name for it.
        for (int i = 0; i < m.parameterCount; ++i) {
            const ExecutableArgument& a = arguments[static_cast<std::size_t>(i)];
            const Type* t = m.slotTypes[static_cast<std::size_t>(i)];
            shown += (i ? ", " : "") + ((t && t->isScalar()) || !a.shared ? showValue(*storage.slots[i].value)
                                                                          : a.place.name);
        }
        c.tracer->line(callerLine, "  APPEL " + m.name + (m.parameterCount ? "(" + shown + ")" : ""));
    }

    Frame frame{storage.slots, storage.owners, id, &m};
    Frame* caller = c.frame;
    c.frame = &frame;
    ++c.depth;
    runCode(c, m.body);
    Value result = functionResult(c, m, storage);
    if (recording) c.recorder->frameClosed(id);
    if (c.tracer->shown())
        c.tracer->line(m.finLine, "  " + std::string(kModuleEndMarker) + " " + m.name +
                                      (m.isFunction ? " = " + showValue(result) : ""));
    --c.depth;
    c.frame = caller;
    c.line = callerLine;
    return result;
}

} // namespace

void RunContext::recordVariable(std::int64_t frameId, int slot, const Value& v) {
    recorder->variableSet(frameId, slot, v);
}

void initialiseSlot(RunContext& c, Value& slot, const Type& type) {
    slot = Value::fromRef(allocateValue(c.heap, type));
}

Value callModule(RunContext& c, const ExecutableModule& m, const std::vector<ExecutableArgument>& arguments) {
    c.checkStop();
    // The address of a local stands for the current stack position. The stack grows downward, so
    // the distance from stackBase is what has been used: with 1 GiB, calls are refused once about
    // 1022 MiB are in use. A null stackBase leaves only the kMaxDepth limit.
    char probe = 0;
    if (c.depth >= RunContext::kMaxDepth ||
        (c.stackBase && static_cast<std::size_t>(c.stackBase - &probe) + kStackMargin > c.stackSize))
        tooDeep();
    if (c.tracer) return tracedCall(c, m, arguments);

    const int callerLine = c.line;
    FrameStorage storage(c, static_cast<std::size_t>(m.frameSize), false);
    bindArguments(c, m, arguments, storage);
    // No owners here, yet setLocal() reads them whenever a recorder is set, so a run with a
    // recorder must have a tracer too.
    Frame frame{storage.slots, nullptr, 0, &m};
    Frame* caller = c.frame;
    c.frame = &frame;
    ++c.depth;
    runCode(c, m.body);
    Value result = functionResult(c, m, storage);
    --c.depth;
    c.frame = caller;
    c.line = callerLine;
    return result;
}

} // namespace executer
