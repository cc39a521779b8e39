// W names that mean something in the generated Pascal program, and the form
// they take there.
//
// W knows nothing of Pascal: a student may call a variable Type, Begin,
// Length or Result, or give it the name of a type or routine the Translator
// generates (Pointeur_li, T_t, _Izw1). Such a name is written in the Pascal
// program with the suffix kRenamedSuffix, in every place a name is written,
// because the scanner hands it over in that form. The renamed form is longer
// than any W identifier may be (19 characters), so that no W name can take
// it, and its suffix is in lower case letters that no generated name uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace translator {

inline constexpr std::string_view kRenamedSuffix = "_renomme_en_pascal";

// True when the identifier (in any letter case) must be renamed.
bool needsPascalRenaming(std::string_view identifier);

// The Pascal spelling of a W identifier: the identifier itself, or the
// identifier followed by kRenamedSuffix.
std::string pascalIdentifier(std::string identifier);

// The W spelling of a name written in the Pascal program (for messages).
std::string wSpelling(const std::string& pascalName);

// The words renamed whatever their context, in upper case: the reserved
// words of fpc -Mobjfpc, the directives that end a variable declaration,
// the predefined names the generated program relies on, and the global
// names of the implementation library.
const std::vector<std::string_view>& renamedWords();

// The stems of the names the Translator generates from a type key
// (Pointeur_LI, ALLOUER_LI, STRUCT2_TIS...), in upper case.
const std::vector<std::string_view>& generatedNameStems();

} // namespace translator
