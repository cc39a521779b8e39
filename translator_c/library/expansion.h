// Filling a block of the C library for one type: placeholders @NAME@,
// conditional lines [condition] / [!condition], and lines repeated for each
// field ([chaque champ], [chaque champ tableau], [chaque champ scalaire],
// [chaque champ d'entete]).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "c_library.h"

namespace c_translator {

// The values of one field of a structure, or of a file's header.
struct FieldValues {
    std::map<std::string, std::string> values; // I, TYPE_CHAMP, CLE_CHAMP...
    bool isArray = false;
    bool isString = false;      // a CHAINE
    bool isStringArray = false; // an array of CHAINE
};

// What fills a section for one type (or, with an empty key, for the
// sections that serve the whole program).
struct Instance {
    std::string section;
    std::string key;
    std::map<std::string, std::string> values; // K, ELEM, EK...
    std::set<std::string> conditions;          // the conditions that hold
    std::vector<FieldValues> fields;
    std::vector<FieldValues> headerFields;
    std::string elementKey;             // target of ELEMENT/ dependencies ("" for a scalar)
    std::string elementSection;
    std::vector<std::string> fieldKeys; // targets of CHAMP/ dependencies (array fields)
};

// Every condition a template line or a dependency may test.
bool isKnownCondition(const std::string& condition);

// Whether a directive repeats a line or a dependency for each field.
bool isFieldRepeat(const std::string& directive);

// Whether the conditions of a dependency or a line hold for the instance (and,
// inside a repetition, for the field).
bool conditionsHold(const std::vector<std::string>& conditions, const Instance& instance,
                    const std::string& where, const FieldValues* field = nullptr);

// Text with every @NAME@ replaced by its value; an unknown NAME throws.
std::string fillPlaceholders(const std::string& text, const std::map<std::string, std::string>& values,
                             const std::string& where);

// The placeholders of a block for one field: the type's, the field's, @I@.
std::map<std::string, std::string> fieldPlaceholders(const std::map<std::string, std::string>& base,
                                                     const FieldValues& field, int number);

// The block filled for the instance; field > 0 asks for the block written
// for that one field (STRUCT2, ENTETE1...). A placeholder or a condition
// that the library does not define throws ToolError naming the line.
std::vector<std::string> expandBlock(const Block& block, const Instance& instance, int field,
                                     const std::string& libraryFile);

} // namespace c_translator
