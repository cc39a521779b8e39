// The declarations assembly of one unit (the main program or a module):
// rebuilds its Pascal declarations from the symbol table, pulls the
// implementations of its types and operations from the library, and writes
// its header, variables and body into the part files.
#include "translator.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

bool hasText(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

bool startsPrologueEnd(const std::string& line) {
    return contains(line, "VAR") || contains(line, "BEGIN") || contains(line, "PROCEDURE") ||
           contains(line, "FUNCTION");
}

// The module header line: it starts (after its blanks) with the Pascal word.
bool isHeaderLine(const std::string& line, const std::string& word) {
    return startsWith(trim(line), word);
}

std::string scalarVariableType(char letter) {
    switch (letter) {
    case 'B': return " : BOOLEAN ;";
    case 'C': return " : CHAR ;";
    case 'I': return " : INTEGER ;";
    default: return " : Typestring ;";
    }
}

} // namespace

void Translator::assembleDeclarations() {
    const TextLines resFile(parts_.path(PartFiles::fileName(Part::Res)));
    const std::vector<std::string_view>& res = resFile.lines();
    size_t next = 0; // index of the next Res.txt line
    parts_[Part::Var].open(parts_.path(PartFiles::fileName(Part::Var)));
    unit_.excludedNames.clear();
    unit_.moduleHeader.clear();

    // Prologue: the comment lines ahead of the unit.
    std::string line;
    bool stopped = false;
    while (next < res.size()) {
        line = res[next++];
        if (startsPrologueEnd(line)) {
            stopped = true;
            break;
        }
        parts_[Part::Pascal].line(line);
        if (program_.isMainProgram && hasText(line)) program_.headerComment = true;
    }
    // The header comment ends here; the main program's temporary types follow.
    if (program_.isMainProgram) parts_[Part::Pascal].line("$$$");

    // Header and declaration lines, up to the BEGIN line.
    std::string beginLine;
    bool haveBegin = false;
    bool haveHeader = false;
    while (stopped) {
        if (contains(line, "BEGIN")) {
            beginLine = line;
            haveBegin = true;
            break;
        }
        if (!program_.isMainProgram && !haveHeader) {
            if (isHeaderLine(line, "PROCEDURE")) {
                procedureHeader(line);
                haveHeader = true;
            } else if (isHeaderLine(line, "FUNCTION")) {
                functionHeader(line);
                haveHeader = true;
            }
        }
        if (next >= res.size()) break;
        line = res[next++];
    }

    // The unit's symbols.
    for (const Symbol& symbol : symbols_.locals())
        if (!symbol.descriptor.empty()) declareVariable(symbol.name, symbol.descriptor);

    parts_[Part::Var].close();
    if (!unit_.initRequests.empty()) emitInitRoutines();
    if (!unit_.usedRoutines.empty()) emitStandardRoutines();

    if (!program_.isMainProgram) {
        parts_[Part::Pascal].line("");
        parts_[Part::Prototypes].line(unit_.moduleHeader + " FORWARD;");
        parts_[Part::Pascal].line("  " + unit_.moduleHeader);
    }

    // The variable section.
    const std::string prefix = program_.isMainProgram ? "" : " ";
    const std::vector<std::string> variables = readLines(parts_.path(PartFiles::fileName(Part::Var)));
    if (!variables.empty() || unit_.controlVarNeeded) {
        parts_[Part::Pascal].line(prefix + "  {Partie déclaration de variables }");
        parts_[Part::Pascal].line(prefix + "  VAR");
        for (const std::string& variable : variables) parts_[Part::Pascal].line(prefix + "    " + variable);
        if (unit_.controlVarNeeded)
            parts_[Part::Pascal].line(prefix + "    " + "_Izw : INTEGER;  { Variable de contrôle }");
    }
    if (program_.isMainProgram) parts_[Part::Pascal].line("$Fin Var");

    // The body, up to the line of FIN.
    OutFile& body = program_.isMainProgram ? parts_[Part::Principal] : parts_[Part::Pascal];
    body.line("");
    if (program_.isMainProgram) body.line(blanks(kIndentStep) + " {Corps du programme principal }");
    if (haveBegin) body.line(beginLine);
    emitStartAllocations(program_.isMainProgram ? AllocationTarget::MainProgram : AllocationTarget::Module);
    bool finMet = false;
    while (haveBegin && next < res.size()) {
        line = res[next++];
        const bool isFin = contains(line, "$FIN");
        if (program_.isMainProgram) {
            replaceFirst(line, "$FIN", "END.");
        } else {
            replaceFirst(line, "$FIN", "END;");
            if (!unit_.resultName.empty()) {
                const bool callFollows =
                    next < res.size() && trim(std::string(res[next])).starts_with("(");
                renameResult(unit_.resultName, unit_.resultVariable, line, callFollows);
                replaceFirst(line, "$retour", unit_.resultName + " := " + unit_.resultVariable + " ;");
            }
        }
        if (!line.empty()) body.line(line);
        if (isFin) {
            finMet = true;
            break;
        }
    }

    // The comments that follow the unit go ahead of the next one.
    parts_[Part::Comment].open(parts_.path(PartFiles::fileName(Part::Comment)));
    if (finMet)
        while (next < res.size()) parts_[Part::Comment].line(res[next++]);
    parts_[Part::Comment].close();

    program_.isMainProgram = false;
}

// The variable line of one symbol of the unit, and the types and routines it
// needs from the library.
void Translator::declareVariable(const std::string& n, const std::string& d) {
    if (contains(d, "+") && d[0] != 'X' && d[0] != '/') implementationComment(d);

    if (d == "/I") {
        parts_[Part::Var].line(n + " : INTEGER ;");
    } else if (startsWith(d, "/^")) {
        // NIL passed to a module: the parameter's type, filled in when
        // the program is assembled.
        parts_[Part::Var].line(n + " : " + nilArgumentPlaceholder(toNumber(d.substr(2))) + " ;");
    } else if (startsWith(d, "/V")) {
        // A temporary array of values.
        const std::string t = d.substr(1);
        const size_t plus = pos("+", t);
        std::string part = plus > 0 ? t.substr(0, plus - 1) : t;
        replaceFirst(part, "(", "");
        replaceFirst(part, ")", "");
        const std::string ek = plus > 0 ? descriptor::typeKey(t.substr(plus)) : std::string();
        // Its elements are allocated one by one at the start of the body.
        if (!ek.empty() && (ek[0] == 'T' || ek[0] == 'U') && !inList(unit_.excludedNames, n))
            unit_.controlVarNeeded = true;
        // The array type comes from the library like any other array type,
        // so that a later variable of the same type finds it complete.
        const std::string key = part + ek;
        if (!inList(program_.emittedTypes, key)) {
            addToList(program_.emittedTypes, key);
            emitArrayType(key, part, ek.size() == 1 ? scalarPascalName(ek[0]) : ek);
        }
        parts_[Part::Var].line(n + " : Typetab_" + key + " ;");
    } else if (d[0] == '/') {
        // A temporary structure value: a record of the structure's type.
        const std::string t = d.substr(1);
        const std::string key = descriptor::typeKey(t);
        if (!key.empty() && (key[0] == 'T' || key[0] == 'U')) {
            if (!inList(program_.emittedTypes, key) && startsWith(t, "(")) emitStructureType(n, t, true);
            parts_[Part::Var].line(n + " : Type_" + key + " ;");
        } else {
            parts_[Part::Var].line(n + " : Pointeur_" + key + " ;");
        }
    } else if (d[0] == '*') {
        if (!inList(unit_.excludedNames, n))
            parts_[Part::Var].line(n + " : Typestruct_" + variableKey(d.substr(1)) + " ;");
    } else if (d[0] == 'Y') {
        emitFileType(n, descriptor::fileElement(d), descriptor::fileHeader(d));
    } else if (d[0] == '(') {
        emitStructureType(n, d, false);
    } else if (d[0] == 'X') {
        functions_.add(n, d);
        // The type of a composite result is generated like a variable's,
        // without a variable line: the module declares its own result variable.
        const std::string result = descriptor::functionResult(d);
        if (result.size() > 1 && result[0] != 'Y') {
            const std::string excluded = unit_.excludedNames;
            addToList(unit_.excludedNames, n);
            if (contains(result, "+")) implementationComment(result);
            if (result[0] == '(')
                emitStructureType(n, result, true);
            else
                emitMachineType(n, result);
            unit_.excludedNames = excluded;
        }
    } else if (d == "B" || d == "C" || d == "I" || d == "S") {
        if (!inList(unit_.excludedNames, n)) {
            if (d == "S") program_.needTypestring = true;
            parts_[Part::Var].line(n + scalarVariableType(d[0]));
        }
    } else {
        emitMachineType(n, d);
    }}

void Translator::implementationComment(const std::string& descriptor) {
    if (contains(program_.commentedTypes, descriptor)) return;
    program_.commentedTypes += "\\" + descriptor;

    std::string text = "  { Implémentation : ";
    if (startsWith(descriptor, "Y")) {
        text += "FICHIER }";
    } else if (startsWith(descriptor, "(")) {
        text += "STRUCTURE }";
    } else {
        size_t from = 0;
        for (int k = 1;; ++k) {
            const size_t plus = descriptor.find('+', from);
            const std::string component = descriptor.substr(
                from, plus == std::string::npos ? std::string::npos : plus - from);
            const bool first = k == 1;
            switch (component.empty() ? ' ' : component[0]) {
            case 'L': text += first ? "LISTE DE " : "LISTES DE "; break;
            case 'R':
                text += first ? "LISTE BIDIRECTIONNELLE DE " : "LISTES BIDIRECTIONNELLES DE ";
                break;
            case 'F': text += first ? "FILE DE " : "FILES DE "; break;
            case 'P': text += first ? "PILE DE " : "PILES DE "; break;
            case 'A': text += first ? "ARBRE BINAIRE DE " : "ARBRES BINAIRES DE "; break;
            case 'M': text += first ? "ARBRE M-AIRE DE " : "ARBRES M-AIRES DE "; break;
            case 'V': text += first ? "TABLEAU DE " : "TABLEAUX DE "; break;
            case 'I': text += "ENTIERS"; break;
            case 'B': text += "BOOLEENS"; break;
            case 'C': text += "CARACTERES"; break;
            case 'S': text += "CHAINES DE CARACTERES"; break;
            case '(': text += "STRUCTURES"; break;
            default: break;
            }
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        text += "}";
    }
    parts_[Part::Machines].line("");
    parts_[Part::Machines].line(text);
    parts_[Part::Machines].line("");
}

} // namespace translator
