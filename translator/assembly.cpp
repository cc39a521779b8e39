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
#include "exchange_files.h"
#include "text.h"

namespace lw {

namespace {

bool HasText(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

bool StartsPrologueEnd(const std::string& line) {
    return Contains(line, "VAR") || Contains(line, "BEGIN") || Contains(line, "PROCEDURE") ||
           Contains(line, "FUNCTION");
}

// The module header line: it starts (after its blanks) with the Pascal word.
bool IsHeaderLine(const std::string& line, const std::string& word) {
    return StartsWith(Trim(line), word);
}

std::string ScalarVariableType(char letter) {
    switch (letter) {
    case 'B': return " : BOOLEAN ;";
    case 'C': return " : CHAR ;";
    case 'I': return " : INTEGER ;";
    default: return " : Typestring ;";
    }
}

} // namespace

void Translator::AssembleDeclarations() {
    const TextLines resFile(Exchange(orvane::exchange::kStatementsPart));
    const std::vector<std::string_view>& res = resFile.Lines();
    size_t next = 0; // index of the next Res.txt line
    VarFile.Open(Exchange(orvane::exchange::kVariablesPart));
    ExcludedNames.clear();
    ModuleHeader.clear();

    // Prologue: the comment lines ahead of the unit.
    std::string line;
    bool stopped = false;
    while (next < res.size()) {
        line = res[next++];
        if (StartsPrologueEnd(line)) {
            stopped = true;
            break;
        }
        PascalFile.Line(line);
        if (IsMainProgram && HasText(line)) HeaderComment = true;
    }
    // The header comment ends here; the main program's temporary types follow.
    if (IsMainProgram) PascalFile.Line("$$$");

    // Header and declaration lines, up to the BEGIN line.
    std::string beginLine;
    bool haveBegin = false;
    bool haveHeader = false;
    while (stopped) {
        if (Contains(line, "BEGIN")) {
            beginLine = line;
            haveBegin = true;
            break;
        }
        if (!IsMainProgram && !haveHeader) {
            if (IsHeaderLine(line, "PROCEDURE")) {
                ProcedureHeader(line);
                haveHeader = true;
            } else if (IsHeaderLine(line, "FUNCTION")) {
                FunctionHeader(line);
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
        if (Contains(d, "+") && d[0] != 'X' && d[0] != '/') ImplementationComment(d);

        if (d == "/I") {
            VarFile.Line(n + " : INTEGER ;");
        } else if (StartsWith(d, "/^")) {
            // NIL passed to a module: the parameter's type, filled in when
            // the program is assembled.
            VarFile.Line(n + " : " + NilArgumentPlaceholder(ToNumber(d.substr(2))) + " ;");
        } else if (StartsWith(d, "/V")) {
            // A temporary array of values.
            const std::string t = d.substr(1);
            const size_t plus = Pos("+", t);
            std::string part = plus > 0 ? t.substr(0, plus - 1) : t;
            ReplaceFirst(part, "(", "");
            ReplaceFirst(part, ")", "");
            const std::string ek = plus > 0 ? descriptor::TypeKey(t.substr(plus)) : std::string();
            // Its elements are allocated one by one at the start of the body.
            if (!ek.empty() && (ek[0] == 'T' || ek[0] == 'U') && !InList(ExcludedNames, n))
                ControlVarNeeded = true;
            // The array type comes from the library like any other array type,
            // so that a later variable of the same type finds it complete.
            const std::string key = part + ek;
            if (!InList(EmittedTypes, key)) {
                AddToList(EmittedTypes, key);
                EmitArrayType(key, part, ek.size() == 1 ? ScalarPascalName(ek[0]) : ek);
            }
            VarFile.Line(n + " : Typetab_" + key + " ;");
        } else if (d[0] == '/') {
            // A temporary structure value: a record of the structure's type.
            const std::string t = d.substr(1);
            const std::string key = descriptor::TypeKey(t);
            if (!key.empty() && (key[0] == 'T' || key[0] == 'U')) {
                if (!InList(EmittedTypes, key) && StartsWith(t, "(")) EmitStructureType(n, t, true);
                VarFile.Line(n + " : Type_" + key + " ;");
            } else {
                VarFile.Line(n + " : Pointeur_" + key + " ;");
            }
        } else if (d[0] == '*') {
            if (!InList(ExcludedNames, n))
                VarFile.Line(n + " : Typestruct_" + VariableKey(d.substr(1)) + " ;");
        } else if (d[0] == 'Y') {
            EmitFileType(n, descriptor::FileElement(d), descriptor::FileHeader(d));
        } else if (d[0] == '(') {
            EmitStructureType(n, d, false);
        } else if (d[0] == 'X') {
            if (FunctionCount >= kMaxFunctions)
                throw TableOverflow{"Table temporaire des fonctions saturée"};
            ++FunctionCount;
            FunctionTable[static_cast<size_t>(FunctionCount)] = Symbol{n, d};
            // The type of a composite result is generated like a variable's,
            // without a variable line: the module declares its own result variable.
            const std::string result = descriptor::FunctionResult(d);
            if (result.size() > 1 && result[0] != 'Y') {
                const std::string excluded = ExcludedNames;
                AddToList(ExcludedNames, n);
                if (Contains(result, "+")) ImplementationComment(result);
                if (result[0] == '(')
                    EmitStructureType(n, result, true);
                else
                    EmitMachineType(n, result);
                ExcludedNames = excluded;
            }
        } else if (d == "B" || d == "C" || d == "I" || d == "S") {
            if (!InList(ExcludedNames, n)) {
                if (d == "S") NeedTypestring = true;
                VarFile.Line(n + ScalarVariableType(d[0]));
            }
        } else {
            EmitMachineType(n, d);
        }
    }

    VarFile.Close();
    if (!InitRequests.empty()) EmitInitRoutines();
    if (!UsedRoutines.empty()) EmitStandardRoutines();

    if (!IsMainProgram) {
        PascalFile.Line("");
        PrototypesFile.Line(ModuleHeader + " FORWARD;");
        PascalFile.Line("  " + ModuleHeader);
    }

    // The variable section.
    const std::string prefix = IsMainProgram ? "" : " ";
    const std::vector<std::string> variables = ReadLines(Exchange(orvane::exchange::kVariablesPart));
    if (!variables.empty() || ControlVarNeeded) {
        PascalFile.Line(prefix + "  {Partie déclaration de variables }");
        PascalFile.Line(prefix + "  VAR");
        for (const std::string& variable : variables) PascalFile.Line(prefix + "    " + variable);
        if (ControlVarNeeded)
            PascalFile.Line(prefix + "    " + "_Izw : INTEGER;  { Variable de contrôle }");
    }
    if (IsMainProgram) PascalFile.Line("$Fin Var");

    // The body, up to the line of FIN.
    OutFile& body = IsMainProgram ? PrincipalFile : PascalFile;
    body.Line("");
    if (IsMainProgram) body.Line(Blanks(IndentStep) + " {Corps du programme principal }");
    if (haveBegin) body.Line(beginLine);
    EmitStartAllocations(IsMainProgram ? AllocationTarget::MainProgram : AllocationTarget::Module);
    bool finMet = false;
    while (haveBegin && next < res.size()) {
        line = res[next++];
        const bool isFin = Contains(line, "$FIN");
        if (IsMainProgram) {
            ReplaceFirst(line, "$FIN", "END.");
        } else {
            ReplaceFirst(line, "$FIN", "END;");
            if (!ResultName.empty()) {
                const bool callFollows =
                    next < res.size() && Trim(std::string(res[next])).starts_with("(");
                RenameResult(ResultName, ResultVariable, line, callFollows);
                ReplaceFirst(line, "$retour", ResultName + " := " + ResultVariable + " ;");
            }
        }
        if (!line.empty()) body.Line(line);
        if (isFin) {
            finMet = true;
            break;
        }
    }

    // The comments that follow the unit go ahead of the next one.
    CommentFile.Open(Exchange(orvane::exchange::kCommentsPart));
    if (finMet)
        while (next < res.size()) CommentFile.Line(res[next++]);
    CommentFile.Close();

    IsMainProgram = false;
}

void Translator::ImplementationComment(const std::string& descriptor) {
    if (Contains(CommentedTypes, descriptor)) return;
    CommentedTypes += "\\" + descriptor;

    std::string text = "  { Implémentation : ";
    if (StartsWith(descriptor, "Y")) {
        text += "FICHIER }";
    } else if (StartsWith(descriptor, "(")) {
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
    MachinesFile.Line("");
    MachinesFile.Line(text);
    MachinesFile.Line("");
}

namespace {

// The text between the first occurrence of open and the next close, blanks removed.
std::string Between(const std::string& s, size_t from, char close) {
    const size_t end = s.find(close, from);
    return RemoveChars(s.substr(from, end == std::string::npos ? std::string::npos : end - from),
                       " ");
}

std::string OtherIndices(int n, const std::string& last) {
    std::string text;
    for (int i = 2; i <= n; ++i) text += ", I" + std::to_string(i);
    return text + last;
}

} // namespace

void Translator::EmitInitRoutines() {
    while (!InitRequests.empty()) {
        // The first item: "[" call "]".
        const size_t end = InitRequests.find(']');
        std::string call = InitRequests.substr(0, end);
        if (StartsWith(call, "[")) call.erase(0, 1);
        InitRequests.erase(0, end == std::string::npos ? std::string::npos : end + 1);

        // name ( a1 , a2 , a3 )
        const size_t open = call.find('(');
        if (open == std::string::npos) continue;
        const std::string name = RemoveChars(call.substr(0, open), " ");
        const size_t comma1 = call.find(',', open);
        const size_t comma2 = comma1 == std::string::npos ? std::string::npos : call.find(',', comma1 + 1);
        const std::string a1 = comma1 == std::string::npos
                                   ? Between(call, open + 1, ')')
                                   : RemoveChars(call.substr(open + 1, comma1 - open - 1), " ");
        const std::string a2 = comma1 == std::string::npos ? std::string()
                               : comma2 == std::string::npos
                                   ? Between(call, comma1 + 1, ')')
                                   : RemoveChars(call.substr(comma1 + 1, comma2 - comma1 - 1), " ");
        const std::string a3 = comma2 == std::string::npos ? std::string() : Between(call, comma2 + 1, ')');

        if (name.empty() || InList(EmittedInits, name)) continue;
        AddToList(EmittedInits, name);

        std::string k = VariableKey(a1);
        std::string e = ElementKey(a1);
        const std::string d1 = DescriptorOf(a1);
        if (StartsWith(d1, "*")) {
            // A file buffer holds one element of its file: the routine works on
            // that element's type, not on the file's.
            const std::string element = BufferElementDescriptor(d1);
            k = descriptor::TypeKey(element);
            std::string rest = element;
            Delete(rest, 1, static_cast<long>(Pos("+", rest)));
            e = StartsWith(element, "(") ? k : descriptor::TypeKey(rest);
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
            marker += StartsWith(e, "T") ? " Structure" : " Simple";
        else if (kind == 'V')
            marker = "INIT_TAB Statique";
        else if (kind == 'W')
            marker = "INIT_TAB Dynamique";
        else if (kind == 'T')
            marker = "*** INIT_STRUCT Statique";
        else if (kind == 'U')
            marker = "*** INIT_STRUCT Dynamique";
        const bool initStruct = Contains(marker, "INIT_STRUCT");
        const bool initTab = Contains(marker, "INIT_TAB");

        // The dimensions of an array, the order of an m-ary tree.
        std::vector<std::string> dims;
        std::string order;
        if (kind == 'V' || kind == 'W') {
            std::string list = k.substr(1);
            ReplaceFirst(list, e, "");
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
        const std::string keyA2 = VariableKey(a2);
        const std::string contentA1 = ContentKey(a1);

        auto write = [this](const std::string& text) {
            if (Contains(text, "Typestring")) NeedTypestring = true;
            OperFile.Line(text);
        };

        FindSectionContaining(marker);
        std::string text;
        text = ReadLibraryLine();
        int step = 1;
        for (;;) {
            if (step == 1) {
                if (text.empty()) {
                    write("");
                    text = ReadLibraryLine();
                    continue;
                }
                if (text[0] == '*') break;
                if (kind == 'M') ReplaceFirst(text, "%%", order);
                ReplaceAll(text, "%Pointeur%", "Pointeur_" + keyA1);
                ReplaceAll(text, "%Typestruct%", "Type_" + keyA2);
                ReplaceAll(text, "%Type_element%", e);
            }
            if (step <= 5 && initStruct && StartsWith(text, "1")) {
                const std::string rest = text.substr(1);
                const long count = std::min(ToNumber(a3, 0), 10000L);
                for (long i = 1; i <= count; ++i) {
                    std::string copy = rest;
                    ReplaceAll(copy, "%I%", std::to_string(i));
                    write(copy);
                }
                text = ReadFollowingLine();
                step = 6;
                continue;
            }
            if (step <= 6 && initTab && StartsWith(text, "1")) {
                text.erase(0, 1);
                ReplaceAll(text, "AUTRES1", OtherIndices(n, ""));
                write(text);
                text = ReadFollowingLine();
                step = 7;
                continue;
            }
            if (step <= 7 && initTab && StartsWith(text, "2")) {
                const std::string rest = text.substr(1);
                for (int i = 1; i <= n; ++i) {
                    std::string copy = rest;
                    ReplaceAll(copy, "%I%", "I" + std::to_string(i));
                    ReplaceAll(copy, "%N%", dims[static_cast<size_t>(i - 1)]);
                    write(copy);
                }
                text = ReadFollowingLine();
                step = 8;
                continue;
            }
            if (step <= 8 && initTab && StartsWith(text, "3")) {
                text.erase(0, 1);
                ReplaceAll(text, "AUTRES2", OtherIndices(n, "]"));
                write(text);
                text = ReadFollowingLine();
                step = 9;
                continue;
            }
            ReplaceFirst(text, "%Typevect_dyn%", "Pointeur_" + keyA1);
            ReplaceFirst(text, "%Typevect_sta%", "Typevect_" + keyA1);
            ReplaceFirst(text, "%Types%", contentA1);
            ReplaceAll(text, "%Typevect%", "Typevect_" + keyA2);
            ReplaceAll(text, "%Typetab%", "Typetab_" + keyA2);
            for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
                text.erase(at, 1);
                const size_t other = text.find('%', at);
                if (other == std::string::npos) break;
                text.replace(other, 1, "_" + contentA1);
            }
            write(text);
            text = ReadLibraryLine();
            step = 1;
        }
    }
}

} // namespace lw
