// Calls of the algorithm's modules: the frame of the callee, its arguments,
// the depth limit, and the trace of the call.
#pragma once

#include <string>
#include <vector>

#include "code.h"

namespace executer {

// Runs the module with these arguments (evaluated in the caller's frame)
// and gives the function's value (nothing for an ACTION).
Value callModule(RunContext& c, const ExecutableModule& module,
                 const std::vector<ExecutableArgument>& arguments);

// Prepares the slots of a frame: the static structures and arrays it holds
// from the start (allocated as the Pascal does at the start of a block).
void initialiseSlot(RunContext& c, Value& slot, const Type& type);

// The value a variable of type `target` receives from `v`: a CAR becomes a
// one-character CHAINE where a CHAINE is expected, and a one-character
// string a CAR where a CAR is.
inline Value fitTo(Value v, const Type* target) {
    if (!target) return v;
    if (target->kind == TypeKind::Str && v.tag() == Value::Tag::Char) return Value::fromString(v.asStr());
    if (target->kind == TypeKind::Char && v.tag() == Value::Tag::Str) {
        const Str s = v.asStr();
        if (s.size() == 1) return Value::fromChar(static_cast<unsigned char>(s.view()[0]));
    }
    return v;
}

} // namespace executer
