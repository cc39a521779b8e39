// Pascal types of arrays, structures and chains of machines, filled from the
// sections of the implementation library, and the variable lines that use
// them.
#include "translator.h"

#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// A structure descriptor cut into its key and its normalised fields:
// (I,V(5)+C) gives TIV5C with the fields I and V5C, (I,S)D gives UIS.
struct StructureParts {
    std::string key;
    std::vector<std::string> fields;
};

// The D that asks for the pointer form stands outside the brackets, so it must come off before
// they do. The loop rewrites each field in place and appends the same text to the key, which keeps
// the two in step. A descriptor with nothing between its brackets gives no fields and a key of
// just T or U.
StructureParts cutStructure(std::string d) {
    StructureParts parts;
    parts.key = "T";
    if (!d.empty() && d.back() == 'D') {
        parts.key = "U";
        d.pop_back();
    }
    d = descriptor::unbracketed(d);
    if (d.empty()) return parts;
    parts.fields = descriptor::typePieces(d, ',');
    for (std::string& f : parts.fields) {
        f = descriptor::fieldKey(f);
        parts.key += f;
    }
    return parts;
}

// Whether a machine holds structures or static arrays (their values are
// copied into the machine through _Temp): the first letter of the element
// key, after the machine's letter and, for an m-ary tree, its order.
bool holdsCopiedValues(const std::string& key) {
    // For "M3TIC" the scan passes M and 3 and stops on T, giving true; for "LI" it stops on I,
    // giving false. Elements under U or W are reached through pointers, so they do not count as
    // copied.
    size_t i = 1;
    if (startsWith(key, "M"))
        while (i < key.size() && key[i] >= '0' && key[i] <= '9') ++i;
    return i < key.size() && (key[i] == 'T' || key[i] == 'V');
}

std::string text(int i) { return std::to_string(i); }

// A library line holding "$AFF", where a routine stores its value Val: a
// value that is copied is first moved into a new _Temp.
} // namespace

void Translator::writeStoringLine(std::string line, bool copiesValues) {
    // The three lines depend on their order: NEW must give _Temp its memory before the copy, and
    // Val may be redirected only after Val^ has been read. Without copying, only the marker goes
    // and the rest of the line is still written.
    if (copiesValues) {
        replaceFirst(line, "$AFF", "NEW(_Temp) ;");
        writeMachines(line);
        writeMachines("      _Temp^ := Val^ ;");
        writeMachines("      Val := _Temp ;");
        return;
    }
    replaceFirst(line, "$AFF", "");
    writeMachines(line);
}

// ---- Arrays -----------------------------------------------------------------

void Translator::emitArrayType(const std::string& key, const std::string& part,
                               const std::string& element) {
    // Here key names the whole type, such as V5_3C, while part is only its array piece, V5_3,
    // whose first letter picks the static or dynamic section. This call moves the library's
    // reading position, so a caller cannot be in the middle of another section.
    library_.findSectionContaining(startsWith(part, "V") ? "*** Tableaux statiques"
                                                : "*** Tableaux dynamiques");

    // Splits the sizes after the first letter: "V5_3" gives 5 and 3. The last size has no "_"
    // after it and is added after the loop, so there is at least one entry, possibly empty.
    std::vector<std::string> dims;
    {
        std::string dim;
        for (char c : copyFrom(part, 2, static_cast<long>(part.size()))) {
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
    // The first index is not added here. Three dimensions give ", I2, I3" and " ,I2 ,I3]"; a
    // single one gives an empty text and "]".
    for (int i = 2; i <= n; ++i) {
        a1 += ", I" + text(i);
        a2 += " ,I" + text(i);
    }
    a2 += "]";

    std::string pascalElement = element;
    // Typestring is already a finished Pascal name but begins with T, so without this test it
    // would become "Typestr_Typestring".
    if (element != "Typestring" && !element.empty()) {
        const char first = element[0];
        if (first == 'T')
            pascalElement = "Typestr_" + element;
        else if (contains("AFLMPRUW", std::string(1, first)))
            pascalElement = "Pointeur_" + element;
        else if (first == 'V')
            pascalElement = "Typevect_" + element;
    }
    const bool copiesValues =
        element != "Typestring" && (startsWith(element, "T") || startsWith(element, "V"));

    std::string line;
    while (!startsWith(line = library_.readLine(), "*")) {
        if (line.empty()) {
            writeMachines("");
            continue;
        }
        if (line[0] != ' ') library_.bodyLineNotAllowed(line);
        replaceAll(line, "%Pointeur%", "Pointeur_" + key);
        replaceFirst(line, "AUTRES1", a1);
        replaceFirst(line, "AUTRES2", a2);
        replaceAll(line, "%Codevecteur%", key);
        replaceFirst(line, "%%", pascalElement);
        // A line holding ARRAY is rebuilt, whatever else it said. Sizes 5 and 3 first give
        // "ARRAY[1..5,1..3,]", and the last replacement drops the comma left before the bracket.
        if (contains(line, "ARRAY")) {
            line = "    Typetab_" + key + " = ARRAY[";
            for (const std::string& d : dims) line += "1.." + d + ",";
            line += "] OF Typeelem_" + key + ";";
            replaceAll(line, ",]", "]");
        }
        // When there is nothing to declare, VAR goes together with the marker, since Pascal does
        // not accept a VAR with no declaration after it.
        if (contains(line, "$DECL")) {
            if (copiesValues)
                replaceFirst(line, "$DECL", "_Temp : Typeelem_" + key + ";");
            else
                replaceFirst(line, "VAR $DECL", "");
        }
        if (contains(line, "$AFF"))
            writeStoringLine(line, copiesValues);
        else
            writeMachines(line);
    }
}

// ---- Structures -------------------------------------------------------------

void Translator::emitStructureType(const std::string& name, const std::string& descriptor,
                                   bool typeOnly) {
    const StructureParts parts = cutStructure(descriptor);
    const std::string& key = parts.key;
    const int count = static_cast<int>(parts.fields.size());

    // The key is shared by all variables of the same shape, so the type is written once per
    // program, while the variable line at the end is still considered on each call.
    if (!inList(program_.emittedTypes, key)) {
        addToList(program_.emittedTypes, key);
        // Array fields need their own types first. This also has to finish before the structure
        // section is looked up, because emitArrayType reads the same library and would lose the
        // place. For V5C the array piece is V5 and the element is C.
        for (const std::string& field : parts.fields) {
            if (!startsWith(field, "V") || inList(program_.emittedTypes, field)) continue;
            addToList(program_.emittedTypes, field);
            emitArrayType(field, copyFrom(field, 1, static_cast<long>(field.size()) - 1),
                          scalarPascalName(field.back()));
        }
        // Fields are numbered from 1, as in the "%I%" texts, hence the shift when indexing.
        auto fieldType = [&](int i) {
            const std::string& field = parts.fields[static_cast<size_t>(i - 1)];
            if (startsWith(field, "V")) return "Typevect_" + field;
            return field.empty() ? std::string() : scalarPascalName(field[0]);
        };

        library_.findSectionContaining(startsWith(key, "T") ? "*** Structures statiques"
                                                   : "*** Structures dynamiques");
        std::string line;
        while (!startsWith(line = library_.readLine(), "*")) {
            // A "6" line is filled and then treated by its new first character.
            while (startsWith(line, "6")) {
                line.erase(0, 1);
                replaceAll(line, "%Types%", key);
                replaceAll(line, "%Pointeur%", "Pointeur_" + key);
            }
            // This test has to follow the "6" loop, which can leave an empty line, because
            // substr(1) below would throw on one.
            if (line.empty()) {
                writeMachines("");
                continue;
            }
            const char directive = line[0];
            const std::string rest = line.substr(1);
            switch (directive) {
            case ' ':
                writeMachines(line);
                break;
            case '1':
                // One copy of the line per field: TIV5C gives number 1 with the scalar name of I,
                // then number 2 with Typevect_V5C. A structure without fields writes nothing.
                for (int i = 1; i <= count; ++i) {
                    std::string out = rest;
                    replaceAll(out, "%Types%", key);
                    replaceAll(out, "%I%", text(i));
                    replaceFirst(out, "%Type_champI%", fieldType(i));
                    writeMachines(out);
                }
                break;
            case '2': {
                std::string out = rest;
                replaceAll(out, "%Types%", key);
                replaceAll(out, "%Typestruct%", "Type_" + key);
                replaceAll(out, "%Pointeur%", "Pointeur_" + key);
                writeMachines(out);
                break;
            }
            case '3':
                // The line after the directive is consumed and dropped; a single END is written
                // once the lines of all fields are out.
                library_.readFollowingLine();
                for (int i = 1; i <= count; ++i) {
                    std::string out = rest;
                    replaceAll(out, "%Types%", key);
                    replaceAll(out, "%I%", text(i));
                    writeMachines(out);
                }
                writeMachines("    END;");
                break;
            case '4':
            case '5': {
                // The template is read as a fixed group of four lines after the header, of which
                // only the second, the body, is kept. A library entry with another layout would
                // leave the reader out of step. The whole routine is then written again for each
                // field.
                library_.readFollowingLine();
                const std::string body = library_.readFollowingLine();
                library_.readFollowingLine();
                library_.readFollowingLine();
                for (int i = 1; i <= count; ++i) {
                    std::string header = rest;
                    replaceAll(header, "%I%", text(i));
                    replaceAll(header, "%Types%", key);
                    replaceAll(header, "%Typestruct%", "Typestr_" + key);
                    replaceAll(header, "%Pointeur%", "Pointeur_" + key);
                    writeMachines(header);
                    writeMachines("    BEGIN");
                    std::string out = body;
                    replaceAll(out, "%I%", text(i));
                    if (directive == '4') replaceAll(out, "%Types%", key);
                    writeMachines(out);
                    writeMachines("    END;");
                    writeMachines("");
                }
                break;
            }
            default:
                library_.bodyLineNotAllowed(line);
            }
        }
    }

    // A structure that ends a chain needs its type but no variable of its own, since
    // emitMachineType declares the name with the type of the whole chain.
    if (typeOnly || inList(unit_.excludedNames, name)) return;
    parts_[Part::Var].line(name + (startsWith(key, "T") ? " : Typestr_" : " : Pointeur_") + key + ";");
}

// ---- Chains of machines -----------------------------------------------------

void Translator::emitMachineType(const std::string& name, const std::string& descriptor) {
    // Cut outside brackets, a structure at the end of the chain stays whole.
    std::vector<std::string> c = descriptor::typePieces(descriptor, '+');
    const size_t n = c.size();
    std::string order;
    for (size_t i = 0; i < n; ++i) {
        std::string& component = c[i];
        // Each component is brought to the form used in keys: V(2,3) becomes V2_3, the same with a
        // final D becomes W2_3, and M(3) becomes M3. The "_" is what emitArrayType later splits
        // on.
        if (startsWith(component, "V")) {
            const bool dynamic = endsWith(component, "D");
            const size_t open = pos("(", component), close = pos(")", component);
            std::string dims = open > 0 && close > open
                                   ? copyFrom(component, static_cast<long>(open) + 1,
                                          static_cast<long>(close - open) - 1)
                                   : std::string();
            replaceAll(dims, ",", "_");
            component = (dynamic ? "W" : "V") + dims;
        } else if (startsWith(component, "M")) {
            const size_t open = pos("(", component), close = pos(")", component);
            if (open > 0 && close > open)
                order = copyFrom(component, static_cast<long>(open) + 1,
                             static_cast<long>(close - open) - 1);
            component = removeChars(component, "()");
        } else if (i + 1 == n && startsWith(component, "(")) {
            // The structure's type is written now, ahead of the chain types that refer to it, and
            // its key then takes the component's place.
            emitStructureType(name, component, true);
            component = cutStructure(component).key;
        }
    }

    // Works from the innermost type outwards so that an element's type exists before its
    // container. For L, V5, C the first pass has key V5C with element C, the second key LV5C with
    // element V5C. A chain of one component writes no type here.
    for (size_t k = 1; k < n; ++k) {
        std::string key, e;
        for (size_t j = n - k - 1; j < n; ++j) {
            key += c[j];
            if (j > n - k - 1) e += c[j];
        }
        if (inList(program_.emittedTypes, key)) continue;
        addToList(program_.emittedTypes, key);

        if (startsWith(key, "V") || startsWith(key, "W")) {
            if (startsWith(e, "T") || startsWith(e, "U")) unit_.controlVarNeeded = true;
            emitArrayType(key, c[n - k - 1], e.size() == 1 ? scalarPascalName(e[0]) : e);
            continue;
        }

        emitMachineSection(key, e, order);
    }

    // Only a chain that starts with a static array is held directly; V5C gives Typevect_V5C,
    // whereas LV5C and W5C give pointer types.
    if (inList(unit_.excludedNames, name)) return;
    std::string whole;
    for (const std::string& component : c) whole += component;
    parts_[Part::Var].line(name + (startsWith(whole, "V") ? " : Typevect_" : " : Pointeur_") + whole + ";");
}

// The section of the machine that key names (a list, a tree...), filled for
// its element e: "%name%" gives name_key, "%%" the element's type, and the
// order of an m-ary tree stands for (Ordre_arm).
void Translator::emitMachineSection(const std::string& key, const std::string& e,
                                    const std::string& order) {
    const char letter = key.empty() ? ' ' : key[0];
    library_.findMachineSection(letter);
    std::string elementType;
    // Unlike in emitArrayType, the element type carries its own semicolon here, so the library
    // text must not put another after "%%". An unknown scalar gives an empty text with no
    // semicolon.
    if (e.size() == 1) {
        elementType = scalarPascalName(e[0]);
        if (!elementType.empty()) elementType += ";";
    } else if (startsWith(e, "T")) {
        elementType = "Typestr_" + e + ";";
    } else if (startsWith(e, "V")) {
        elementType = "Typevect_" + e + ";";
    } else {
        elementType = "Pointeur_" + e + ";";
    }
    const bool usesTemp = contains("AMLFP", std::string(1, letter));
    const bool copiesValues = holdsCopiedValues(key);

    std::string raw;
    while (!startsWith(raw = library_.readLine(), "*")) {
        if (raw.empty()) {
            writeMachines("");
            continue;
        }
        // Placeholders: "%name%" gives name_key, "%%" the element type.
        std::string line;
        // The result is built apart from the raw line, so inserted text is never scanned again.
        // With key LI, "%Pointeur%" becomes "Pointeur_LI". A "%" without a partner cuts off the
        // rest of the line.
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
        if (usesTemp && contains(line, "$DECL")) {
            // For F and P the word VAR is kept when no _Temp is needed, so their library line must
            // have something else to declare; A, M and L lose VAR as well.
            if (copiesValues)
                replaceFirst(line, "$DECL", "_Temp : Typeelem_" + key + ";");
            else if (letter == 'F' || letter == 'P')
                replaceFirst(line, "$DECL", "");
            else
                replaceFirst(line, "VAR $DECL", "");
        }
        if (letter == 'M' && contains(line, "(Ordre_arm)")) {
            // The span replaced runs from the first "(" of the line to the next ")", brackets
            // included, so "(Ordre_arm)" has to be the first bracketed text there. With order 3,
            // "1..(Ordre_arm)" becomes "1..3".
            const size_t open = pos("(", line);
            const size_t close = posFrom(")", line, open);
            if (open > 0 && close > open) {
                deleteFrom(line, static_cast<long>(open), static_cast<long>(close - open) + 1);
                insertAt(order, line, static_cast<long>(open));
            }
        }
        if (usesTemp && contains(line, "$AFF"))
            writeStoringLine(line, copiesValues);
        else
            writeMachines(line);
    }
}

} // namespace translator
