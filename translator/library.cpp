// The implementation library (sections, body lines), the type keys of
// names, the Pascal names built from keys, and the copying of
// the standard routines.
#include "translator.h"

#include <algorithm>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace lw {

namespace {

const char* const kLibraryName = "lw_pascal/implementations_pascal.txt";

} // namespace

// ---- The library ------------------------------------------------------------

void Translator::FindSection(const std::function<bool(const std::string&)>& rule,
                             const std::string& description) {
    LibrarySection = description;
    for (size_t i = 0; i < LibraryLines.size(); ++i) {
        if (rule(LibraryLines[i])) {
            LibraryPos = i + 1;
            return;
        }
    }
    LibraryPos = LibraryLines.size();
    LibraryMalformed("section « " + description + " » introuvable");
}

void Translator::FindSectionContaining(const std::string& marker) {
    FindSection([&marker](const std::string& line) { return Contains(line, marker); }, marker);
}

void Translator::FindMachineSection(char letter) {
    const std::string marker = std::string("*** ") + letter;
    FindSection([&marker](const std::string& line) { return StartsWith(line, marker); }, marker);
}

std::string Translator::ReadLibraryLine() {
    // Every body ends with a line that starts with "*": a library cut short
    // ends inside a section.
    if (LibraryPos >= LibraryLines.size())
        LibraryMalformed("section « " + LibrarySection +
                         " » tronquée (la bibliothèque finit avant la fin de la section)");
    return LibraryLines[LibraryPos++];
}

void Translator::LibraryMalformed(const std::string& detail) {
    throw IoFailure{std::string("Bibliothèque ") + kLibraryName + " : " + detail};
}

std::string Translator::ReadFollowingLine() {
    const std::string line = ReadLibraryLine();
    if (StartsWith(line, "*"))
        LibraryMalformed("section « " + LibrarySection +
                         " » : fin de section au milieu d'une directive");
    return line;
}

void Translator::BodyLineNotAllowed(const std::string& line) {
    LibraryMalformed("section « " + LibrarySection + " » : ligne non permise « " + line + " »");
}

void Translator::WriteMachines(const std::string& line) {
    if (Contains(line, "Typestring")) NeedTypestring = true;
    MachinesFile.Line(line);
}

// ---- Type keys --------------------------------------------------------------

namespace {

// The descriptor of a name, by the lookup rule of the symbol table (newest
// entry first); an undeclared name reads as the empty descriptor.
std::string DescriptorFor(const Translator& t, const std::string& name) {
    const int top = std::min(t.SymbolCount, Translator::kMaxSymbols);
    for (int i = top; i >= 1; --i)
        if (t.SymbolTable[static_cast<size_t>(i)].name == name)
            return t.SymbolTable[static_cast<size_t>(i)].descriptor;
    return {};
}

// The descriptor of a name with file buffers followed to their file ("*F"
// reads as the descriptor of F). A buffer of a buffer is followed at most
// as many times as there are symbols, so a cycle cannot hang the run.
std::string FollowBuffers(const Translator& t, const std::string& name) {
    std::string d = DescriptorFor(t, name);
    for (int hops = 0; StartsWith(d, "*"); ++hops) {
        if (hops > Translator::kMaxSymbols) return {};
        d = DescriptorFor(t, d.substr(1));
    }
    return d;
}

} // namespace

std::string Translator::VariableKey(const std::string& name) const {
    const std::string d = FollowBuffers(*this, name);
    return StartsWith(d, "Y") ? descriptor::FileKey(d) : descriptor::TypeKey(d);
}

std::string Translator::ContentKey(const std::string& name) const {
    const std::string d = FollowBuffers(*this, name);
    return descriptor::TypeKey(StartsWith(d, "Y") ? descriptor::FileElement(d) : d);
}

std::string Translator::ElementKey(const std::string& name) const {
    std::string d = DescriptorFor(*this, name);
    if (StartsWith(d, "(")) return descriptor::StructureKey(d);
    Delete(d, 1, static_cast<long>(Pos("+", d)));
    return descriptor::TypeKey(d);
}

// ---- Pascal names -----------------------------------------------------------

std::string Translator::ScalarPascalName(char letter) {
    switch (letter) {
    case 'I': return "INTEGER";
    case 'B': return "BOOLEAN";
    case 'C': return "CHAR";
    case 'S': NeedTypestring = true; return "Typestring";
    default: return {};
    }
}

std::string Translator::ElementTypeName(const std::string& key) {
    if (key.size() == 1 && Contains("IBCS", key)) return ScalarPascalName(key[0]);
    if (StartsWith(key, "T")) return "Typestr_" + key;
    if (StartsWith(key, "V")) return "Typevect_" + key;
    return "Pointeur_" + key;
}

// ---- Standard routines ------------------------------------------------------

void Translator::EmitStandardRoutines() {
    while (!UsedRoutines.empty()) {
        const size_t close = Pos("]", UsedRoutines);
        const std::string item = close > 0 ? Copy(UsedRoutines, 1, static_cast<long>(close))
                                           : UsedRoutines;
        std::string name = item;
        ReplaceFirst(name, "[", "");
        ReplaceFirst(name, "]", "");
        if (!name.empty() && !InList(EmittedRoutines, name)) {
            AddToList(EmittedRoutines, name);
            FindSectionContaining(name);
            std::string line;
            while (!StartsWith(line = ReadLibraryLine(), "*")) {
                if (Contains(line, "Typestring")) NeedTypestring = true;
                StandardFile.Line(line);
            }
        }
        Delete(UsedRoutines, 1, static_cast<long>(item.size()));
    }
}

} // namespace lw
