/*
 * Keeps the entries in one vector and finds them by linear scan, with indices from 1 so that 0 can
 * mean absent. Duplicate names are accepted: scanning from the end makes a local hide a global of
 * the same name. globalCount_ marks where the locals begin, so lookupLocal and firstLocal stop or
 * start there and never return a global.
 */
#include "symbol_table.h"

#include "errors.h"

namespace translator {

void SymbolTable::add(const std::string& name, const std::string& descriptor) {
    if (count() + 1 > capacity_) throw TableOverflow{overflowText_};
    entries_.push_back(Symbol{name, descriptor});
}

int SymbolTable::lookup(const std::string& name) const {
    for (int i = count(); i >= 1; --i)
        if (at(i).name == name) return i;
    return 0;
}

int SymbolTable::lookupLocal(const std::string& name) const {
    for (int i = count(); i > static_cast<int>(globalCount_); --i)
        if (at(i).name == name) return i;
    return 0;
}

int SymbolTable::firstLocal(const std::string& name) const {
    for (int i = static_cast<int>(globalCount_) + 1; i <= count(); ++i)
        if (at(i).name == name) return i;
    return 0;
}

std::string SymbolTable::descriptorOf(const std::string& name) const {
    const int index = lookup(name);
    return index == 0 ? std::string() : at(index).descriptor;
}

std::span<const Symbol> SymbolTable::locals() const {
    // The smaller of the two counts keeps the offset within the span, as subspan requires; with no
    // locals the result is empty.
    return std::span<const Symbol>(entries_).subspan(std::min(globalCount_, entries_.size()));
}

void SymbolTable::clear() {
    entries_.clear();
    globalCount_ = 0;
}

} // namespace translator
