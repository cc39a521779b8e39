// The names of one declaration, and the storing of the declaration in the
// symbol table once its descriptor is complete.
#include "translator.h"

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
    unit_.tempIdentCount = 1;
    unit_.tempIdents[1] = scanner_.previousText();
    while (scanner_.token() == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        accept(Tok::Identifier, Err::IdentListError);
        if (unit_.tempIdentCount + 1 > kMaxTempIdents)
            throw TableOverflow{"Table temporaire des Identificateurs saturée"};
        ++unit_.tempIdentCount;
        unit_.tempIdents[unit_.tempIdentCount] = scanner_.previousText();
    }
}

void Translator::storeDeclaration() {
    // Completion: a chain that ends with a container gets integer elements.
    const bool scalarEnd = lastIsOneOf(unit_.typeDescriptor, "SCBI");
    const bool module = startsWith(unit_.typeDescriptor, "X") || startsWith(unit_.typeDescriptor, "*");
    if (!scalarEnd && !module && unit_.typeDescriptor != "I" && !unit_.typeDescriptor.empty()) {
        if (lastIsOneOf(unit_.typeDescriptor, ")D")) {
            if (unit_.lastHeadArm || unit_.lastHeadArray) unit_.typeDescriptor += "+I";
        } else {
            unit_.typeDescriptor += "+I";
        }
    }

    // One symbol per name; only the action form X gains its "+".
    std::string stored = unit_.typeDescriptor;
    if (!lastIsOneOf(unit_.typeDescriptor, ")BCDIS") && !startsWith(unit_.typeDescriptor, "*"))
        stored += "+";
    for (int i = 1; i <= unit_.tempIdentCount && i <= kMaxTempIdents; ++i)
        symbols_.add(unit_.tempIdents[i], stored);
}

} // namespace translator
