// Scalars as text: how ECRIRE writes them and how LIRE reads them.
//
// ECRIRE writes one value per line as Pascal's WRITELN does: an ENTIER in
// decimal, a BOOLEEN as TRUE or FALSE, a CAR or a CHAINE as its bytes.
// LIRE takes one line per value: an ENTIER (blanks around it allowed), TRUE or
// FALSE in any letter case, one character, or the whole line for a CHAINE.
#pragma once

#include <string>
#include <string_view>

#include "types.h"
#include "value.h"

namespace executer {

std::string writtenText(const Value& value);

struct ParsedInput {
    bool ok = false;
    Value value;
    std::string reason; // why the line does not fit, in French
};

// Reads one line typed for a variable of scalar kind `kind` (a final carriage
// return is ignored).
ParsedInput parseInput(TypeKind kind, std::string_view line);

// Whether a line typed for an ENTIER is blank (Pascal's READLN then goes on
// to the next line).
bool isBlankLine(std::string_view line);

} // namespace executer
