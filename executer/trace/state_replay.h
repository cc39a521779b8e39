// Reading the state record back (state_record.h): replaying its changes from
// the start rebuilds the variables and the objects as they were after any
// trace line. The windows that show variables, draw machines and step
// backwards build on this.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace executer {

struct ReplayValue {
    enum class Kind { Unset, Int, Bool, Char, Str, Ref, Nil };
    Kind kind = Kind::Unset;
    std::int64_t number = 0; // Int; Ref: the object's number
    bool truth = false;      // Bool
    std::string text;        // Char, Str
};

struct ReplayFrame {
    std::string module; // "" for the main program
    std::vector<std::string> names;
    std::vector<ReplayValue> values;
    // For a parameter shared with the caller: the frame and slot it stands for.
    std::vector<std::optional<std::pair<std::int64_t, int>>> aliases;
    bool open = true;
};

struct ReplayObject {
    std::string kind; // array, struct, list, bilist, queue, queuecell, stack, tree, mtree
    std::string type; // as W writes it
    std::vector<ReplayValue> slots;
    bool freed = false;
};

struct ReplayRecord {
    std::string file;
    std::int64_t number = 0;
    std::vector<ReplayValue> values; // a scalar record has one; arrays inside are flattened
};

class StateReplay {
public:
    // Reads the JSON lines; nullopt (and the reason in `error`) for a line
    // that is not a change of the record.
    static std::optional<StateReplay> parse(std::string_view text, std::string* error = nullptr);

    // The last trace line that changed something.
    std::uint64_t lastStep() const;
    // The state after the changes of trace lines 1 to `step`.
    void replayTo(std::uint64_t step);

    const std::map<std::int64_t, ReplayFrame>& frames() const { return frames_; }
    const std::map<std::int64_t, ReplayObject>& objects() const { return objects_; }
    const std::map<std::pair<std::string, std::int64_t>, ReplayRecord>& records() const { return records_; }
    // The value of a variable, a shared parameter giving its caller's.
    const ReplayValue* valueOf(std::int64_t frame, int slot) const;

    struct Change; // one line of the record

private:
    void apply(const Change& c);
    std::vector<Change> changes_;
    std::map<std::int64_t, ReplayFrame> frames_;
    std::map<std::int64_t, ReplayObject> objects_;
    std::map<std::pair<std::string, std::int64_t>, ReplayRecord> records_;
};

struct StateReplay::Change {
    std::uint64_t step = 0;
    std::string op;
    std::int64_t frame = 0, object = 0, number = 0;
    int slot = 0;
    std::string module, kind, type, file;
    std::vector<std::string> names;
    std::vector<std::optional<std::pair<std::int64_t, int>>> aliases;
    std::vector<ReplayValue> values; // "v": one value, or the slots of a new object / a record
};

} // namespace executer
