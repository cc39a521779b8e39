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
        if (c == ')' && depth > 0) --depth;
        if (c == separator && depth == 0) {
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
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
    if (!text.empty() && text.back() == ')') text.pop_back();
    return text;
}

std::vector<std::string> fields(const std::string& fieldList) {
    const std::string inner = unbracketed(fieldList);
    if (inner.empty()) return {};
    return split(inner, ',');
}

std::string functionResult(const std::string& descriptor) {
    if (!startsWith(descriptor, "X(")) return {};
    std::string result = descriptor.substr(2);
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
    return element.substr(0, element.find('E'));
}

std::string fileHeader(const std::string& fileDescriptor) {
    const size_t e = fileDescriptor.find('E');
    return e == std::string::npos ? std::string() : fileDescriptor.substr(e + 1);
}

std::string structureKey(std::string d) {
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
    for (const std::string& component : split(d, '+')) key += componentKey(component);
    return key;
}

std::string fileKey(const std::string& fileDescriptor) {
    std::string key = removeChars(fileDescriptor.substr(fileDescriptor.empty() ? 0 : 1), ",+()");
    if (startsWith(key, "T")) key[0] = 'V';
    return key;
}

} // namespace translator::descriptor
