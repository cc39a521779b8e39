#include "text_values.h"

#include <cstdint>
#include <limits>

#include "heap.h"

namespace executer {

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

ParsedInput Fails(std::string reason) {
    ParsedInput p;
    p.reason = std::move(reason);
    return p;
}

ParsedInput Fits(Value v) {
    ParsedInput p;
    p.ok = true;
    p.value = std::move(v);
    return p;
}

ParsedInput ParseInteger(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return Fails("un nombre entier est attendu");
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return Fails("un nombre entier est attendu");
        v = v * 10 + (t[i] - '0');
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return Fails("le nombre ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max())
        return Fails("le nombre ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    return Fits(Value::Int(static_cast<std::int32_t>(v)));
}

} // namespace

std::string writtenText(const Value& value) {
    switch (value.tag()) {
    case Value::Tag::Int: return std::to_string(value.asInt());
    case Value::Tag::Bool: return value.asBool() ? "TRUE" : "FALSE";
    case Value::Tag::Char: return std::string(1, static_cast<char>(value.asChar()));
    case Value::Tag::Str: return value.asStr().text();
    case Value::Tag::Ref: return value.isNil() ? "NIL" : "@" + std::to_string(value.asObject()->id());
    case Value::Tag::Unset: break;
    }
    return {};
}

bool isBlankLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return TrimBlanks(line).empty();
}

ParsedInput parseInput(TypeKind kind, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    switch (kind) {
    case TypeKind::Int: return ParseInteger(line);
    case TypeKind::Bool: {
        const std::string word = Upper(TrimBlanks(line));
        if (word == "TRUE") return Fits(Value::Bool(true));
        if (word == "FALSE") return Fits(Value::Bool(false));
        return Fails("TRUE ou FALSE est attendu");
    }
    case TypeKind::Char: {
        // One character; blanks after it are allowed, a lone blank is a character.
        if (line.empty()) return Fails("un caractère est attendu");
        if (TrimBlanks(line.substr(1)).empty())
            return static_cast<unsigned char>(line[0]) < 0x80
                       ? Fits(Value::Char(static_cast<unsigned char>(line[0])))
                       : Fails("un seul caractère sans accent est attendu");
        return Fails("un seul caractère est attendu");
    }
    case TypeKind::Str:
        if (line.size() > kMaxStringLength) return Fails("une CHAINE a 255 caractères au plus");
        return Fits(Value::String(line));
    default: break;
    }
    return Fails("cette variable ne se lit pas");
}

} // namespace executer
