/*
 * Turns values into the short texts of the trace. showValue and showMachine both rely on showInto,
 * which writes scalars directly and opens arrays and structures through showItems, which calls it
 * back for the items. Bounds on characters, items and depth keep a line short, also for contents
 * that refer back to themselves.
 */
#include "show.h"

namespace executer {

namespace {

constexpr int kShownItems = 10;
constexpr std::size_t kShownChars = 60;

std::string quoted(std::string_view s) {
    std::string out = "'";
    std::size_t n = 0;
    for (char c : s) {
        // Sixty characters are shown whole and the sixty-first becomes "…". A quote inside is
        // doubled and counts once: l'ami gives 'l''ami'.
        if (++n > kShownChars) {
            out += "…";
            break;
        }
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

void showInto(std::string& out, const Value& v, int depth);

void showItems(std::string& out, const Object& o, int depth) {
    const std::uint32_t n = o.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        if (i) out += ", ";
        if (i == kShownItems) {
            out += "…";
            break;
        }
        showInto(out, o.at(i), depth + 1);
    }
}

void showInto(std::string& out, const Value& v, int depth) {
    switch (v.tag()) {
    case Value::Tag::Unset: out += "?"; return;
    case Value::Tag::Int: out += std::to_string(v.asInt()); return;
    case Value::Tag::Bool: out += v.asBool() ? "VRAI" : "FAUX"; return;
    case Value::Tag::Char: out += quoted(std::string(1, static_cast<char>(v.asChar()))); return;
    case Value::Tag::Str: out += quoted(v.asStr().view()); return;
    case Value::Tag::Ref: break;
    }
    const Object* o = v.asObject();
    if (!o) {
        out += "NIL";
        return;
    }
    if (o->freed()) {
        out += "@" + std::to_string(o->id()) + " (libéré)";
        return;
    }
    // Arrays and structures open at depths 0 to 2; deeper ones, and cells and nodes at every
    // depth, appear as @ and their number.
    if (depth > 2 || (o->kind() != ObjectKind::Array && o->kind() != ObjectKind::Struct)) {
        out += "@" + std::to_string(o->id());
        return;
    }
    const bool array = o->kind() == ObjectKind::Array;
    out += array ? "[" : "(";
    showItems(out, *o, depth);
    out += array ? "]" : ")";
}

} // namespace

std::string showValue(const Value& v) {
    std::string out;
    showInto(out, v, 0);
    return out;
}

std::string showMachine(const Value& v, const Type& type) {
    if (!v.isSet()) return "?";
    const Object* o = v.tag() == Value::Tag::Ref ? v.asObject() : nullptr;
    if (type.kind == TypeKind::Tree || type.kind == TypeKind::MTree || (o && o->freed()))
        return showValue(v);
    if (type.kind == TypeKind::Queue) {
        if (!o) return "NIL";
        o = o->at(slot::Head).asObject();
    }
    std::string out = "[";
    for (int n = 0; o; ++n) {
        if (n) out += ", ";
        // Testing n ends a list that loops back on itself after ten values, and a freed cell ends
        // the text before its slots are read.
        if (n == kShownItems || o->freed()) {
            out += "…";
            break;
        }
        showInto(out, o->at(slot::Value), 1);
        const Value& next = o->at(slot::Next);
        o = next.tag() == Value::Tag::Ref ? next.asObject() : nullptr;
    }
    return out + "]";
}

} // namespace executer
