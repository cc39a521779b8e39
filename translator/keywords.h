// The fixed tables of the scanner: the 58-character class string, the codes
// of the one-character symbols, and the 133 keywords of W with their token
// codes and Pascal forms. Every other file reads them from here.
#pragma once

#include <array>
#include <string_view>

namespace lw {

// Names of the token codes the parsers test.
enum TokenCode : int {
    kIdentifier = 1,
    kTypeWord = 2,
    kNot = 3,
    kMultiplying = 4,
    kAdding = 5,
    kComparison = 6,
    kOpen = 7,
    kClose = 8,
    kComma = 9,
    kColon = 10,
    kSemicolon = 11,
    kBoolean = 14,
    kNil = 18,
    kNumber = 22,
    kSoit = 23,
    kString = 25,
    kOneArgument = 27,
    kAction = 28,
    kFonction = 29,
    kTwoArgumentTree = 32,
    kElement = 33,
    kHeaderWord = 34,
    kTwoArgument = 34,
    kArm = 35,
    kArray = 36,
    kOpenBracket = 37,
    kCloseBracket = 38,
    kArticle = 40,
    kDebut = 41,
    kFin = 42,
    kDe = 43,
    kMachine = 44,
    kVers = 45,
    kPointer = 46,
    kStructure = 49,
    kDynamic = 52,
    kFichier = 54,
    kBuffer = 55,
    kFileFunction = 57,
};

struct Keyword {
    std::string_view word;   // W keyword, upper case
    std::string_view pascal; // its Pascal form ("" for words that vanish)
    int code;                // token code
};

inline constexpr int kKeywordCount = 133;
extern const std::array<Keyword, kKeywordCount> kKeywords;

// The characters that have a class of their own, in class-string order.
inline constexpr std::string_view kClassString =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789*!&+-=()[],;.<>:'/{#^";

// The class (1 to 10) of a character: 1 digit, 2 letter or "_", 3 one-character
// symbol, 4 "/" or "{", 5 "<", 6 ">", 7 ":", 8 quote, 9 "^", 10 anything else.
// kCharClasses holds it for every byte, built from kClassString.
extern const std::array<unsigned char, 256> kCharClasses;
inline int CharClass(char c) { return kCharClasses[static_cast<unsigned char>(c)]; }

// Token code and Pascal text of a one-character symbol of class 3.
struct SymbolToken {
    int code;
    std::string_view pascal;
};
SymbolToken OneCharSymbol(char c);

// The keyword word (searched among those of its first letter and length);
// nullptr when word is not a keyword. word must already be in upper case.
const Keyword* LookupKeyword(std::string_view word);

} // namespace lw
