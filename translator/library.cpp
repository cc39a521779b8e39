// The type keys of names, the Pascal names built from keys, and the copying
// of the standard routines from the implementation library.
#include "translator.h"

#include <algorithm>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

void Translator::writeMachines(const std::string& line) {
    if (contains(line, "Typestring")) program_.needTypestring = true;
    parts_[Part::Machines].line(line);
}

// ---- Type keys --------------------------------------------------------------

// The descriptor of a name with file buffers followed to their file ("*F"
// reads as the descriptor of F). A buffer of a buffer is followed at most
// as many times as there are symbols, so a cycle cannot hang the run.
std::string Translator::followBuffers(const std::string& name) const {
    std::string d = symbols_.descriptorOf(name);
    for (int hops = 0; startsWith(d, "*"); ++hops) {
        if (hops > kMaxSymbols) return {};
        d = symbols_.descriptorOf(d.substr(1));
    }
    return d;
}

std::string Translator::variableKey(const std::string& name) const {
    const std::string d = followBuffers(name);
    return startsWith(d, "Y") ? descriptor::fileKey(d) : descriptor::typeKey(d);
}

std::string Translator::contentKey(const std::string& name) const {
    const std::string d = followBuffers(name);
    return descriptor::typeKey(startsWith(d, "Y") ? descriptor::fileElement(d) : d);
}

std::string Translator::elementKey(const std::string& name) const {
    const std::string d = symbols_.descriptorOf(name);
    if (startsWith(d, "(")) return descriptor::structureKey(d);
    return descriptor::typeKey(descriptor::elementOrSelf(d));
}

// ---- Pascal names -----------------------------------------------------------

std::string Translator::scalarPascalName(char letter) {
    switch (letter) {
    case 'I': return "INTEGER";
    case 'B': return "BOOLEAN";
    case 'C': return "CHAR";
    case 'S': program_.needTypestring = true; return "Typestring";
    default: return {};
    }
}

std::string Translator::elementTypeName(const std::string& key) {
    if (key.size() == 1 && contains("IBCS", key)) return scalarPascalName(key[0]);
    if (startsWith(key, "T")) return "Typestr_" + key;
    if (startsWith(key, "V")) return "Typevect_" + key;
    return "Pointeur_" + key;
}

// ---- Standard routines ------------------------------------------------------

void Translator::emitStandardRoutines() {
    while (!unit_.usedRoutines.empty()) {
        const size_t close = pos("]", unit_.usedRoutines);
        const std::string item = close > 0 ? copyFrom(unit_.usedRoutines, 1, static_cast<long>(close))
                                           : unit_.usedRoutines;
        std::string name = item;
        replaceFirst(name, "[", "");
        replaceFirst(name, "]", "");
        if (!name.empty() && !inList(program_.emittedRoutines, name)) {
            addToList(program_.emittedRoutines, name);
            library_.findSectionContaining(name);
            std::string line;
            while (!startsWith(line = library_.readLine(), "*")) {
                if (contains(line, "Typestring")) program_.needTypestring = true;
                parts_[Part::Standard].line(line);
            }
        }
        deleteFrom(unit_.usedRoutines, 1, static_cast<long>(item.size()));
    }
}

} // namespace translator
