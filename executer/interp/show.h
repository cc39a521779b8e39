// Values as the trace shows them: short, readable, in W's words.
//   5   VRAI   'x'   'texte'   NIL   @3 (a cell or node)
//   [1, 2, 3] (an array, or the values of a list, stack or queue)
//   (5, 'abc') (a structure)
// Long contents end with "…".
#pragma once

#include <string>

#include "runtime/heap.h"

namespace executer {

std::string showValue(const Value& v);
// The values a machine holds, from its first cell: [4, 9]; a tree is its @n.
std::string showMachine(const Value& v, const Type& type);

} // namespace executer
