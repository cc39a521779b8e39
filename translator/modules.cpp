// Module headers with typed parameters, the result variable of functions,
// and the NEW lines that allocate structures and arrays before use.
#include "translator.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "pascal_names.h"
#include "text.h"

namespace translator {

namespace {

bool isArrayOrStructureField(const std::string& field) {
    return !field.empty() && (field[0] == 'V' || field[0] == 'T');
}

// A character that can belong to an identifier.
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

size_t countChar(const std::string& s, char c) {
    size_t n = 0;
    for (char x : s)
        if (x == c) ++n;
    return n;
}

} // namespace

// ---- Headers -----------------------------------------------------------------

// The result type of the function f as declared: X(type) gives type; empty
// when f is not declared as a function.
std::string Translator::resultDescriptor(const std::string& f) const {
    const int index = functions_.lookup(f);
    return index == 0 ? std::string() : descriptor::functionResult(functions_.at(index).descriptor);
}

namespace {

// The Pascal type of a parameter in a module header.
std::string parameterType(const std::string& key, bool& needTypestring) {
    if (key == "I") return "INTEGER";
    if (key == "B") return "BOOLEAN";
    if (key == "C") return "CHAR";
    if (key == "S") {
        needTypestring = true;
        return "Typestring";
    }
    if (!key.empty() && key[0] == 'V') return "Typevect_" + key;
    if (!key.empty() && key[0] == 'T') return "Typestr_" + key;
    if (!key.empty() && key[0] == 'Y') return "Thandle";
    return "Pointeur_" + key;
}

// The types a NIL value cannot be given to.
bool isNotAPointer(const std::string& pascalType) {
    return pascalType == "INTEGER" || pascalType == "BOOLEAN" || pascalType == "CHAR" ||
           pascalType == "Typestring" || pascalType == "Thandle";
}

// The module's name in its header line: the word after PROCEDURE or FUNCTION.
std::string headerModuleName(const std::string& line) {
    size_t at = pos("PROCEDURE", line);
    size_t from = at > 0 ? at + 9 : 0;
    if (at == 0 && (at = pos("FUNCTION", line)) > 0) from = at + 8;
    if (from == 0) return {};
    const size_t start = line.find_first_not_of(' ', from);
    if (start == std::string::npos) return {};
    const size_t end = line.find_first_of(" (;:!", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The error position of a module: its header line when known.
long moduleErrorLine(long moduleLine, long lineNumber) {
    return moduleLine > 0 ? moduleLine : lineNumber - 1;
}

} // namespace

// Types the parameters of a header line written as
//   PROCEDURE Tri ( , T , N , ) ;
// where each parameter stands between two commas, and records them as
// excluded names. Shared by procedureHeader and functionHeader.
void Translator::typeParameters(std::string& line) {
    std::vector<std::string>& types = program_.parameterTypes[headerModuleName(line)];
    types.clear();
    // Only the parameter list counts: a structure result type has commas too.
    const size_t bang = pos("!", line);
    const size_t commas = countChar(bang > 0 ? line.substr(0, bang - 1) : line, ',');
    const size_t count = commas > 0 ? commas - 1 : 0;
    for (size_t k = 0; k < count; ++k) {
        const size_t p = pos(",", line);
        if (p == 0) break;
        line[p - 1] = '$';
        const size_t c = posFrom(",", line, p + 1);
        if (c == 0) break;
        const long nameLength = static_cast<long>(c) - static_cast<long>(p) - 3;
        const std::string name = copyFrom(line, static_cast<long>(p) + 2, nameLength);
        addToList(unit_.excludedNames, name);

        // The module's own declaration of the parameter (lowest index).
        const int found = symbols_.firstLocal(name);
        if (found == 0)
            throw SemanticFailure{"Paramètre non déclaré dans le module : " + wSpelling(name),
                                  moduleErrorLine(unit_.moduleLine, scanner_.lineNumber())};
        const std::string descriptor = symbols_.at(found).descriptor;
        // A file buffer travels with the buffer type of its file.
        const std::string type =
            !descriptor.empty() && descriptor[0] == '*'
                ? "Typestruct_" + variableKey(descriptor.substr(1))
                : parameterType(descriptor::typeKey(descriptor), program_.needTypestring);
        types.push_back(type);
        const std::string text = "VAR " + name + " : " + type;
        deleteFrom(line, static_cast<long>(p) + 2, static_cast<long>(name.size()));
        insertAt(text, line, static_cast<long>(p) + 2);
    }
    replaceFirst(line, ",", " ");
    replaceFirst(line, " $ ", "");
    replaceAll(line, "$", ";");
    replaceFirst(line, "   )", ")");
}

namespace {

void startHeader(std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first);
    if (!contains(line, ";")) line += ";";
}

} // namespace

void Translator::procedureHeader(const std::string& headerLine) {
    std::string line = headerLine;
    startHeader(line);
    typeParameters(line);
    unit_.moduleHeader = line;
}

void Translator::functionHeader(const std::string& headerLine) {
    std::string line = headerLine;
    startHeader(line);
    replaceFirst(line, ":", "!");
    typeParameters(line);

    // The name stands between "FUNCTION " and " (".
    const size_t at = pos("FUNCTION", line);
    const size_t open = pos("(", line);
    const long start = static_cast<long>(at) + 9;
    const std::string name = copyFrom(line, start, static_cast<long>(open) - 2 - start + 1);

    // Its declaration in the main program: X followed by the result type in brackets.
    const std::string result = resultDescriptor(name);
    if (result.empty())
        throw SemanticFailure{"Fonction non déclarée dans l'algorithme : " + wSpelling(name),
                              moduleErrorLine(unit_.moduleLine, scanner_.lineNumber())};
    const std::string rk = descriptor::typeKey(result);
    unit_.resultName = name;
    // The result is kept in name2, unless the algorithm has a name of its own
    // spelled so (a local, a parameter, a global or a module that the body
    // may use).
    unit_.resultVariable = name + "2";
    if (symbols_.lookup(unit_.resultVariable) > 0) unit_.resultVariable += kRenamedSuffix;

    std::string resultType, variableType;
    if (rk == "I") {
        variableType = " : INTEGER ;";
    } else if (rk == "B") {
        variableType = " : BOOLEAN ;";
    } else if (rk == "C") {
        variableType = " : CHAR ;";
    } else if (rk == "S") {
        program_.needTypestring = true;
        resultType = "Typestring;";
        variableType = " : Typestring ;";
    } else if (!rk.empty() && rk[0] == 'V') {
        resultType = "Typevect_" + rk + ";";
        variableType = " : " + resultType;
    } else if (!rk.empty() && rk[0] == 'T') {
        resultType = "Typestr_" + rk + ";";
        variableType = " : " + resultType;
    } else {
        resultType = "Pointeur_" + rk + ";";
        variableType = " : " + resultType;
    }
    if (!resultType.empty()) {
        const size_t bang = pos("!", line);
        if (bang > 0) line = line.substr(0, bang) + resultType;
    }
    replaceFirst(line, "!", ":");
    unit_.moduleHeader = line;
    parts_[Part::Var].line(unit_.resultVariable + variableType);
}

std::string Translator::nilArgumentPlaceholder(size_t index) {
    return "$Nil:" + std::to_string(index) + "$";
}

std::string Translator::nilArgumentType(size_t index) const {
    const NilArgument& nil = program_.nilArguments.at(index);
    const auto module = program_.parameterTypes.find(nil.module);
    const std::string type = module != program_.parameterTypes.end() && nil.parameter <= module->second.size()
                                 ? module->second[nil.parameter - 1]
                                 : std::string();
    if (type.empty() || isNotAPointer(type))
        throw SemanticFailure{"NIL ne peut pas être passé au paramètre " +
                                  std::to_string(nil.parameter) + " de " + wSpelling(nil.module) +
                                  " : passez une variable",
                              nil.line};
    return type;
}

// ---- Function results --------------------------------------------------------

void Translator::renameResult(const std::string& f, const std::string& variable, std::string& line,
                              bool callFollows) {
    if (f.empty()) return;
    // Text inside a string constant or a comment is never a reference.
    char closing = 0;
    size_t i = 0;
    while (i + f.size() <= line.size()) {
        const char c = line[i];
        if (closing != 0) {
            if (c == closing) closing = 0;
            ++i;
            continue;
        }
        if (c == '\'' || c == '{') {
            closing = c == '{' ? '}' : '\'';
            ++i;
            continue;
        }
        if (line.compare(i, f.size(), f) != 0) {
            ++i;
            continue;
        }
        const size_t after = i + f.size();
        const bool alone = (i == 0 || !isWordChar(line[i - 1])) &&
                           (after >= line.size() || !isWordChar(line[after]));
        if (!alone) {
            ++i;
            continue;
        }
        // A call, f(...), keeps the function's name; so does a name that
        // ends the line when the next line opens the call's arguments.
        const size_t next = line.find_first_not_of(' ', after);
        const bool call = next == std::string::npos ? callFollows : line[next] == '(';
        if (call) {
            i = after;
        } else {
            line.replace(i, f.size(), variable);
            i += variable.size();
        }
    }
}

// ---- Allocations -------------------------------------------------------------

namespace {

// The NEW lines of the array and structure fields of a field list.
void fieldAllocations(const std::string& fields, const std::string& prefix,
                      const std::string& access, std::vector<std::string>& out) {
    const std::vector<std::string> parts = descriptor::split(fields, ',');
    for (size_t j = 0; j < parts.size(); ++j)
        if (isArrayOrStructureField(parts[j]))
            out.push_back(prefix + "NEW(" + access + ".Champ" + std::to_string(j + 1) + ");");
}

} // namespace

void Translator::emitStartAllocations(AllocationTarget target) {
    scanner_.indentMore();
    ++unit_.loopVarCount;
    unit_.loopVarName = "_Izw";
    const std::string p = indentation(scanner_.indentLevel() + 1);
    std::vector<std::string> lines;

    for (const Symbol& symbol : symbols_.locals()) {
        const std::string& name = symbol.name;
        const std::string& d = symbol.descriptor;
        if (d.empty() || inList(unit_.excludedNames, name)) continue;

        if (d[0] == '/') {
            if (d.size() > 1 && d[1] == '(') {
                fieldAllocations(copyFrom(d, 3, static_cast<long>(d.size()) - 3), p, name, lines);
            } else if (d.size() > 1 && (d[1] == 'V' || d[1] == 'T')) {
                // An array of structures: every element is allocated.
                const std::string element = elementKey(name);
                if (!element.empty() && (element[0] == 'T' || element[0] == 'U')) {
                    unit_.controlVarNeeded = true;
                    lines.push_back(p + "FOR " + unit_.loopVarName + ":=1 TO " + descriptor::bounds(d) + " DO");
                    lines.push_back(indentation(scanner_.indentLevel() + kIndentStep + 1) + "NEW(" + name + "[" +
                                    unit_.loopVarName + "]);");
                }
            }
        } else if (d[0] == '(') {
            if (d.back() == 'D') continue; // dynamic: allocated by the statements
            lines.push_back(p + "NEW(" + name + ");");
            fieldAllocations(copyFrom(d, 2, static_cast<long>(d.size()) - 2), p, name + "^", lines);
        } else if (d[0] == '*') {
            std::string element = descriptor::fileElement(symbols_.descriptorOf(d.substr(1)));
            if (element.empty()) continue;
            if (element[0] == 'V' || element[0] == 'T') {
                lines.push_back(p + "NEW(" + name + ");");
            } else if (element[0] == 'S' || element[0] == 'C' || element == "I" || element == "B") {
                // a scalar buffer
            } else {
                if (element.back() == 'D') element.pop_back();
                lines.push_back(p + "NEW(" + name + ");");
                fieldAllocations(copyFrom(element, 2, static_cast<long>(element.size()) - 2), p,
                                 name + "^", lines);
            }
        } else if (d[0] == 'V' || d[0] == 'T') {
            const size_t close = pos(")", d);
            if (close > 0 && close < d.size() && d[close] == 'D') continue; // dynamic array
            lines.push_back(p + "NEW(" + name + ");");
        }
    }

    // A function's result variable holds a static structure or array too.
    if (!unit_.resultName.empty()) {
        const std::string result = resultDescriptor(unit_.resultName);
        const std::string& variable = unit_.resultVariable;
        if (startsWith(result, "(") && result.back() != 'D') {
            lines.push_back(p + "NEW(" + variable + ");");
            fieldAllocations(copyFrom(result, 2, static_cast<long>(result.size()) - 2), p,
                             variable + "^", lines);
        } else if (startsWith(result, "V")) {
            const size_t close = pos(")", result);
            if (!(close > 0 && close < result.size() && result[close] == 'D'))
                lines.push_back(p + "NEW(" + variable + ");");
        }
    }

    OutFile& out = target == AllocationTarget::MainProgram ? parts_[Part::Principal] : parts_[Part::Pascal];
    for (const std::string& line : lines) out.line(line);
}

void Translator::allocateStructure(const std::string& variable, const std::string& descriptor) {
    const std::string p = indentation(scanner_.indentLevel() + 1);
    std::vector<std::string> lines{p + "NEW(" + variable + ");"};
    fieldAllocations(copyFrom(descriptor, 2, static_cast<long>(descriptor.size()) - 2), p,
                     variable + "^", lines);
    for (const std::string& line : lines) scanner_.writeLine(line);
}

void Translator::allocateFields() {
    scanner_.outLine() = removeChars(scanner_.outLine(), " ");
    const size_t open = pos("(", scanner_.outLine());
    if (open == 0) return;
    const std::string variable =
        copyFrom(scanner_.outLine(), static_cast<long>(open) + 1, static_cast<long>(scanner_.outLine().size()) - 2 -
                                                       static_cast<long>(open));
    std::string d = symbols_.descriptorOf(variable);
    if (d.empty()) return;
    d.pop_back();
    if (!d.empty() && d[0] == '(') d = copyFrom(d, 2, static_cast<long>(d.size()) - 2);
    std::vector<std::string> lines;
    fieldAllocations(d, "      ", variable + "^", lines);
    for (const std::string& line : lines) scanner_.writeLine(line);
}

} // namespace translator
