// Pascal types of arrays, structures and chains of machines, filled from the
// sections of the implementation library, and the variable lines that use
// them.
#include "translator.h"

#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace lw {

namespace {

const char* const kTypeTableFull = "Table des types saturée";

// A structure descriptor cut into its key and its normalised fields:
// (I,V(5)+C) gives TIV5C with the fields I and V5C, (I,S)D gives UIS.
struct StructureParts {
    std::string key;
    std::vector<std::string> fields;
};

StructureParts CutStructure(std::string d) {
    StructureParts parts;
    parts.key = "T";
    if (!d.empty() && d.back() == 'D') {
        parts.key = "U";
        d.pop_back();
    }
    d = descriptor::Unbracketed(d);
    if (d.empty()) return parts;
    parts.fields = Translator::CutTypeText(d, ',');
    for (std::string& f : parts.fields) {
        if (StartsWith(f, "V")) {
            ReplaceFirst(f, "+", "");
            ReplaceFirst(f, "(", "");
            ReplaceFirst(f, ")", "");
        }
        parts.key += f;
    }
    return parts;
}

// Whether a machine holds structures or static arrays (their values are
// copied into the machine through _Temp): the first letter of the element
// key, after the machine's letter and, for an m-ary tree, its order.
bool HoldsCopiedValues(const std::string& key) {
    size_t i = 1;
    if (StartsWith(key, "M"))
        while (i < key.size() && key[i] >= '0' && key[i] <= '9') ++i;
    return i < key.size() && (key[i] == 'T' || key[i] == 'V');
}

std::string Text(int i) { return std::to_string(i); }

// A library line holding "$AFF", where a routine stores its value Val: a
// value that is copied is first moved into a new _Temp.
void WriteStoringLine(Translator& t, std::string line, bool copiesValues) {
    if (copiesValues) {
        ReplaceFirst(line, "$AFF", "NEW(_Temp) ;");
        t.WriteMachines(line);
        t.WriteMachines("      _Temp^ := Val^ ;");
        t.WriteMachines("      Val := _Temp ;");
        return;
    }
    ReplaceFirst(line, "$AFF", "");
    t.WriteMachines(line);
}

} // namespace

std::vector<std::string> Translator::CutTypeText(const std::string& text, char separator) {
    std::vector<std::string> pieces = descriptor::Split(text, separator);
    if (static_cast<int>(pieces.size()) > kMaxFields) throw TableOverflow{kTypeTableFull};
    return pieces;
}

// ---- Arrays -----------------------------------------------------------------

void Translator::EmitArrayType(const std::string& key, const std::string& part,
                               const std::string& element) {
    FindSectionContaining(StartsWith(part, "V") ? "*** Tableaux statiques"
                                                : "*** Tableaux dynamiques");

    std::vector<std::string> dims;
    {
        std::string dim;
        for (char c : Copy(part, 2, static_cast<long>(part.size()))) {
            if (c == '_') {
                dims.push_back(dim);
                dim.clear();
            } else {
                dim += c;
            }
        }
        dims.push_back(dim);
    }
    const int n = static_cast<int>(dims.size());
    std::string a1, a2;
    for (int i = 2; i <= n; ++i) {
        a1 += ", I" + Text(i);
        a2 += " ,I" + Text(i);
    }
    a2 += "]";

    std::string pascalElement = element;
    if (element != "Typestring" && !element.empty()) {
        const char first = element[0];
        if (first == 'T')
            pascalElement = "Typestr_" + element;
        else if (Contains("AFLMPRUW", std::string(1, first)))
            pascalElement = "Pointeur_" + element;
        else if (first == 'V')
            pascalElement = "Typevect_" + element;
    }
    const bool copiesValues =
        element != "Typestring" && (StartsWith(element, "T") || StartsWith(element, "V"));

    std::string line;
    while (!StartsWith(line = ReadLibraryLine(), "*")) {
        if (line.empty()) {
            WriteMachines("");
            continue;
        }
        if (line[0] != ' ') BodyLineNotAllowed(line);
        ReplaceAll(line, "%Pointeur%", "Pointeur_" + key);
        ReplaceFirst(line, "AUTRES1", a1);
        ReplaceFirst(line, "AUTRES2", a2);
        ReplaceAll(line, "%Codevecteur%", key);
        ReplaceFirst(line, "%%", pascalElement);
        if (Contains(line, "ARRAY")) {
            line = "    Typetab_" + key + " = ARRAY[";
            for (const std::string& d : dims) line += "1.." + d + ",";
            line += "] OF Typeelem_" + key + ";";
            ReplaceAll(line, ",]", "]");
        }
        if (Contains(line, "$DECL")) {
            if (copiesValues)
                ReplaceFirst(line, "$DECL", "_Temp : Typeelem_" + key + ";");
            else
                ReplaceFirst(line, "VAR $DECL", "");
        }
        if (Contains(line, "$AFF"))
            WriteStoringLine(*this, line, copiesValues);
        else
            WriteMachines(line);
    }
}

// ---- Structures -------------------------------------------------------------

void Translator::EmitStructureType(const std::string& name, const std::string& descriptor,
                                   bool typeOnly) {
    const StructureParts parts = CutStructure(descriptor);
    const std::string& key = parts.key;
    const int count = static_cast<int>(parts.fields.size());

    if (!InList(EmittedTypes, key)) {
        AddToList(EmittedTypes, key);
        for (const std::string& field : parts.fields) {
            if (!StartsWith(field, "V") || InList(EmittedTypes, field)) continue;
            AddToList(EmittedTypes, field);
            EmitArrayType(field, Copy(field, 1, static_cast<long>(field.size()) - 1),
                          ScalarPascalName(field.back()));
        }
        auto fieldType = [&](int i) {
            const std::string& field = parts.fields[static_cast<size_t>(i - 1)];
            if (StartsWith(field, "V")) return "Typevect_" + field;
            return field.empty() ? std::string() : ScalarPascalName(field[0]);
        };

        FindSectionContaining(StartsWith(key, "T") ? "*** Structures statiques"
                                                   : "*** Structures dynamiques");
        std::string line;
        while (!StartsWith(line = ReadLibraryLine(), "*")) {
            // A "6" line is filled and then treated by its new first character.
            while (StartsWith(line, "6")) {
                line.erase(0, 1);
                ReplaceAll(line, "%Types%", key);
                ReplaceAll(line, "%Pointeur%", "Pointeur_" + key);
            }
            if (line.empty()) {
                WriteMachines("");
                continue;
            }
            const char directive = line[0];
            const std::string rest = line.substr(1);
            switch (directive) {
            case ' ':
                WriteMachines(line);
                break;
            case '1':
                for (int i = 1; i <= count; ++i) {
                    std::string out = rest;
                    ReplaceAll(out, "%Types%", key);
                    ReplaceAll(out, "%I%", Text(i));
                    ReplaceFirst(out, "%Type_champI%", fieldType(i));
                    WriteMachines(out);
                }
                break;
            case '2': {
                std::string out = rest;
                ReplaceAll(out, "%Types%", key);
                ReplaceAll(out, "%Typestruct%", "Type_" + key);
                ReplaceAll(out, "%Pointeur%", "Pointeur_" + key);
                WriteMachines(out);
                break;
            }
            case '3':
                ReadFollowingLine();
                for (int i = 1; i <= count; ++i) {
                    std::string out = rest;
                    ReplaceAll(out, "%Types%", key);
                    ReplaceAll(out, "%I%", Text(i));
                    WriteMachines(out);
                }
                WriteMachines("    END;");
                break;
            case '4':
            case '5': {
                ReadFollowingLine();
                const std::string body = ReadFollowingLine();
                ReadFollowingLine();
                ReadFollowingLine();
                for (int i = 1; i <= count; ++i) {
                    std::string header = rest;
                    ReplaceAll(header, "%I%", Text(i));
                    ReplaceAll(header, "%Types%", key);
                    ReplaceAll(header, "%Typestruct%", "Typestr_" + key);
                    ReplaceAll(header, "%Pointeur%", "Pointeur_" + key);
                    WriteMachines(header);
                    WriteMachines("    BEGIN");
                    std::string out = body;
                    ReplaceAll(out, "%I%", Text(i));
                    if (directive == '4') ReplaceAll(out, "%Types%", key);
                    WriteMachines(out);
                    WriteMachines("    END;");
                    WriteMachines("");
                }
                break;
            }
            default:
                BodyLineNotAllowed(line);
            }
        }
    }

    if (typeOnly || InList(ExcludedNames, name)) return;
    VarFile.Line(name + (StartsWith(key, "T") ? " : Typestr_" : " : Pointeur_") + key + ";");
}

// ---- Chains of machines -----------------------------------------------------

void Translator::EmitMachineType(const std::string& name, const std::string& descriptor) {
    // Cut outside brackets, a structure at the end of the chain stays whole.
    std::vector<std::string> c = CutTypeText(descriptor, '+');
    const size_t n = c.size();
    std::string order;
    for (size_t i = 0; i < n; ++i) {
        std::string& component = c[i];
        if (StartsWith(component, "V")) {
            const bool dynamic = EndsWith(component, "D");
            const size_t open = Pos("(", component), close = Pos(")", component);
            std::string dims = open > 0 && close > open
                                   ? Copy(component, static_cast<long>(open) + 1,
                                          static_cast<long>(close - open) - 1)
                                   : std::string();
            ReplaceAll(dims, ",", "_");
            component = (dynamic ? "W" : "V") + dims;
        } else if (StartsWith(component, "M")) {
            const size_t open = Pos("(", component), close = Pos(")", component);
            if (open > 0 && close > open)
                order = Copy(component, static_cast<long>(open) + 1,
                             static_cast<long>(close - open) - 1);
            component = RemoveChars(component, "()");
        } else if (i + 1 == n && StartsWith(component, "(")) {
            EmitStructureType(name, component, true);
            component = CutStructure(component).key;
        }
    }

    for (size_t k = 1; k < n; ++k) {
        std::string key, e;
        for (size_t j = n - k - 1; j < n; ++j) {
            key += c[j];
            if (j > n - k - 1) e += c[j];
        }
        if (InList(EmittedTypes, key)) continue;
        AddToList(EmittedTypes, key);

        if (StartsWith(key, "V") || StartsWith(key, "W")) {
            if (StartsWith(e, "T") || StartsWith(e, "U")) ControlVarNeeded = true;
            EmitArrayType(key, c[n - k - 1], e.size() == 1 ? ScalarPascalName(e[0]) : e);
            continue;
        }

        const char letter = key.empty() ? ' ' : key[0];
        FindMachineSection(letter);
        std::string elementType;
        if (e.size() == 1) {
            elementType = ScalarPascalName(e[0]);
            if (!elementType.empty()) elementType += ";";
        } else if (StartsWith(e, "T")) {
            elementType = "Typestr_" + e + ";";
        } else if (StartsWith(e, "V")) {
            elementType = "Typevect_" + e + ";";
        } else {
            elementType = "Pointeur_" + e + ";";
        }
        const bool usesTemp = Contains("AMLFP", std::string(1, letter));
        const bool copiesValues = HoldsCopiedValues(key);

        std::string raw;
        while (!StartsWith(raw = ReadLibraryLine(), "*")) {
            if (raw.empty()) {
                WriteMachines("");
                continue;
            }
            // Placeholders: "%name%" gives name_key, "%%" the element type.
            std::string line;
            for (size_t p = 0; p < raw.size(); ++p) {
                if (raw[p] != '%') {
                    line += raw[p];
                    continue;
                }
                const size_t close = raw.find('%', p + 1);
                if (close == std::string::npos) break;
                const std::string placeholder = raw.substr(p + 1, close - p - 1);
                line += placeholder.empty() ? elementType : placeholder + "_" + key;
                p = close;
            }
            if (usesTemp && Contains(line, "$DECL")) {
                if (copiesValues)
                    ReplaceFirst(line, "$DECL", "_Temp : Typeelem_" + key + ";");
                else if (letter == 'F' || letter == 'P')
                    ReplaceFirst(line, "$DECL", "");
                else
                    ReplaceFirst(line, "VAR $DECL", "");
            }
            if (letter == 'M' && Contains(line, "(Ordre_arm)")) {
                const size_t open = Pos("(", line);
                const size_t close = PosFrom(")", line, open);
                if (open > 0 && close > open) {
                    Delete(line, static_cast<long>(open), static_cast<long>(close - open) + 1);
                    Insert(order, line, static_cast<long>(open));
                }
            }
            if (usesTemp && Contains(line, "$AFF"))
                WriteStoringLine(*this, line, copiesValues);
            else
                WriteMachines(line);
        }
    }

    if (InList(ExcludedNames, name)) return;
    std::string whole;
    for (const std::string& component : c) whole += component;
    VarFile.Line(name + (StartsWith(whole, "V") ? " : Typevect_" : " : Pointeur_") + whole + ";");
}

} // namespace lw
