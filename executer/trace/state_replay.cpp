/*
 * Parses the JSON lines of a state record into a list of changes and applies them to rebuild
 * frames, objects and file records at a chosen step. parse() cuts the text into lines, has
 * JsonReader turn each into a Json tree and copies its members into a Change; one bad line makes
 * the whole parse fail. replayTo() then clears the three maps and applies the changes from the
 * first one. Until it has been called the maps are empty, so valueOf() finds nothing.
 */
#include "state_replay.h"

#include <cstdlib>
#include <stdexcept>

namespace executer {

namespace {

// A JSON value of the record: the subset it uses.
struct Json {
    // Tells which of the members below carries the value; the others keep their defaults.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool truth = false;
    std::int64_t number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::string> keys; // an object's members: keys[i] names values[i]
    std::vector<Json> values;

    // Gives nullptr for a missing key, and also for a value that is not an object, since its keys
    // are empty. If a key is repeated, the first one wins. The pointer lives no longer than this
    // Json.
    const Json* get(std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &values[i];
        return nullptr;
    }
};

// A recursive-descent reader over one line. i_ is the only state that moves, and errors are thrown
// from wherever it stands. The text is viewed, not copied, so it must outlive the reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view s) : s_(s) {}

    Json document() {
        Json j = value(0);
        blanks();
        // The line must be exactly one value: something like {} {} is refused here.
        if (i_ != s_.size()) fail("texte après la valeur");
        return j;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        // i_ counts bytes from 0 and the message counts from 1, so an accented letter earlier in
        // the line shifts the position by more than one.
        throw std::runtime_error(why + " (caractère " + std::to_string(i_ + 1) + ")");
    }
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    // Skips blanks even when the character is not there, but consumes the character only on a
    // match, so callers can use it to test for an optional ',' or a closing bracket.
    bool take(char c) {
        blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("« ") + c + " » attendu");
    }
    bool word(std::string_view w) {
        // Nothing is consumed on a mismatch, which lets value() try one word after another.
        // substr() throws if i_ is past the end; value() has checked that first.
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string string() {
        expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                // Bytes outside escapes are copied as they are, so UTF-8 characters pass through
                // whole.
                out += c;
                continue;
            }
            if (i_ >= s_.size()) fail("échappement coupé");
            c = s_[i_++];
            if (c == 'u') {
                if (i_ + 4 > s_.size()) fail("\\u coupé");
                // The four digits are copied to a string because strtoul needs a terminating zero,
                // which a view does not have.
                const unsigned code = static_cast<unsigned>(std::strtoul(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16));
                i_ += 4;
                // The record writes stray bytes as \u00XX: they come back as those bytes.
                if (code < 0x100 && code >= 0x80) out += static_cast<char>(code);
                else appendUtf8(out, code);
            } else if (c == 'n') {
                out += '\n';
            } else if (c == 't') {
                out += '\t';
            } else {
                // Covers \" and \\, where only the backslash is dropped.
                out += c;
            }
        }
        // The loop also stops at the end of the line, and an unclosed string then fails here.
        expect('"');
        return out;
    }

    Json value(int depth) {
        // Bounds the recursion on bad input. The recorder's own lines stay well below: a character
        // in an inner array of a record is reached at depth 4.
        if (depth > 16) fail("imbrication trop profonde");
        blanks();
        Json j;
        if (i_ >= s_.size()) fail("valeur attendue");
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            j.kind = Json::Kind::Object;
            // The empty object is settled here because the loop below requires a member. For the
            // same reason a comma just before the closing brace is an error.
            if (take('}')) return j;
            do {
                blanks();
                j.keys.push_back(string());
                expect(':');
                j.values.push_back(value(depth + 1));
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            ++i_;
            j.kind = Json::Kind::Array;
            if (take(']')) return j;
            do j.items.push_back(value(depth + 1));
            while (take(','));
            expect(']');
        } else if (c == '"') {
            j.kind = Json::Kind::String;
            j.text = string();
        } else if (word("true")) {
            j.kind = Json::Kind::Bool;
            j.truth = true;
        } else if (word("false")) {
            j.kind = Json::Kind::Bool;
        } else if (word("null")) {
            j.kind = Json::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // Steps over the sign or first digit. Only digits follow, so in 1.5 the reading stops
            // at the point and the caller then refuses what is left.
            const std::size_t start = i_++;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            j.kind = Json::Kind::Number;
            // strtoll clamps a number that does not fit in 64 bits to the nearest limit.
            j.number = std::strtoll(std::string(s_.substr(start, i_ - start)).c_str(), nullptr, 10);
        } else {
            fail("valeur inconnue");
        }
        return j;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

ReplayValue replayValueOf(const Json& j) {
    ReplayValue v;
    switch (j.kind) {
    case Json::Kind::Null: v.kind = ReplayValue::Kind::Nil; break;
    case Json::Kind::Bool: v.kind = ReplayValue::Kind::Bool; v.truth = j.truth; break;
    case Json::Kind::Number: v.kind = ReplayValue::Kind::Int; v.number = j.number; break;
    case Json::Kind::String: v.kind = ReplayValue::Kind::Str; v.text = j.text; break;
    // An object with neither "ref" nor "char", such as {"unset":true}, leaves the value Unset.
    case Json::Kind::Object:
        if (const Json* r = j.get("ref")) {
            v.kind = ReplayValue::Kind::Ref;
            v.number = r->number;
        } else if (const Json* c = j.get("char")) {
            v.kind = ReplayValue::Kind::Char;
            v.text = c->text;
        }
        break;
    case Json::Kind::Array: break;
    }
    return v;
}

// Nesting is lost: [1,[2,3]] becomes 1, 2, 3. A scalar gives one value and an empty array none.
void flatten(const Json& j, std::vector<ReplayValue>& out) {
    if (j.kind != Json::Kind::Array) {
        out.push_back(replayValueOf(j));
        return;
    }
    for (const Json& item : j.items) flatten(item, out);
}

} // namespace

std::optional<StateReplay> StateReplay::parse(std::string_view text, std::string* error) {
    StateReplay r;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final newline, end is npos and substr takes all that remains.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Empty lines are skipped after being counted, so error messages keep the numbering of the
        // text.
        if (line.empty()) continue;
        try {
            const Json j = JsonReader(line).document();
            Change c;
            const Json* t = j.get("t");
            const Json* op = j.get("op");
            if (!t || !op) throw std::runtime_error("« t » ou « op » manque");
            c.step = static_cast<std::uint64_t>(t->number);
            c.op = op->text;
            // Members are optional here: one that is absent leaves the default in Change, and
            // apply() reads the ones its operation needs.
            if (const Json* x = j.get("frame")) c.frame = x->number;
            if (const Json* x = j.get("obj")) c.object = x->number;
            if (const Json* x = j.get("slot")) c.slot = static_cast<int>(x->number);
            if (const Json* x = j.get("n")) c.number = x->number;
            if (const Json* x = j.get("module")) c.module = x->text;
            if (const Json* x = j.get("kind")) c.kind = x->text;
            if (const Json* x = j.get("type")) c.type = x->text;
            if (const Json* x = j.get("file")) c.file = x->text;
            if (const Json* x = j.get("names"))
                for (const Json& n : x->items) c.names.push_back(n.text);
            if (const Json* x = j.get("alias"))
                for (const Json& a : x->items) {
                    if (a.kind == Json::Kind::Array && a.items.size() == 2)
                        c.aliases.emplace_back(std::make_pair(a.items[0].number, static_cast<int>(a.items[1].number)));
                    else
                        c.aliases.emplace_back();
                }
            if (const Json* x = j.get("v")) {
                // A new object or a record brings a list, one value per slot or item; the other
                // operations bring a single value.
                if (c.op == "new" || c.op == "record") flatten(*x, c.values);
                else c.values.push_back(replayValueOf(*x));
            }
            // Steps may repeat, since one trace line can have several changes, but not go back:
            // replayTo() stops at the first later step and lastStep() reads the last change.
            if (!r.changes_.empty() && c.step < r.changes_.back().step)
                throw std::runtime_error("numéro de ligne de trace en recul");
            r.changes_.push_back(std::move(c));
        } catch (const std::exception& e) {
            // The changes read so far are dropped with r; a caller gets the full record or
            // nothing.
            if (error) *error = "ligne " + std::to_string(lineNumber) + " : " + e.what();
            return std::nullopt;
        }
    }
    return r;
}

// Operations must come in record order, as each one builds on the state left by those before it.
// An unknown operation changes nothing.
void StateReplay::apply(const Change& c) {
    if (c.op == "frame") {
        ReplayFrame& f = frames_[c.frame];
        // Starts afresh if the id is already in the map, so no old value or closed state remains.
        f = ReplayFrame();
        f.module = c.module;
        f.names = c.names;
        f.values.resize(c.names.size());
        f.aliases = c.aliases;
        // A frame without "alias" arrives with an empty list; this gives each named slot an entry,
        // empty meaning not shared.
        f.aliases.resize(c.names.size());
    } else if (c.op == "end") {
        // The frame stays in the map with its last values, only marked closed.
        frames_[c.frame].open = false;
    } else if (c.op == "var") {
        ReplayFrame& f = frames_[c.frame];
        if (c.slot >= 0 && static_cast<std::size_t>(c.slot) >= f.values.size())
            f.values.resize(static_cast<std::size_t>(c.slot) + 1);
        if (c.slot >= 0 && !c.values.empty()) f.values[static_cast<std::size_t>(c.slot)] = c.values.front();
    } else if (c.op == "new") {
        ReplayObject& o = objects_[c.object];
        o = ReplayObject();
        o.kind = c.kind;
        o.type = c.type;
        o.slots = c.values;
    } else if (c.op == "set") {
        ReplayObject& o = objects_[c.object];
        // Grows the object when needed: writing slot 4 of a two-slot object gives five slots, with
        // 2 and 3 Unset.
        if (c.slot >= 0 && static_cast<std::size_t>(c.slot) >= o.slots.size())
            o.slots.resize(static_cast<std::size_t>(c.slot) + 1);
        if (c.slot >= 0 && !c.values.empty()) o.slots[static_cast<std::size_t>(c.slot)] = c.values.front();
    } else if (c.op == "free") {
        ReplayObject& o = objects_[c.object];
        o.freed = true;
        // The slots lose their values but keep their number, and the object stays in the map, so
        // references to it still lead to something marked freed.
        o.slots.assign(o.slots.size(), ReplayValue());
    } else if (c.op == "record") {
        // Keyed by file and number, so writing the same record again replaces its values.
        ReplayRecord& rec = records_[{c.file, c.number}];
        rec.file = c.file;
        rec.number = c.number;
        rec.values = c.values;
    }
}

std::uint64_t StateReplay::lastStep() const { return changes_.empty() ? 0 : changes_.back().step; }

void StateReplay::replayTo(std::uint64_t step) {
    // Changes do not keep the values they replace, so going back one step also means starting
    // again from nothing.
    frames_.clear();
    objects_.clear();
    records_.clear();
    for (const Change& c : changes_) {
        // With changes at steps 1, 1 and 3, replayTo(2) applies the first two and stops.
        if (c.step > step) break;
        apply(c);
    }
}

const ReplayValue* StateReplay::valueOf(std::int64_t frame, int slot) const {
    // Each round follows one alias: if slot 0 of frame 2 stands for (0,3), the second round looks
    // at slot 3 of frame 0. The limit turns a circle of aliases into nullptr instead of an endless
    // loop.
    for (int hops = 0; hops < 100000; ++hops) {
        const auto f = frames_.find(frame);
        if (f == frames_.end() || slot < 0 || static_cast<std::size_t>(slot) >= f->second.values.size())
            return nullptr;
        const auto& alias = f->second.aliases[static_cast<std::size_t>(slot)];
        // Points into frames_, so the next replayTo() makes the pointer invalid.
        if (!alias) return &f->second.values[static_cast<std::size_t>(slot)];
        frame = alias->first;
        slot = alias->second;
    }
    return nullptr;
}

} // namespace executer
