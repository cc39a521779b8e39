// The symbol table: every declared name with its type descriptor, the
// temporary list of the names of one declaration, and the storing of a
// declaration once its descriptor is complete.
#include "translator.h"

#include <algorithm>

#include "errors.h"
#include "text.h"

namespace lw {

namespace {

// True when the descriptor's last character is one of chars.
bool LastIsOneOf(const std::string& descriptor, const std::string& chars) {
    return !descriptor.empty() && chars.find(descriptor.back()) != std::string::npos;
}

} // namespace

// identlist -> identifier { "," identifier }
void Translator::ReadIdentList() {
    Accept(Tok::Identifier, Err::IdentListError);
    TempIdentCount = 1;
    TempIdents[1] = PrevTokenText;
    while (TokenCode == Tok::Comma) {
        Accept(Tok::Comma, Err::None);
        Accept(Tok::Identifier, Err::IdentListError);
        if (TempIdentCount + 1 > kMaxTempIdents)
            throw TableOverflow{"Table temporaire des Identificateurs saturée"};
        ++TempIdentCount;
        TempIdents[TempIdentCount] = PrevTokenText;
    }
}

void Translator::AddSymbol(const std::string& name, const std::string& descriptor) {
    if (SymbolCount + 1 > kMaxSymbols) throw TableOverflow{"Table des symboles saturée"};
    ++SymbolCount;
    SymbolTable[SymbolCount] = Symbol{name, descriptor};
}

int Translator::LookupSymbol(const std::string& name) const {
    for (int i = std::min(SymbolCount, kMaxSymbols); i >= 1; --i)
        if (SymbolTable[i].name == name) return i;
    return 0;
}

int Translator::LookupLocal(const std::string& name) const {
    const int first = std::max(FirstLocal, 1);
    for (int i = std::min(SymbolCount, kMaxSymbols); i >= first; --i)
        if (SymbolTable[i].name == name) return i;
    return 0;
}

std::string Translator::DescriptorOf(const std::string& name) const {
    const int index = LookupSymbol(name);
    return index == 0 ? std::string() : SymbolTable[index].descriptor;
}

void Translator::StoreDeclaration() {
    // Completion: a chain that ends with a container gets integer elements.
    const bool scalarEnd = LastIsOneOf(TypeDescriptor, "SCBI");
    const bool module = StartsWith(TypeDescriptor, "X") || StartsWith(TypeDescriptor, "*");
    if (!scalarEnd && !module && TypeDescriptor != "I" && !TypeDescriptor.empty()) {
        if (LastIsOneOf(TypeDescriptor, ")D")) {
            if (LastHeadArm || LastHeadArray) TypeDescriptor += "+I";
        } else {
            TypeDescriptor += "+I";
        }
    }

    // One symbol per name; only the action form X gains its "+".
    std::string stored = TypeDescriptor;
    if (!LastIsOneOf(TypeDescriptor, ")BCDIS") && !StartsWith(TypeDescriptor, "*"))
        stored += "+";
    for (int i = 1; i <= TempIdentCount && i <= kMaxTempIdents; ++i)
        AddSymbol(TempIdents[i], stored);
}

} // namespace lw
