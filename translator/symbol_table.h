// A table of declared names and their type descriptors, searched newest
// entry first, with a bounded number of entries. The symbol table of a run
// keeps the main program's names (the globals) below the names of the unit
// being translated (the locals); the function table records the functions
// declared in the main program.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace translator {

struct Symbol {
    std::string name;       // as the scanner spells identifiers (Mavariable)
    std::string descriptor; // the type descriptor (I, L+I, V(10)+C, X(I), /I...)
};

class SymbolTable {
public:
    // Past capacity entries, add ends the run with a TableOverflow that says
    // overflowText.
    SymbolTable(int capacity, std::string overflowText)
        : capacity_(capacity), overflowText_(std::move(overflowText)) {}

    void add(const std::string& name, const std::string& descriptor);
    // Index (1-based) of the newest entry named name, 0 when none.
    int lookup(const std::string& name) const;
    // Index of the newest local entry named name, 0 when none.
    int lookupLocal(const std::string& name) const;
    // Index of the oldest local entry named name, 0 when none.
    int firstLocal(const std::string& name) const;
    // Descriptor of the newest entry named name; "" when there is none.
    std::string descriptorOf(const std::string& name) const;
    const Symbol& at(int index) const { return entries_.at(static_cast<size_t>(index - 1)); }
    int count() const { return static_cast<int>(entries_.size()); }
    // The entries of the unit being translated, oldest first.
    std::span<const Symbol> locals() const;

    // No entries at all.
    void clear();
    // The entries so far stay as globals; the next ones are locals.
    void keepAsGlobals() { globalCount_ = entries_.size(); }
    // Back to the globals alone, for the next unit.
    void dropLocals() { entries_.resize(globalCount_); }

private:
    int capacity_;
    std::string overflowText_;
    std::vector<Symbol> entries_;
    size_t globalCount_ = 0;
};

} // namespace translator
