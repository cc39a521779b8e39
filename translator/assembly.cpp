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
    const TextLines resFile(exchange("Res.txt"));
    const std::vector<std::string_view>& res = resFile.lines();
    size_t next = 0; // index of the next Res.txt line
    VarFile.open(exchange("Var.txt"));
    ExcludedNames.clear();
    ModuleHeader.clear();

    // Prologue: the comment lines ahead of the unit.
    std::string line;
    bool stopped = false;
    while (next < res.size()) {
        line = res[next++];
        if (startsPrologueEnd(line)) {
            stopped = true;
            break;
        }
        PascalFile.line(line);
        if (IsMainProgram && hasText(line)) HeaderComment = true;
    }
    // The header comment ends here; the main program's temporary types follow.
    if (IsMainProgram) PascalFile.line("$$$");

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
        if (!IsMainProgram && !haveHeader) {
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
    const int last = std::min(SymbolCount, kMaxSymbols);
    for (int i = std::max(FirstLocal, 1); i <= last; ++i) {
        const std::string n = SymbolTable[static_cast<size_t>(i)].name;
        const std::string d = SymbolTable[static_cast<size_t>(i)].descriptor;
        if (d.empty()) continue;
        if (contains(d, "+") && d[0] != 'X' && d[0] != '/') implementationComment(d);

        if (d == "/I") {
            VarFile.line(n + " : INTEGER ;");
        } else if (startsWith(d, "/^")) {
            // NIL passed to a module: the parameter's type, filled in when
            // the program is assembled.
            VarFile.line(n + " : " + nilArgumentPlaceholder(toNumber(d.substr(2))) + " ;");
        } else if (startsWith(d, "/V")) {
            // A temporary array of values.
            const std::string t = d.substr(1);
            const size_t plus = pos("+", t);
            std::string part = plus > 0 ? t.substr(0, plus - 1) : t;
            replaceFirst(part, "(", "");
            replaceFirst(part, ")", "");
            const std::string ek = plus > 0 ? descriptor::typeKey(t.substr(plus)) : std::string();
            // Its elements are allocated one by one at the start of the body.
            if (!ek.empty() && (ek[0] == 'T' || ek[0] == 'U') && !inList(ExcludedNames, n))
                ControlVarNeeded = true;
            // The array type comes from the library like any other array type,
            // so that a later variable of the same type finds it complete.
            const std::string key = part + ek;
            if (!inList(EmittedTypes, key)) {
                addToList(EmittedTypes, key);
                emitArrayType(key, part, ek.size() == 1 ? scalarPascalName(ek[0]) : ek);
            }
            VarFile.line(n + " : Typetab_" + key + " ;");
        } else if (d[0] == '/') {
            // A temporary structure value: a record of the structure's type.
            const std::string t = d.substr(1);
            const std::string key = descriptor::typeKey(t);
            if (!key.empty() && (key[0] == 'T' || key[0] == 'U')) {
                if (!inList(EmittedTypes, key) && startsWith(t, "(")) emitStructureType(n, t, true);
                VarFile.line(n + " : Type_" + key + " ;");
            } else {
                VarFile.line(n + " : Pointeur_" + key + " ;");
            }
        } else if (d[0] == '*') {
            if (!inList(ExcludedNames, n))
                VarFile.line(n + " : Typestruct_" + variableKey(d.substr(1)) + " ;");
        } else if (d[0] == 'Y') {
            emitFileType(n, descriptor::fileElement(d), descriptor::fileHeader(d));
        } else if (d[0] == '(') {
            emitStructureType(n, d, false);
        } else if (d[0] == 'X') {
            if (FunctionCount >= kMaxFunctions)
                throw TableOverflow{"Table temporaire des fonctions saturée"};
            ++FunctionCount;
            FunctionTable[static_cast<size_t>(FunctionCount)] = Symbol{n, d};
            // The type of a composite result is generated like a variable's,
            // without a variable line: the module declares its own result variable.
            const std::string result = descriptor::functionResult(d);
            if (result.size() > 1 && result[0] != 'Y') {
                const std::string excluded = ExcludedNames;
                addToList(ExcludedNames, n);
                if (contains(result, "+")) implementationComment(result);
                if (result[0] == '(')
                    emitStructureType(n, result, true);
                else
                    emitMachineType(n, result);
                ExcludedNames = excluded;
            }
        } else if (d == "B" || d == "C" || d == "I" || d == "S") {
            if (!inList(ExcludedNames, n)) {
                if (d == "S") NeedTypestring = true;
                VarFile.line(n + scalarVariableType(d[0]));
            }
        } else {
            emitMachineType(n, d);
        }
    }

    VarFile.close();
    if (!InitRequests.empty()) emitInitRoutines();
    if (!UsedRoutines.empty()) emitStandardRoutines();

    if (!IsMainProgram) {
        PascalFile.line("");
        PrototypesFile.line(ModuleHeader + " FORWARD;");
        PascalFile.line("  " + ModuleHeader);
    }

    // The variable section.
    const std::string prefix = IsMainProgram ? "" : " ";
    const std::vector<std::string> variables = readLines(exchange("Var.txt"));
    if (!variables.empty() || ControlVarNeeded) {
        PascalFile.line(prefix + "  {Partie déclaration de variables }");
        PascalFile.line(prefix + "  VAR");
        for (const std::string& variable : variables) PascalFile.line(prefix + "    " + variable);
        if (ControlVarNeeded)
            PascalFile.line(prefix + "    " + "_Izw : INTEGER;  { Variable de contrôle }");
    }
    if (IsMainProgram) PascalFile.line("$Fin Var");

    // The body, up to the line of FIN.
    OutFile& body = IsMainProgram ? PrincipalFile : PascalFile;
    body.line("");
    if (IsMainProgram) body.line(blanks(IndentStep) + " {Corps du programme principal }");
    if (haveBegin) body.line(beginLine);
    emitStartAllocations(IsMainProgram ? AllocationTarget::MainProgram : AllocationTarget::Module);
    bool finMet = false;
    while (haveBegin && next < res.size()) {
        line = res[next++];
        const bool isFin = contains(line, "$FIN");
        if (IsMainProgram) {
            replaceFirst(line, "$FIN", "END.");
        } else {
            replaceFirst(line, "$FIN", "END;");
            if (!ResultName.empty()) {
                const bool callFollows =
                    next < res.size() && trim(std::string(res[next])).starts_with("(");
                renameResult(ResultName, ResultVariable, line, callFollows);
                replaceFirst(line, "$retour", ResultName + " := " + ResultVariable + " ;");
            }
        }
        if (!line.empty()) body.line(line);
        if (isFin) {
            finMet = true;
            break;
        }
    }

    // The comments that follow the unit go ahead of the next one.
    CommentFile.open(exchange("Comment.txt"));
    if (finMet)
        while (next < res.size()) CommentFile.line(res[next++]);
    CommentFile.close();

    IsMainProgram = false;
}

void Translator::implementationComment(const std::string& descriptor) {
    if (contains(CommentedTypes, descriptor)) return;
    CommentedTypes += "\\" + descriptor;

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
    MachinesFile.line("");
    MachinesFile.line(text);
    MachinesFile.line("");
}

namespace {

// The text between the first occurrence of open and the next close, blanks removed.
std::string between(const std::string& s, size_t from, char close) {
    const size_t end = s.find(close, from);
    return removeChars(s.substr(from, end == std::string::npos ? std::string::npos : end - from),
                       " ");
}

std::string otherIndices(int n, const std::string& last) {
    std::string text;
    for (int i = 2; i <= n; ++i) text += ", I" + std::to_string(i);
    return text + last;
}

} // namespace

void Translator::emitInitRoutines() {
    while (!InitRequests.empty()) {
        // The first item: "[" call "]".
        const size_t end = InitRequests.find(']');
        std::string call = InitRequests.substr(0, end);
        if (startsWith(call, "[")) call.erase(0, 1);
        InitRequests.erase(0, end == std::string::npos ? std::string::npos : end + 1);

        // name ( a1 , a2 , a3 )
        const size_t open = call.find('(');
        if (open == std::string::npos) continue;
        const std::string name = removeChars(call.substr(0, open), " ");
        const size_t comma1 = call.find(',', open);
        const size_t comma2 = comma1 == std::string::npos ? std::string::npos : call.find(',', comma1 + 1);
        const std::string a1 = comma1 == std::string::npos
                                   ? between(call, open + 1, ')')
                                   : removeChars(call.substr(open + 1, comma1 - open - 1), " ");
        const std::string a2 = comma1 == std::string::npos ? std::string()
                               : comma2 == std::string::npos
                                   ? between(call, comma1 + 1, ')')
                                   : removeChars(call.substr(comma1 + 1, comma2 - comma1 - 1), " ");
        const std::string a3 = comma2 == std::string::npos ? std::string() : between(call, comma2 + 1, ')');

        if (name.empty() || inList(EmittedInits, name)) continue;
        addToList(EmittedInits, name);

        std::string k = variableKey(a1);
        std::string e = elementKey(a1);
        const std::string d1 = descriptorOf(a1);
        if (startsWith(d1, "*")) {
            // A file buffer holds one element of its file: the routine works on
            // that element's type, not on the file's.
            const std::string element = bufferElementDescriptor(d1);
            k = descriptor::typeKey(element);
            std::string rest = element;
            deleteFrom(rest, 1, static_cast<long>(pos("+", rest)));
            e = startsWith(element, "(") ? k : descriptor::typeKey(rest);
        }

        // The library section of the operation.
        std::string marker = name;
        const size_t underscore = marker.find('_');
        if (underscore != std::string::npos) {
            const size_t second = marker.find('_', underscore + 1);
            if (second != std::string::npos) marker.erase(second);
        }
        const char kind = k.empty() ? ' ' : k[0];
        if (kind == 'A' || kind == 'M')
            marker += startsWith(e, "T") ? " Structure" : " Simple";
        else if (kind == 'V')
            marker = "INIT_TAB Statique";
        else if (kind == 'W')
            marker = "INIT_TAB Dynamique";
        else if (kind == 'T')
            marker = "*** INIT_STRUCT Statique";
        else if (kind == 'U')
            marker = "*** INIT_STRUCT Dynamique";
        const bool initStruct = contains(marker, "INIT_STRUCT");
        const bool initTab = contains(marker, "INIT_TAB");

        // The dimensions of an array, the order of an m-ary tree.
        std::vector<std::string> dims;
        std::string order;
        if (kind == 'V' || kind == 'W') {
            std::string list = k.substr(1);
            replaceFirst(list, e, "");
            size_t from = 0;
            for (;;) {
                const size_t at = list.find('_', from);
                dims.push_back(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
                if (at == std::string::npos) break;
                from = at + 1;
            }
        } else if (kind == 'M') {
            for (size_t i = 1; i < k.size() && std::isdigit(static_cast<unsigned char>(k[i])); ++i)
                order += k[i];
        }
        const int n = static_cast<int>(dims.size());
        const std::string keyA1 = k;
        const std::string keyA2 = variableKey(a2);
        const std::string contentA1 = contentKey(a1);

        auto write = [this](const std::string& text) {
            if (contains(text, "Typestring")) NeedTypestring = true;
            OperFile.line(text);
        };

        findSectionContaining(marker);
        std::string text;
        text = readLibraryLine();
        int step = 1;
        for (;;) {
            if (step == 1) {
                if (text.empty()) {
                    write("");
                    text = readLibraryLine();
                    continue;
                }
                if (text[0] == '*') break;
                if (kind == 'M') replaceFirst(text, "%%", order);
                replaceAll(text, "%Pointeur%", "Pointeur_" + keyA1);
                replaceAll(text, "%Typestruct%", "Type_" + keyA2);
                replaceAll(text, "%Type_element%", e);
            }
            if (step <= 5 && initStruct && startsWith(text, "1")) {
                const std::string rest = text.substr(1);
                const long count = std::min(toNumber(a3, 0), 10000L);
                for (long i = 1; i <= count; ++i) {
                    std::string copy = rest;
                    replaceAll(copy, "%I%", std::to_string(i));
                    write(copy);
                }
                text = readFollowingLine();
                step = 6;
                continue;
            }
            if (step <= 6 && initTab && startsWith(text, "1")) {
                text.erase(0, 1);
                replaceAll(text, "AUTRES1", otherIndices(n, ""));
                write(text);
                text = readFollowingLine();
                step = 7;
                continue;
            }
            if (step <= 7 && initTab && startsWith(text, "2")) {
                const std::string rest = text.substr(1);
                for (int i = 1; i <= n; ++i) {
                    std::string copy = rest;
                    replaceAll(copy, "%I%", "I" + std::to_string(i));
                    replaceAll(copy, "%N%", dims[static_cast<size_t>(i - 1)]);
                    write(copy);
                }
                text = readFollowingLine();
                step = 8;
                continue;
            }
            if (step <= 8 && initTab && startsWith(text, "3")) {
                text.erase(0, 1);
                replaceAll(text, "AUTRES2", otherIndices(n, "]"));
                write(text);
                text = readFollowingLine();
                step = 9;
                continue;
            }
            replaceFirst(text, "%Typevect_dyn%", "Pointeur_" + keyA1);
            replaceFirst(text, "%Typevect_sta%", "Typevect_" + keyA1);
            replaceFirst(text, "%Types%", contentA1);
            replaceAll(text, "%Typevect%", "Typevect_" + keyA2);
            replaceAll(text, "%Typetab%", "Typetab_" + keyA2);
            for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
                text.erase(at, 1);
                const size_t other = text.find('%', at);
                if (other == std::string::npos) break;
                text.replace(other, 1, "_" + contentA1);
            }
            write(text);
            text = readLibraryLine();
            step = 1;
        }
    }
}

} // namespace translator
