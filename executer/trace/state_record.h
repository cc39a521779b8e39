// The state behind the trace: a machine-readable record of what each trace
// line changed, written beside simulation.orw as JSON lines
// (simulation_etat.jsonl). It records changes, not snapshots; replaying them
// from the start rebuilds the state at any step (state_replay.h).
//
// Each line is one change, keyed by "t", the number (from 1) of the trace
// line it belongs to: the changes made while a trace line's statement ran
// come before or with it. The changes:
//   {"t":1,"op":"frame","frame":0,"module":"","names":["N","T"]}
//       a frame of variables opens: 0 is the main program's, the others are
//       module calls ("module" is its name). "alias":[[0,3],null] tells, for a
//       parameter shared with the caller, the frame and slot it stands for.
//   {"t":9,"op":"end","frame":2}                     a module call returns
//   {"t":2,"op":"var","frame":0,"slot":1,"v":5}       a variable receives a value
//   {"t":4,"op":"new","obj":3,"kind":"list","type":"LISTE DE ENTIER","v":[null,null]}
//       a new object and its slots: kinds array, struct, list, bilist, queue,
//       queuecell, stack, tree, mtree (slots in the order of runtime/heap.h)
//   {"t":4,"op":"set","obj":3,"slot":0,"v":5}         an object's slot receives a value
//   {"t":6,"op":"free","obj":3}                       an object is freed
//   {"t":7,"op":"record","file":"notes.dat","n":2,"v":[...]} a file record is written
// Values: a number, true/false, {"char":"x"}, "text", {"ref":3}, null for NIL;
// a slot with no value yet is {"unset":true}. Strings are UTF-8; a byte that
// is not part of a UTF-8 character is written as the character of that code.
//
// While loop rounds are hidden (simulation V F n), the changes wait for the
// next trace line; only the last write of each variable, slot or record is
// kept, so that a long hidden loop stays compact.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/heap.h"

namespace executer {

class LineFile;

// The JSON text of a value.
void appendJson(std::string& out, const Value& value);
void appendJsonString(std::string& out, std::string_view text);

class StateRecorder : public HeapObserver {
public:
    explicit StateRecorder(LineFile& out) : out_(out) {}

    // A frame opens: its id, the module's name ("" for the main program), the
    // names of its slots and, for each slot, the (frame, slot) it stands for
    // when it is a parameter shared with the caller, or (-1, -1).
    void frameOpened(std::int64_t frame, const std::string& module,
                     const std::vector<std::string>& names,
                     const std::vector<std::pair<std::int64_t, int>>& aliases);
    void frameClosed(std::int64_t frame);
    void variableSet(std::int64_t frame, int slot, const Value& value);
    void recordWritten(const std::string& file, std::int64_t number, const Value& record);

    void born(const Object& object) override;
    void written(const Object& object, std::uint32_t slot) override;
    void freed(const Object& object) override;

    // Writes the waiting changes under trace line `traceLine`.
    void flush(std::uint64_t traceLine);

private:
    using Key = std::tuple<int, std::int64_t, std::int64_t, std::string>;
    void add(std::string body);
    void addKeyed(Key key, std::string body);
    void compact();

    LineFile& out_;
    std::vector<std::string> pending_; // JSON bodies after "t"; "" for a change replaced later
    std::map<Key, std::size_t> keyed_;  // the place of the last write of each variable, slot, record
    std::size_t replaced_ = 0;
};

} // namespace executer
