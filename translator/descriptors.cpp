/*
 * Reads type descriptors as plain strings: the functions share no state, and each returns new
 * text, a list or a yes/no answer. Cutting a list or a chain rests on split, which keeps bracketed
 * parts whole, while the readers of elements, bounds and headers look for the first marker
 * character. For key building, typeKey sends a whole structure to structureKey and the components
 * of a chain to componentKey, which itself hands structures to structureKey.
 */
#include "descriptors.h"

#include "errors.h"
#include "text.h"

namespace translator::descriptor {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string current;
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        // An unmatched ")" must not take the depth below zero, or the separators after it would no
        // longer cut.
        if (c == ')' && depth > 0) --depth;
        if (c == separator && depth == 0) {
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is added even when empty, so an empty text gives one empty piece, not none.
    pieces.push_back(current);
    return pieces;
}

std::vector<std::string> typePieces(const std::string& text, char separator) {
    std::vector<std::string> pieces = split(text, separator);
    if (static_cast<int>(pieces.size()) > kMaxFields) throw TableOverflow{"Table des types saturée"};
    return pieces;
}

std::string unbracketed(std::string text) {
    if (startsWith(text, "(")) text.erase(0, 1);
    // Each bracket is tested on its own: V(3) loses its ")" although no "(" starts it.
    if (!text.empty() && text.back() == ')') text.pop_back();
    return text;
}

std::vector<std::string> fields(const std::string& fieldList) {
    const std::string inner = unbracketed(fieldList);
    // Without this test "()" would give one empty field.
    if (inner.empty()) return {};
    return split(inner, ',');
}

std::string field(const std::string& fieldList, long number) {
    // Guards the unsigned arithmetic below: size() - 2 would wrap on a shorter text.
    if (fieldList.size() < 2 || number < 1) return {};
    // The end characters are dropped unseen, so a final D must be gone already: (I,S)D would give
    // "S)" as field 2.
    const std::vector<std::string> parts = split(fieldList.substr(1, fieldList.size() - 2), ',');
    if (static_cast<size_t>(number) > parts.size()) return {};
    return parts[static_cast<size_t>(number) - 1];
}

std::vector<std::string> structureFields(const std::string& structure) {
    std::string list = structure;
    // The mark goes first, because unbracketed removes a ")" only at the very end.
    if (endsWith(list, "D")) list.pop_back();
    return fields(list);
}

std::string fieldKey(std::string field) {
    if (startsWith(field, "V") || startsWith(field, "T")) {
        field[0] = 'V';
        replaceFirst(field, "+", "");
        replaceFirst(field, "(", "");
        replaceFirst(field, ")", "");
    }
    return field;
}

std::string element(const std::string& descriptor) {
    const size_t plus = descriptor.find('+');
    return plus == std::string::npos ? std::string() : descriptor.substr(plus + 1);
}

std::string elementOrSelf(const std::string& descriptor) {
    return descriptor.find('+') == std::string::npos ? descriptor : element(descriptor);
}

std::string bounds(const std::string& descriptor) {
    const size_t open = descriptor.find('(');
    if (open == std::string::npos) return {};
    const size_t close = descriptor.find(')', open + 1);
    if (close == std::string::npos) return {};
    return descriptor.substr(open + 1, close - open - 1);
}

bool isStaticValue(const std::string& descriptor) {
    if (startsWith(descriptor, "(")) return !endsWith(descriptor, "D");
    if (startsWith(descriptor, "V")) {
        const size_t close = pos(")", descriptor);
        return copyFrom(descriptor, static_cast<long>(close) + 1, 1) != "D";
    }
    return false;
}

std::string keyComponent(const std::string& keys, long number) {
    long count = 0;
    size_t i = 0;
    while (i < keys.size()) {
        size_t end = i + 1;
        if (std::string("BCIS").find(keys[i]) == std::string::npos) {
            while (end < keys.size() && keys[end] >= '0' && keys[end] <= '9') ++end;
            if (end < keys.size()) ++end;
        }
        if (++count == number) return keys.substr(i, end - i);
        i = end;
    }
    return {};
}

std::string functionResult(const std::string& descriptor) {
    if (!startsWith(descriptor, "X(")) return {};
    std::string result = descriptor.substr(2);
    // Depth starts at 1 for the "(" already cut off. X((I,S)D) leaves "(I,S)D)", where the first
    // ")" only returns to 1 and the last one is erased.
    int depth = 1;
    for (size_t k = 0; k < result.size(); ++k) {
        if (result[k] == '(') ++depth;
        if (result[k] == ')' && --depth == 0) {
            result.erase(k, 1);
            break;
        }
    }
    return result;
}

std::string valueType(const std::string& descriptor) {
    return startsWith(descriptor, "X") ? functionResult(descriptor) : descriptor;
}

std::string fileElement(const std::string& fileDescriptor) {
    const size_t plus = fileDescriptor.find('+');
    if (plus == std::string::npos) return {};
    const std::string element = fileDescriptor.substr(plus + 1);
    // With no E, find gives npos and substr keeps the whole element.
    return element.substr(0, element.find('E'));
}

std::string fileHeader(const std::string& fileDescriptor) {
    const size_t e = fileDescriptor.find('E');
    return e == std::string::npos ? std::string() : fileDescriptor.substr(e + 1);
}

std::string structureKey(std::string d) {
    // Must precede the prefix, or the T added below would itself turn into V.
    replaceAll(d, "T", "V");
    if (!d.empty() && d.back() == 'D') {
        d.pop_back();
        d = "U" + d;
    } else {
        d = "T" + d;
    }
    return removeChars(d, ",()+");
}

std::string componentKey(std::string c) {
    if (c.empty()) return c;
    if (c[0] == 'V' || c[0] == 'T') {
        if (c.back() == 'D') {
            c[0] = 'W';
            c.pop_back();
        } else {
            c[0] = 'V';
        }
        replaceFirst(c, "(", "");
        replaceFirst(c, ")", "");
        // Bounds stay apart in the key: 10,20 gives 10_20, not 1020.
        replaceAll(c, ",", "_");
    } else if (c[0] == '(') {
        c = structureKey(c);
    } else if (c[0] == 'M') {
        c = removeChars(c, "(");
    }
    return removeChars(c, ")");
}

std::string typeKey(const std::string& descriptor) {
    std::string d = descriptor;
    if (startsWith(d, "/")) d.erase(0, 1);
    if (startsWith(d, "X")) {
        deleteFrom(d, 1, 2);
        if (!d.empty()) d.pop_back();
        if (startsWith(d, "(")) return structureKey(d);
        replaceAll(d, "T", "V");
        return removeChars(d, ",()+");
    }
    if (startsWith(d, "(")) return structureKey(d);
    std::string key;
    // L+V(10,20)+(I,S)D is keyed as L, V10_20 and UIS, joined to LV10_20UIS.
    for (const std::string& component : split(d, '+')) key += componentKey(component);
    return key;
}

std::string fileKey(const std::string& fileDescriptor) {
    // The test on empty matters: substr(1) throws on an empty string.
    std::string key = removeChars(fileDescriptor.substr(fileDescriptor.empty() ? 0 : 1), ",+()");
    if (startsWith(key, "T")) key[0] = 'V';
    return key;
}

} // namespace translator::descriptor
