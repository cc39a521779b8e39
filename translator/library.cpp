// The implementation library (sections, body lines), the type keys derived
// from descriptors, the Pascal names built from keys, and the copying of
// the standard routines.
#include "translator.h"

#include <algorithm>

#include "errors.h"
#include "text.h"

namespace lw {

namespace {

const char* const kLibraryName = "lw_pascal/implementations_pascal.txt";

// Step 3 of TypeKey: a structure descriptor "(fields)" or "(fields)D".
std::string StructureTypeKey(std::string d) {
    ReplaceAll(d, "T", "V");
    if (!d.empty() && d.back() == 'D') {
        d.pop_back();
        d = "U" + d;
    } else {
        d = "T" + d;
    }
    return RemoveChars(d, ",()+");
}

// One component of a chain (a piece between two "+").
std::string ComponentKey(std::string c) {
    if (c.empty()) return c;
    if (c[0] == 'V' || c[0] == 'T') {
        if (c.back() == 'D') {
            c[0] = 'W';
            c.pop_back();
        } else {
            c[0] = 'V';
        }
        ReplaceFirst(c, "(", "");
        ReplaceFirst(c, ")", "");
        ReplaceAll(c, ",", "_");
    } else if (c[0] == '(') {
        c = StructureTypeKey(c);
    } else if (c[0] == 'M') {
        c = RemoveChars(c, "(");
    }
    return RemoveChars(c, ")");
}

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

std::string Translator::TypeKey(const std::string& descriptor) {
    std::string d = descriptor;
    if (StartsWith(d, "/")) d.erase(0, 1);
    if (StartsWith(d, "X")) {
        Delete(d, 1, 2);
        if (!d.empty()) d.pop_back();
        if (StartsWith(d, "(")) return StructureTypeKey(d);
        ReplaceAll(d, "T", "V");
        return RemoveChars(d, ",()+");
    }
    if (StartsWith(d, "(")) return StructureTypeKey(d);
    std::string key, component;
    for (char c : d + "+") {
        if (c == '+') {
            key += ComponentKey(component);
            component.clear();
        } else {
            component += c;
        }
    }
    return key;
}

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
    if (StartsWith(d, "Y")) {
        std::string key = RemoveChars(d.substr(1), ",+()");
        if (StartsWith(key, "T")) key[0] = 'V';
        return key;
    }
    return TypeKey(d);
}

std::string Translator::FileElement(const std::string& fileDescriptor) {
    const size_t plus = fileDescriptor.find('+');
    if (plus == std::string::npos) return {};
    const std::string element = fileDescriptor.substr(plus + 1);
    return element.substr(0, element.find('E'));
}

std::string Translator::ContentKey(const std::string& name) const {
    const std::string d = FollowBuffers(*this, name);
    return TypeKey(StartsWith(d, "Y") ? FileElement(d) : d);
}

std::string Translator::ElementKey(const std::string& name) const {
    std::string d = DescriptorFor(*this, name);
    if (StartsWith(d, "(")) return StructureTypeKey(d);
    Delete(d, 1, static_cast<long>(Pos("+", d)));
    return TypeKey(d);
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
