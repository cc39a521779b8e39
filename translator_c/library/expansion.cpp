/*
 * Turns the template lines of a library block into C text for one type. expandBlock splits each
 * line into leading bracketed directives and text, drops lines whose conditions fail, walks the
 * instance's fields where a line repeats, and fills the placeholders last. The condition and
 * placeholder helpers are shared with the dependency resolution of RuntimeSelection, so lines and
 * dependencies obey the same rules. Nothing is kept between calls, and a malformed template raises
 * ToolError with its place in the library.
 */
#include "expansion.h"

#include <array>
#include <cctype>

namespace c_translator {
namespace {

// The conditions that hold (or not) for a type...
constexpr std::array kConditions = {
    "copie",           "dynamique",       "bloc structure",     "entete",
    "ordre direct",    "ordre chaine",    "ordre champ direct", "ordre champ chaine",
    "element scalaire", "champs tableaux", "chaines", "bloc chaine", "bloc tableau de chaines",
    "chaines en tableau", "entete chaines",
};
// ...and those that hold for one field, inside a [chaque champ] repetition.
constexpr const char* kArrayField = "champ tableau";
constexpr const char* kScalarField = "champ scalaire";
constexpr const char* kStringField = "champ chaine";
constexpr const char* kStringArrayField = "champ tableau de chaines";

// ArrayFields and ScalarFields filter the same list that AllFields walks; HeaderFields switches to
// the header's list.
enum class Repeat { None, AllFields, ArrayFields, ScalarFields, HeaderFields };

struct Directives {
    std::vector<std::string> conditions;
    Repeat repeat = Repeat::None;
    std::string text; // the template, without its directives
};

[[noreturn]] void malformed(const std::string& file, const Block& block, const std::string& reason) {
    throw ToolError("Bibliothèque C mal formée (" + file + ", bloc " + block.name + " de la ligne " +
                    std::to_string(block.line) + ") : " + reason);
}

// line -> {"[" directive "]"} template
Directives splitDirectives(const std::string& line, const std::string& file, const Block& block) {
    // Only brackets at the start of the line are directives: "[copie]int t[5];" gives the
    // condition "copie" and the text "int t[5];".
    Directives d;
    size_t at = 0;
    while (at < line.size() && line[at] == '[') {
        const size_t close = line.find(']', at);
        if (close == std::string::npos) malformed(file, block, "crochet non fermé : " + line);
        const std::string directive = line.substr(at + 1, close - at - 1);
        // A later repetition replaces an earlier one on the same line. Whatever is not a
        // repetition is stored as a condition, "!" included, and its name is checked only in
        // conditionsHold.
        if (directive == "chaque champ") d.repeat = Repeat::AllFields;
        else if (directive == "chaque champ tableau") d.repeat = Repeat::ArrayFields;
        else if (directive == "chaque champ scalaire") d.repeat = Repeat::ScalarFields;
        else if (directive == "chaque champ d'entete") d.repeat = Repeat::HeaderFields;
        else d.conditions.push_back(directive);
        at = close + 1;
    }
    d.text = line.substr(at);
    return d;
}

bool isPlaceholderChar(char c) {
    // The cast matters because isupper is undefined for negative values, which the bytes of
    // accented letters can give where char is signed.
    return std::isupper(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

// Replaces every @NAME@ (NAME in capitals and "_") by its value; any other
// "@" is copied as it is.
std::string fillPlaceholders(const std::string& text, const std::map<std::string, std::string>& values,
                             const std::string& where) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '@') {
            size_t end = at + 1;
            while (end < text.size() && isPlaceholderChar(text[end])) ++end;
            // At least one character is needed between the two signs: "@K@" is a placeholder, "@@"
            // and "@K1@" are plain text.
            if (end > at + 1 && end < text.size() && text[end] == '@') {
                const std::string name = text.substr(at + 1, end - at - 1);
                const auto it = values.find(name);
                if (it == values.end())
                    throw ToolError("Bibliothèque C mal formée (" + where + ") : @" + name +
                                    "@ n'a pas de valeur pour ce type");
                // The value is appended without being scanned again, so an "@" inside it stays as
                // it is.
                out += it->second;
                at = end + 1;
                continue;
            }
        }
        // Moves on by a single character, so a rejected "@" does not hide a placeholder further
        // on: in "@x@K@", "@x" is copied and "@K@" is filled.
        out += text[at++];
    }
    return out;
}

namespace {

std::string where(const std::string& file, const Block& block) {
    return file + ", bloc " + block.name + " de la ligne " + std::to_string(block.line);
}

std::string fill(const std::string& text, const std::map<std::string, std::string>& values,
                 const std::string& file, const Block& block) {
    return fillPlaceholders(text, values, where(file, block));
}

} // namespace

std::map<std::string, std::string> fieldPlaceholders(const std::map<std::string, std::string>& base,
                                                     const FieldValues& field, int number) {
    std::map<std::string, std::string> values = base;
    for (const auto& [name, value] : field.values) values[name] = value;
    values["I"] = std::to_string(number);
    return values;
}

bool isKnownCondition(const std::string& condition) {
    // Strips one "!" only, so "!copie" is known while "!!copie" is not; an empty condition matches
    // nothing.
    const std::string bare = !condition.empty() && condition[0] == '!' ? condition.substr(1) : condition;
    for (const char* known : kConditions)
        if (bare == known) return true;
    return bare == kArrayField || bare == kScalarField || bare == kStringField || bare == kStringArrayField;
}

bool isFieldRepeat(const std::string& directive) {
    // These spellings must stay in step with splitDirectives: one added here alone would be taken
    // there for a condition and rejected as unknown.
    return directive == "chaque champ" || directive == "chaque champ tableau" ||
           directive == "chaque champ scalaire" || directive == "chaque champ d'entete";
}

bool conditionsHold(const std::vector<std::string>& conditions, const Instance& instance,
                    const std::string& where, const FieldValues* field) {
    // The conditions are joined by "and", and the first one that fails ends the test. An empty
    // list holds.
    for (const std::string& c : conditions) {
        if (!isKnownCondition(c))
            throw ToolError("Bibliothèque C mal formée (" + where + ") : condition inconnue [" + c + "]");
        // Reading c[0] relies on the check above, which has already thrown for an empty condition.
        const bool negated = c[0] == '!';
        const std::string bare = negated ? c.substr(1) : c;
        bool holds;
        if (bare == kArrayField || bare == kScalarField || bare == kStringField || bare == kStringArrayField) {
            // Conditions on a field have no meaning without one. expandBlock passes a field only
            // for repeated lines, so they throw on an ordinary line even in a block written for
            // one field.
            if (!field)
                throw ToolError("Bibliothèque C mal formée (" + where + ") : [" + c +
                                "] hors d'une répétition [chaque champ]");
            // "champ scalaire" only means "not an array", so a string field satisfies it as well
            // as "champ chaine".
            if (bare == kStringField) holds = field->isString;
            else if (bare == kStringArrayField) holds = field->isStringArray;
            else holds = field->isArray == (bare == kArrayField);
        } else {
            holds = instance.conditions.count(bare) > 0;
        }
        // With "copie" absent, holds is false: "copie" gives false == false and fails, "!copie"
        // gives false == true and passes.
        if (holds == negated) return false;
    }
    return true;
}

std::vector<std::string> expandBlock(const Block& block, const Instance& instance, int field,
                                     const std::string& libraryFile) {
    std::map<std::string, std::string> values = instance.values;
    // Fields are numbered from 1, and 0 stands for a block written once for the type. Both lists
    // are consulted; where both have an entry at this position, the header's values win.
    if (field > 0) {
        const size_t i = static_cast<size_t>(field - 1);
        if (i < instance.fields.size()) values = fieldPlaceholders(values, instance.fields[i], field);
        if (i < instance.headerFields.size())
            values = fieldPlaceholders(values, instance.headerFields[i], field);
        values["I"] = std::to_string(field);
    }
    const std::string place = where(libraryFile, block);
    std::vector<Directives> lines;
    // Splitting everything first allows looking ahead for groups, and makes an unclosed bracket
    // throw even on a line that would be left out.
    for (const std::string& line : block.lines) lines.push_back(splitDirectives(line, libraryFile, block));
    std::vector<std::string> out;
    for (size_t at = 0; at < lines.size();) {
        const Directives& d = lines[at];
        if (d.repeat == Repeat::None) {
            if (conditionsHold(d.conditions, instance, place))
                out.push_back(fill(d.text, values, libraryFile, block));
            ++at;
            continue;
        }
        // The lines that follow with the same repetition are repeated together.
        size_t end = at + 1;
        while (end < lines.size() && lines[end].repeat == d.repeat) ++end;
        const auto& list = d.repeat == Repeat::HeaderFields ? instance.headerFields : instance.fields;
        // Fields form the outer loop and lines the inner one: lines A and B over two fields come
        // out as A1 B1 A2 B2, which keeps a multi-line statement whole for each field.
        for (size_t i = 0; i < list.size(); ++i) {
            if (d.repeat == Repeat::ArrayFields && !list[i].isArray) continue;
            if (d.repeat == Repeat::ScalarFields && list[i].isArray) continue;
            // The number is the position in the full list, not among the fields kept: if only the
            // second field is an array, "chaque champ tableau" gives it @I@ = 2.
            const auto fieldValues = fieldPlaceholders(values, list[i], static_cast<int>(i + 1));
            for (size_t k = at; k < end; ++k)
                if (conditionsHold(lines[k].conditions, instance, place, &list[i]))
                    out.push_back(fill(lines[k].text, fieldValues, libraryFile, block));
        }
        at = end;
    }
    return out;
}

} // namespace c_translator
