// The C names of the library's routines, as the generated statements call
// them. A routine of a typed section is named after its block and the type's
// key (VALEUR_LI, STRUCT2_TIS); the others have fixed names, listed here once.
#pragma once

#include <string>

namespace c_translator {

// "ELEMENT", "V5I" -> "ELEMENT_V5I"; "STRUCT", "TIS", 2 -> "STRUCT2_TIS".
std::string routineName(const std::string& block, const std::string& key, int field = 0);

// Whether a block of a typed section is written once per field.
bool isPerFieldBlock(const std::string& section, const std::string& block);

// The fixed name of a routine of a shared section ("ENTIERS", "SOMME" ->
// "w_somme"); empty for a block that defines no routine of that name.
std::string sharedRoutineName(const std::string& section, const std::string& block);

} // namespace c_translator
