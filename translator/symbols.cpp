// The symbol table: every declared name with its type descriptor, the
// temporary list of the names of one declaration, and the storing of a
// declaration once its descriptor is complete.
#include "translator.h"

#include <algorithm>

#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// True when the descriptor's last character is one of chars.
bool lastIsOneOf(const std::string& descriptor, const std::string& chars) {
    return !descriptor.empty() && chars.find(descriptor.back()) != std::string::npos;
}

} // namespace

// identlist -> identifier { "," identifier }
void Translator::readIdentList() {
    accept(Tok::Identifier, Err::IdentListError);
    TempIdentCount = 1;
    TempIdents[1] = PrevTokenText;
    while (TokenCode == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        accept(Tok::Identifier, Err::IdentListError);
        if (TempIdentCount + 1 > kMaxTempIdents)
            throw TableOverflow{"Table temporaire des Identificateurs saturée"};
        ++TempIdentCount;
        TempIdents[TempIdentCount] = PrevTokenText;
    }
}

void Translator::addSymbol(const std::string& name, const std::string& descriptor) {
    if (SymbolCount + 1 > kMaxSymbols) throw TableOverflow{"Table des symboles saturée"};
    ++SymbolCount;
    SymbolTable[SymbolCount] = Symbol{name, descriptor};
}

int Translator::lookupSymbol(const std::string& name) const {
    for (int i = std::min(SymbolCount, kMaxSymbols); i >= 1; --i)
        if (SymbolTable[i].name == name) return i;
    return 0;
}

int Translator::lookupLocal(const std::string& name) const {
    const int first = std::max(FirstLocal, 1);
    for (int i = std::min(SymbolCount, kMaxSymbols); i >= first; --i)
        if (SymbolTable[i].name == name) return i;
    return 0;
}

std::string Translator::descriptorOf(const std::string& name) const {
    const int index = lookupSymbol(name);
    return index == 0 ? std::string() : SymbolTable[index].descriptor;
}

void Translator::storeDeclaration() {
    // Completion: a chain that ends with a container gets integer elements.
    const bool scalarEnd = lastIsOneOf(TypeDescriptor, "SCBI");
    const bool module = startsWith(TypeDescriptor, "X") || startsWith(TypeDescriptor, "*");
    if (!scalarEnd && !module && TypeDescriptor != "I" && !TypeDescriptor.empty()) {
        if (lastIsOneOf(TypeDescriptor, ")D")) {
            if (LastHeadArm || LastHeadArray) TypeDescriptor += "+I";
        } else {
            TypeDescriptor += "+I";
        }
    }

    // One symbol per name; only the action form X gains its "+".
    std::string stored = TypeDescriptor;
    if (!lastIsOneOf(TypeDescriptor, ")BCDIS") && !startsWith(TypeDescriptor, "*"))
        stored += "+";
    for (int i = 1; i <= TempIdentCount && i <= kMaxTempIdents; ++i)
        addSymbol(TempIdents[i], stored);
}

} // namespace translator
