// Where LIRE takes its values and ECRIRE puts its lines: the console window,
// or standard input and output.
#pragma once

#include <string>
#include <string_view>

#include "runtime/types.h"
#include "runtime/value.h"

namespace executer {

struct ReadRequest {
    std::string variable; // what is read, as the student wrote it: "N", "T[2]", "STRUCT(S, 1)"
    TypeKind kind;        // a scalar kind
};

struct ReadReply {
    Value value;
    std::string typed; // the line as it was typed
};

class Terminal {
public:
    virtual ~Terminal() = default;
    // A value for the request. A terminal with someone to answer asks again
    // until the line fits; one without throws a RunError naming the variable
    // and the value. Throws RunStopped when the run is stopped meanwhile.
    virtual ReadReply read(const ReadRequest& request) = 0;
    virtual void write(std::string_view line) = 0;
};

} // namespace executer
