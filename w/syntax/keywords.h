// The fixed tables of W's lexical rules: the 58-character class string, the
// codes of the one-character symbols, and the 133 keywords with their token
// codes and Pascal forms. The front-end's lexer, the Translator's scanner and
// the Editor's highlighter all read them from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "w/syntax/tokens.h"

namespace w {

struct Keyword {
    std::string_view word;   // W keyword, upper case
    std::string_view pascal; // its Pascal form ("" for words that vanish)
    Tok code;
};

inline constexpr int kKeywordCount = 133;
extern const std::array<Keyword, kKeywordCount> kKeywords;

// The characters that have a class of their own, in class-string order.
inline constexpr std::string_view kClassString =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789*!&+-=()[],;.<>:'/{#^";

// The class (1 to 10) of a character: 1 digit, 2 letter or "_", 3 one-character
// symbol, 4 "/" or "{", 5 "<", 6 ">", 7 ":", 8 quote, 9 "^", 10 anything else.
// kCharClasses holds it for every byte, built from kClassString.
enum CharClassCode : int {
    kDigitClass = 1,
    kLetterClass = 2,
    kSymbolClass = 3,
    kSlashOrBraceClass = 4,
    kLessClass = 5,
    kGreaterClass = 6,
    kColonClass = 7,
    kQuoteClass = 8,
    kCaretClass = 9,
    kOtherClass = 10,
};
extern const std::array<unsigned char, 256> kCharClasses;
inline int CharClass(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }

// Token code and Pascal text of a one-character symbol of class 3.
struct SymbolToken {
    Tok code;
    std::string_view pascal;
};
SymbolToken OneCharSymbol(char c);

// The keyword word (binary search of the sorted table); nullptr when word is
// not a keyword. word must already be in upper case.
const Keyword* LookupKeyword(std::string_view word);

// An identifier as the Translator spells it: upper-case first letter, the
// other letters in lower case (maVar and MAVAR both give Mavar).
std::string NormaliseIdentifier(std::string_view word);

} // namespace w
