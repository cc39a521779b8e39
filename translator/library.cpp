// The implementation library (sections, body lines), the type keys of
// names, the Pascal names built from keys, and the copying of
// the standard routines.
#include "translator.h"

#include <algorithm>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

const char* const kLibraryName = "lw_pascal/implementations_pascal.txt";

} // namespace

// ---- The library ------------------------------------------------------------

void Translator::findSection(const std::function<bool(const std::string&)>& rule,
                             const std::string& description) {
    LibrarySection = description;
    for (size_t i = 0; i < LibraryLines.size(); ++i) {
        if (rule(LibraryLines[i])) {
            LibraryPos = i + 1;
            return;
        }
    }
    LibraryPos = LibraryLines.size();
    libraryMalformed("section « " + description + " » introuvable");
}

void Translator::findSectionContaining(const std::string& marker) {
    findSection([&marker](const std::string& line) { return contains(line, marker); }, marker);
}

void Translator::findMachineSection(char letter) {
    const std::string marker = std::string("*** ") + letter;
    findSection([&marker](const std::string& line) { return startsWith(line, marker); }, marker);
}

std::string Translator::readLibraryLine() {
    // Every body ends with a line that starts with "*": a library cut short
    // ends inside a section.
    if (LibraryPos >= LibraryLines.size())
        libraryMalformed("section « " + LibrarySection +
                         " » tronquée (la bibliothèque finit avant la fin de la section)");
    return LibraryLines[LibraryPos++];
}

void Translator::libraryMalformed(const std::string& detail) {
    throw IoFailure{std::string("Bibliothèque ") + kLibraryName + " : " + detail};
}

std::string Translator::readFollowingLine() {
    const std::string line = readLibraryLine();
    if (startsWith(line, "*"))
        libraryMalformed("section « " + LibrarySection +
                         " » : fin de section au milieu d'une directive");
    return line;
}

void Translator::bodyLineNotAllowed(const std::string& line) {
    libraryMalformed("section « " + LibrarySection + " » : ligne non permise « " + line + " »");
}

void Translator::writeMachines(const std::string& line) {
    if (contains(line, "Typestring")) NeedTypestring = true;
    MachinesFile.line(line);
}

// ---- Type keys --------------------------------------------------------------

namespace {

// The descriptor of a name, by the lookup rule of the symbol table (newest
// entry first); an undeclared name reads as the empty descriptor.
std::string descriptorFor(const Translator& t, const std::string& name) {
    const int top = std::min(t.SymbolCount, Translator::kMaxSymbols);
    for (int i = top; i >= 1; --i)
        if (t.SymbolTable[static_cast<size_t>(i)].name == name)
            return t.SymbolTable[static_cast<size_t>(i)].descriptor;
    return {};
}

// The descriptor of a name with file buffers followed to their file ("*F"
// reads as the descriptor of F). A buffer of a buffer is followed at most
// as many times as there are symbols, so a cycle cannot hang the run.
std::string followBuffers(const Translator& t, const std::string& name) {
    std::string d = descriptorFor(t, name);
    for (int hops = 0; startsWith(d, "*"); ++hops) {
        if (hops > Translator::kMaxSymbols) return {};
        d = descriptorFor(t, d.substr(1));
    }
    return d;
}

} // namespace

std::string Translator::variableKey(const std::string& name) const {
    const std::string d = followBuffers(*this, name);
    return startsWith(d, "Y") ? descriptor::fileKey(d) : descriptor::typeKey(d);
}

std::string Translator::contentKey(const std::string& name) const {
    const std::string d = followBuffers(*this, name);
    return descriptor::typeKey(startsWith(d, "Y") ? descriptor::fileElement(d) : d);
}

std::string Translator::elementKey(const std::string& name) const {
    std::string d = descriptorFor(*this, name);
    if (startsWith(d, "(")) return descriptor::structureKey(d);
    deleteFrom(d, 1, static_cast<long>(pos("+", d)));
    return descriptor::typeKey(d);
}

// ---- Pascal names -----------------------------------------------------------

std::string Translator::scalarPascalName(char letter) {
    switch (letter) {
    case 'I': return "INTEGER";
    case 'B': return "BOOLEAN";
    case 'C': return "CHAR";
    case 'S': NeedTypestring = true; return "Typestring";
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
    while (!UsedRoutines.empty()) {
        const size_t close = pos("]", UsedRoutines);
        const std::string item = close > 0 ? copyFrom(UsedRoutines, 1, static_cast<long>(close))
                                           : UsedRoutines;
        std::string name = item;
        replaceFirst(name, "[", "");
        replaceFirst(name, "]", "");
        if (!name.empty() && !inList(EmittedRoutines, name)) {
            addToList(EmittedRoutines, name);
            findSectionContaining(name);
            std::string line;
            while (!startsWith(line = readLibraryLine(), "*")) {
                if (contains(line, "Typestring")) NeedTypestring = true;
                StandardFile.line(line);
            }
        }
        deleteFrom(UsedRoutines, 1, static_cast<long>(item.size()));
    }
}

} // namespace translator
