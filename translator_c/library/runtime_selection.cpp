/*
 * Collects the types and routines a program uses, then writes the library blocks that serve them.
 * addType and require record needs, each made of a section, a type key (empty for a shared
 * section), a block and a field number. emit works on a copy of that set, extends it through the
 * blocks' dependencies, and writes the base, then the types, then the routines. Everything must
 * therefore be recorded before emit is called, and most library errors appear only then.
 */
#include "runtime_selection.h"

#include <algorithm>
#include <array>

namespace c_translator {
namespace {

// This list decides which sections need a type key: close refuses direct dependencies on them, and
// emit leaves them out of its passes over shared sections.
constexpr std::array kTypedSections = {
    "TABLEAU", "STRUCTURE", "LISTE", "LISTEBI", "FILE", "PILE", "ARB", "ARM", "FICHIER",
};

constexpr const char* kTypeBlock = "TYPE";
constexpr const char* kBaseSection = "BASE";

} // namespace

bool isTypedSection(const std::string& section) {
    return std::find(kTypedSections.begin(), kTypedSections.end(), section) != kTypedSections.end();
}

void RuntimeSelection::addType(const TypeRef& type) {
    // Asked before the scalar return below, so that a plain string still brings in its base block.
    if (type->kind == TypeKind::String) require(kBaseSection, "CHAINE");
    if (isScalar(*type)) return;
    const std::string key = typeKey(*type);
    const TypeName name{sectionOf(*type), key};
    // A type met again stops here, so shared parts are recorded once and typeOrder_ holds no
    // duplicates.
    if (instances_.count(name)) return;
    for (const TypeRef& part : components(*type)) addType(part);
    if (type->element) addType(type->element);
    for (const TypeRef& f : type->fields) addType(f);
    instances_.emplace(name, instanceFor(*type));
    described_.emplace(name, describe(*type));
    // Appended after the recursive calls, so parts precede what they build: for the key LV5I, V5I
    // is listed first and LV5I second.
    typeOrder_.push_back(name);
    needs_.insert({sectionOf(*type), key, kTypeBlock, 0});
}

void RuntimeSelection::require(const std::string& section, const std::string& block) {
    // The names are not checked here; an unknown section or block throws when emit resolves the
    // needs.
    needs_.insert({section, "", block, 0});
}

void RuntimeSelection::require(const TypeRef& type, const std::string& block, int field) {
    // Registering the type first guarantees that instance() finds it later. The type must have a
    // section, so a scalar does not belong here.
    addType(type);
    needs_.insert({sectionOf(*type), typeKey(*type), block, field});
}

const Instance& RuntimeSelection::instance(const std::string& section, const std::string& key) const {
    // at() throws std::out_of_range for a pair that addType has not recorded.
    return instances_.at({section, key});
}

const Section& RuntimeSelection::section(const std::string& name) const {
    const Section* s = library_.find(name);
    if (!s) throw ToolError("Bibliothèque C incomplète (" + library_.fileName() + ") : la section " +
                            name + " manque");
    return *s;
}

// Adds, until nothing changes, the blocks that the needed blocks depend on.
void RuntimeSelection::close(std::set<Need>& needs) const {
    std::vector<Need> pending(needs.begin(), needs.end());
    // Only a need that is new to the set is queued, so each is processed once and blocks that
    // depend on each other do not loop forever.
    auto add = [&](const Need& n) {
        if (needs.insert(n).second) pending.push_back(n);
    };
    while (!pending.empty()) {
        const Need need = pending.back();
        pending.pop_back();
        const Section& s = section(need.section);
        const Block* block = s.find(need.block);
        if (!block)
            throw ToolError("Bibliothèque C incomplète (" + library_.fileName() + ") : le bloc " +
                            need.block + " manque dans la section " + need.section);
        // Stands in for shared sections: it has no values, conditions or fields, so a placeholder
        // in one of their dependencies throws.
        static const Instance kNoType;
        const bool typed = !need.key.empty();
        const Instance& instance = typed ? this->instance(need.section, need.key) : kNoType;
        const std::string where = library_.fileName() + ", bloc " + block->name + " de la ligne " +
                                  std::to_string(block->line);
        for (const Dependency& d : block->dependencies) {
            std::vector<std::string> conditions;
            std::string repeat;
            // The repetition is set apart because conditionsHold would reject it as an unknown
            // condition.
            for (const std::string& c : d.conditions) {
                if (isFieldRepeat(c)) repeat = c;
                else conditions.push_back(c);
            }
            // One dependency, its names filled with the type's (or a field's) values.
            auto depend = [&](const std::map<std::string, std::string>& values) {
                // Both names are filled before they are compared, so a placeholder may supply the
                // section as well as the block.
                const std::string section = fillPlaceholders(d.section, values, where);
                const std::string name = fillPlaceholders(d.block, values, where);
                if (section.empty()) {
                    // A dependency without a section stays in the same section and for the same
                    // type key.
                    add({need.section, need.key, name, 0});
                } else if (section == "ELEMENT" || section == "CHAMP") {
                    if (!typed)
                        throw ToolError("Bibliothèque C mal formée (" + where + ") : " + section +
                                        "/ dans une section qui ne dépend d'aucun type");
                    // A scalar element has an empty key and no routines of its own, so the
                    // dependency is simply dropped.
                    if (section == "ELEMENT" && !instance.elementKey.empty())
                        add({instance.elementSection, instance.elementKey, name, 0});
                    // Array fields sharing a type give the same need several times; the set keeps
                    // one.
                    if (section == "CHAMP")
                        for (const std::string& key : instance.fieldKeys) add({"TABLEAU", key, name, 0});
                } else {
                    // Naming a typed section directly would leave the type key unknown; ELEMENT/
                    // and CHAMP/ take it from the instance.
                    if (isTypedSection(section))
                        throw ToolError("Bibliothèque C mal formée (" + where + ") : " + section +
                                        " est une section par type ; écrire ELEMENT/ ou CHAMP/");
                    add({section, "", name, 0});
                }
            };
            if (repeat.empty()) {
                if (conditionsHold(conditions, instance, where)) depend(instance.values);
                continue;
            }
            const bool header = repeat == "chaque champ d'entete";
            const auto& fields = header ? instance.headerFields : instance.fields;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (repeat == "chaque champ tableau" && !fields[i].isArray) continue;
                if (repeat == "chaque champ scalaire" && fields[i].isArray) continue;
                // As in expandBlock, the field's number is its position in the full list, skipped
                // fields included.
                if (conditionsHold(conditions, instance, where, &fields[i]))
                    depend(fieldPlaceholders(instance.values, fields[i], static_cast<int>(i + 1)));
            }
        }
    }
}

void RuntimeSelection::emitBlock(const Need& need, std::vector<std::string>& out) const {
    // The result of find is used untested because close has already looked up this block and
    // thrown if it was missing. Call this only with needs that went through close.
    const Block* block = section(need.section).find(need.block);
    static const Instance kNoType;
    const Instance& instance = need.key.empty() ? kNoType : this->instance(need.section, need.key);
    for (std::string& line : expandBlock(*block, instance, need.field, library_.fileName()))
        out.push_back(std::move(line));
    out.emplace_back();
}

std::vector<std::string> RuntimeSelection::emit() const {
    // Closing a copy leaves the recorded needs unchanged, so more can be added and emit called
    // again.
    std::set<Need> needs = needs_;
    close(needs);
    std::vector<std::string> out;
    auto blocksOf = [&](const std::string& sectionName, const std::string& key, bool types) {
        const Section& s = section(sectionName);
        std::vector<Need> chosen;
        for (const Need& n : needs)
            if (n.section == sectionName && n.key == key && (n.block == kTypeBlock) == types)
                chosen.push_back(n);
        // Restores the order of the library file, which the set does not follow; C needs
        // declarations before their uses. Needs for the same block are ordered by field, so field
        // 1 comes before field 2.
        std::sort(chosen.begin(), chosen.end(), [&](const Need& a, const Need& b) {
            const int ia = s.indexOf(a.block), ib = s.indexOf(b.block);
            return ia != ib ? ia < ib : a.field < b.field;
        });
        return chosen;
    };
    // 1. The base: headers, strings, the run-time error.
    for (const Need& n : blocksOf(kBaseSection, "", false)) emitBlock(n, out);
    // 2. The types: those shared by the whole program, then each type.
    for (const Section& s : library_.sections())
        if (!isTypedSection(s.name) && s.name != kBaseSection)
            for (const Need& n : blocksOf(s.name, "", true)) emitBlock(n, out);
    // typeOrder_ puts parts first, as C requires a complete type before it can be held by value.
    for (const TypeName& name : typeOrder_) {
        out.push_back("/* Implémentation : " + described_.at(name) + " */");
        for (const Need& n : blocksOf(name.first, name.second, true)) emitBlock(n, out);
    }
    // 3. The routines, in the same order.
    for (const Section& s : library_.sections())
        if (!isTypedSection(s.name) && s.name != kBaseSection)
            for (const Need& n : blocksOf(s.name, "", false)) emitBlock(n, out);
    // All types are already written, so a routine may mention any of them, and the shared routines
    // come before the typed ones. An element's routines also precede those of its container.
    for (const TypeName& name : typeOrder_) {
        const std::vector<Need> routines = blocksOf(name.first, name.second, false);
        // Avoids a heading with nothing under it when a type is declared but none of its
        // operations are needed.
        if (routines.empty()) continue;
        out.push_back("/* Opérations : " + described_.at(name) + " */");
        for (const Need& n : routines) emitBlock(n, out);
    }
    return out;
}

} // namespace c_translator
