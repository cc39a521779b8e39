/*
 * Turns scalar values into text and typed lines back into values. parseInput() drops a final
 * carriage return, then picks the reading by type kind; each path ends in fits(), carrying the
 * value, or in fails(), carrying a French reason, so bad input is reported through the result
 * rather than thrown. Blanks are trimmed for integers and booleans but kept for strings.
 */
#include "text_values.h"

#include <cstdint>
#include <limits>

#include "heap.h"

namespace executer {

namespace {

// The result is a view into the caller's bytes, so it lasts no longer than they do. Only spaces
// and tabs are removed.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Changes ASCII letters alone; bytes of accented letters pass through as they are.
std::string upperCase(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

ParsedInput fails(std::string reason) {
    ParsedInput p;
    p.reason = std::move(reason);
    return p;
}

ParsedInput fits(Value v) {
    ParsedInput p;
    p.ok = true;
    p.value = std::move(v);
    return p;
}

// Accepts one optional sign, then decimal digits only, with blanks allowed around the whole.
ParsedInput parseInteger(std::string_view line) {
    const std::string_view t = trimBlanks(line);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Catches both an empty line and a sign with no digit after it.
    if (i == t.size()) return fails("un nombre entier est attendu");
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return fails("un nombre entier est attendu");
        v = v * 10 + (t[i] - '0');
        // The magnitude may reach 2147483648 here, since -2147483648 is valid and the sign is
        // applied later. Testing at each digit also keeps the 64-bit sum from overflowing on a
        // very long line.
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return fails("le nombre ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    }
    if (negative) v = -v;
    // Without a minus sign, 2147483648 passed the test in the loop and is refused here.
    if (v > std::numeric_limits<std::int32_t>::max())
        return fails("le nombre ne tient pas dans un ENTIER (de -2147483648 à 2147483647)");
    return fits(Value::fromInt(static_cast<std::int32_t>(v)));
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
    // A value that was never set gives an empty text, not a fault.
    return {};
}

bool isBlankLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return trimBlanks(line).empty();
}

ParsedInput parseInput(TypeKind kind, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    switch (kind) {
    case TypeKind::Int: return parseInteger(line);
    case TypeKind::Bool: {
        const std::string word = upperCase(trimBlanks(line));
        if (word == "TRUE") return fits(Value::fromBool(true));
        if (word == "FALSE") return fits(Value::fromBool(false));
        return fails("TRUE ou FALSE est attendu");
    }
    case TypeKind::Char: {
        // One character; blanks after it are allowed, a lone blank is a character.
        if (line.empty()) return fails("un caractère est attendu");
        // "a" followed by blanks is accepted, a lone blank gives the blank itself, and "ab" is
        // refused. A single byte of 0x80 or more gets its own message.
        if (trimBlanks(line.substr(1)).empty())
            return static_cast<unsigned char>(line[0]) < 0x80
                       ? fits(Value::fromChar(static_cast<unsigned char>(line[0])))
                       : fails("un seul caractère sans accent est attendu");
        return fails("un seul caractère est attendu");
    }
    case TypeKind::Str:
        // Refused here because building the string would silently cut it at 255 bytes.
        if (line.size() > kMaxStringLength) return fails("une CHAINE a 255 caractères au plus");
        return fits(Value::fromString(line));
    default: break;
    }
    return fails("cette variable ne se lit pas");
}

} // namespace executer
