/*
 * Turns state changes into JSON bodies and holds them until the number of their trace line is
 * known. Each event method builds a body starting at "op" and queues it in pending_. Variable
 * sets, slot writes and record writes go through addKeyed, where a newer write empties the older
 * body for the same target; frame openings and ends, births and frees go through add, which
 * replaces nothing. flush puts "t" in front, writes the bodies in queue order and forgets the
 * keys, so one write can replace another only between two flushes.
 */
#include "state_record.h"

#include "io/line_file.h"

namespace executer {

namespace {

const char* kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Array: return "array";
    case ObjectKind::Struct: return "struct";
    case ObjectKind::ListCell: return "list";
    case ObjectKind::BiListCell: return "bilist";
    case ObjectKind::Queue: return "queue";
    case ObjectKind::QueueCell: return "queuecell";
    case ObjectKind::StackCell: return "stack";
    case ObjectKind::TreeNode: return "tree";
    case ObjectKind::MTreeNode: return "mtree";
    }
    return "?";
}

// The length of the UTF-8 character starting at s[i], or 0 when the bytes
// there are not one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte such as 0xA9 matches none of the patterns and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Must come before the loop, which reads up to s[i + n - 1].
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    return n;
}

} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
        } else if (const std::size_t n = utf8Length(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
        }
    }
    out += '"';
}

void appendJson(std::string& out, const Value& value) {
    switch (value.tag()) {
    case Value::Tag::Unset: out += "{\"unset\":true}"; return;
    case Value::Tag::Int: out += std::to_string(value.asInt()); return;
    case Value::Tag::Bool: out += value.asBool() ? "true" : "false"; return;
    case Value::Tag::Char: {
        out += "{\"char\":";
        const char c = static_cast<char>(value.asChar());
        appendJsonString(out, std::string_view(&c, 1));
        out += '}';
        return;
    }
    case Value::Tag::Str: appendJsonString(out, value.asStr().view()); return;
    // An object is written as its id alone, so structures that point back to themselves cause no
    // endless recursion.
    case Value::Tag::Ref:
        if (value.isNil()) out += "null";
        else out += "{\"ref\":" + std::to_string(value.asObject()->id()) + "}";
        return;
    }
}

void StateRecorder::add(std::string body) { pending_.push_back(std::move(body)); }

void StateRecorder::addKeyed(Key key, std::string body) {
    const auto found = keyed_.find(key);
    if (found != keyed_.end()) {
        // Emptied, not erased: erasing would shift the later bodies and make the places in keyed_
        // wrong. The new body goes to the end of the queue, so a value that refers to an object
        // born since the old write still comes after that birth.
        pending_[found->second].clear();
        ++replaced_;
    }
    keyed_[key] = pending_.size();
    pending_.push_back(std::move(body));
    // With 5000 replaced, a queue of 9000 is compacted and one of 10000 is not. The floor of 4096
    // spares short queues the work.
    if (replaced_ > 4096 && replaced_ * 2 > pending_.size()) compact();
}

void StateRecorder::compact() {
    std::vector<std::size_t> newPlace(pending_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // The new place is the number of non-empty bodies before this one: with x, an empty body
        // and y, y goes from place 2 to place 1.
        newPlace[i] = kept;
        if (!pending_[i].empty()) pending_[kept++] = std::move(pending_[i]);
    }
    pending_.resize(kept);
    for (auto& entry : keyed_) entry.second = newPlace[entry.second];
    replaced_ = 0;
}

void StateRecorder::frameOpened(std::int64_t frame, const std::string& module,
                                const std::vector<std::string>& names,
                                const std::vector<std::pair<std::int64_t, int>>& aliases) {
    std::string body = "\"op\":\"frame\",\"frame\":" + std::to_string(frame) + ",\"module\":";
    appendJsonString(body, module);
    body += ",\"names\":[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) body += ',';
        appendJsonString(body, names[i]);
    }
    body += ']';
    bool anyAlias = false;
    for (const auto& a : aliases) anyAlias = anyAlias || a.first >= 0;
    if (anyAlias) {
        body += ",\"alias\":[";
        for (std::size_t i = 0; i < aliases.size(); ++i) {
            if (i) body += ',';
            // An unshared slot gets null instead of being left out, which keeps positions equal to
            // slot numbers.
            if (aliases[i].first < 0) body += "null";
            else body += "[" + std::to_string(aliases[i].first) + "," + std::to_string(aliases[i].second) + "]";
        }
        body += ']';
    }
    add(std::move(body));
}

void StateRecorder::frameClosed(std::int64_t frame) {
    add("\"op\":\"end\",\"frame\":" + std::to_string(frame));
}

void StateRecorder::variableSet(std::int64_t frame, int slot, const Value& value) {
    std::string body = "\"op\":\"var\",\"frame\":" + std::to_string(frame) +
                       ",\"slot\":" + std::to_string(slot) + ",\"v\":";
    appendJson(body, value);
    // The leading 0, 1 or 2 of a key keeps variables, object slots and records apart when their
    // numbers coincide.
    addKeyed({0, frame, slot, {}}, std::move(body));
}

void StateRecorder::recordWritten(const std::string& file, std::int64_t number, const Value& record) {
    std::string body = "\"op\":\"record\",\"file\":";
    appendJsonString(body, file);
    body += ",\"n\":" + std::to_string(number) + ",\"v\":";
    const Object* o = record.tag() == Value::Tag::Ref ? record.asObject() : nullptr;
    if (!o) {
        appendJson(body, record);
    } else {
        // A record of arrays and structures: its values, one level of arrays inside.
        body += '[';
        for (std::uint32_t i = 0; i < o->size(); ++i) {
            if (i) body += ',';
            const Value& v = o->at(i);
            // An inner object is written out by its contents, not its id; a reference inside it is
            // written as an id.
            const Object* inner = v.tag() == Value::Tag::Ref ? v.asObject() : nullptr;
            if (!inner) {
                appendJson(body, v);
                continue;
            }
            body += '[';
            for (std::uint32_t k = 0; k < inner->size(); ++k) {
                if (k) body += ',';
                appendJson(body, inner->at(k));
            }
            body += ']';
        }
        body += ']';
    }
    addKeyed({2, 0, number, file}, std::move(body));
}

void StateRecorder::born(const Object& object) {
    std::string body = "\"op\":\"new\",\"obj\":" + std::to_string(object.id()) + ",\"kind\":\"" +
                       kindName(object.kind()) + "\",\"type\":";
    appendJsonString(body, object.type().text);
    body += ",\"v\":[";
    for (std::uint32_t i = 0; i < object.size(); ++i) {
        if (i) body += ',';
        appendJson(body, object.at(i));
    }
    body += ']';
    add(std::move(body));
}

void StateRecorder::written(const Object& object, std::uint32_t slot) {
    std::string body = "\"op\":\"set\",\"obj\":" + std::to_string(object.id()) +
                       ",\"slot\":" + std::to_string(slot) + ",\"v\":";
    // The value is read from the object, so the slot must already hold its new value when this is
    // called.
    appendJson(body, object.at(slot));
    addKeyed({1, object.id(), slot, {}}, std::move(body));
}

void StateRecorder::freed(const Object& object) {
    add("\"op\":\"free\",\"obj\":" + std::to_string(object.id()));
}

void StateRecorder::flush(std::uint64_t traceLine) {
    const std::string head = "{\"t\":" + std::to_string(traceLine) + ",";
    for (const std::string& body : pending_)
        if (!body.empty()) out_.line(head + body + "}");
    pending_.clear();
    // The places kept here would otherwise point into the emptied queue.
    keyed_.clear();
    replaced_ = 0;
}

} // namespace executer
