#include "descriptors.h"

#include "text.h"

namespace lw::descriptor {

std::vector<std::string> Split(const std::string& text, char separator) {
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

std::string Unbracketed(std::string text) {
    if (StartsWith(text, "(")) text.erase(0, 1);
    if (!text.empty() && text.back() == ')') text.pop_back();
    return text;
}

std::vector<std::string> Fields(const std::string& fieldList) {
    const std::string inner = Unbracketed(fieldList);
    if (inner.empty()) return {};
    return Split(inner, ',');
}

std::string FunctionResult(const std::string& descriptor) {
    if (!StartsWith(descriptor, "X(")) return {};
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

std::string ValueType(const std::string& descriptor) {
    return StartsWith(descriptor, "X") ? FunctionResult(descriptor) : descriptor;
}

std::string FileElement(const std::string& fileDescriptor) {
    const size_t plus = fileDescriptor.find('+');
    if (plus == std::string::npos) return {};
    const std::string element = fileDescriptor.substr(plus + 1);
    return element.substr(0, element.find('E'));
}

std::string FileHeader(const std::string& fileDescriptor) {
    const size_t e = fileDescriptor.find('E');
    return e == std::string::npos ? std::string() : fileDescriptor.substr(e + 1);
}

std::string StructureKey(std::string d) {
    ReplaceAll(d, "T", "V");
    if (!d.empty() && d.back() == 'D') {
        d.pop_back();
        d = "U" + d;
    } else {
        d = "T" + d;
    }
    return RemoveChars(d, ",()+");
}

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
        c = StructureKey(c);
    } else if (c[0] == 'M') {
        c = RemoveChars(c, "(");
    }
    return RemoveChars(c, ")");
}

std::string TypeKey(const std::string& descriptor) {
    std::string d = descriptor;
    if (StartsWith(d, "/")) d.erase(0, 1);
    if (StartsWith(d, "X")) {
        Delete(d, 1, 2);
        if (!d.empty()) d.pop_back();
        if (StartsWith(d, "(")) return StructureKey(d);
        ReplaceAll(d, "T", "V");
        return RemoveChars(d, ",()+");
    }
    if (StartsWith(d, "(")) return StructureKey(d);
    std::string key;
    for (const std::string& component : Split(d, '+')) key += ComponentKey(component);
    return key;
}

std::string FileKey(const std::string& fileDescriptor) {
    std::string key = RemoveChars(fileDescriptor.substr(fileDescriptor.empty() ? 0 : 1), ",+()");
    if (StartsWith(key, "T")) key[0] = 'V';
    return key;
}

} // namespace lw::descriptor
