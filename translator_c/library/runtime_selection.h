// Which blocks of the C library a program needs, and their text in an order
// that C accepts: the base first, then every type (a type after the types
// it is built from), then the routines, each one after those it calls.
// Each block is written once however often the program uses it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "c_library.h"
#include "c_types.h"

namespace c_translator {

class RuntimeSelection {
  public:
    explicit RuntimeSelection(const CLibrary& library) : library_(library) {}

    // Registers a type and, before it, the types it is built from; its C
    // type is then part of the program. Scalars need only their base block.
    void addType(const TypeRef& type);
    // A block of a section that serves the whole program (BASE, ENTIERS...).
    void require(const std::string& section, const std::string& block);
    // A block of the type's own section; field > 0 for the blocks written
    // once per field (STRUCT2, ENTETE1...).
    void require(const TypeRef& type, const std::string& block, int field = 0);

    // The text of every needed block, in order, each followed by an empty
    // line. Throws ToolError when the library lacks a needed section or block.
    std::vector<std::string> emit() const;

  private:
    struct Need {
        std::string section, key, block;
        int field = 0;
        bool operator<(const Need& o) const {
            return std::tie(section, key, block, field) < std::tie(o.section, o.key, o.block, o.field);
        }
    };

    const Section& section(const std::string& name) const;
    void close(std::set<Need>& needs) const;
    void emitBlock(const Need& need, std::vector<std::string>& out) const;

    const CLibrary& library_;
    // A type is named by its section and its key: a file of V3I and the
    // array V3I share a key but not a section.
    using TypeName = std::pair<std::string, std::string>;
    const Instance& instance(const std::string& section, const std::string& key) const;

    std::vector<TypeName> typeOrder_;           // components first
    std::map<TypeName, Instance> instances_;
    std::map<TypeName, std::string> described_; // the W words
    std::set<Need> needs_;
};

// Whether a section is written once per type (LISTE, TABLEAU...).
bool isTypedSection(const std::string& section);

} // namespace c_translator
