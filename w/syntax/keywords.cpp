/*
 * Supplies the lexical data of W and the small functions that read it. The keyword table is
 * checked for order at compile time, then exported as kKeywords, which LookupKeyword searches by
 * halves. Character classes follow from positions in kClassString and are spread over a 256-entry
 * table, so that classing a character is one array read; OneCharSymbol then gives the token of a
 * class 3 character. Both exported tables are constants computed at compile time, so they are
 * ready before any other static initialiser runs.
 */
#include "w/syntax/keywords.h"

#include <string>

namespace w {

// Sorted by byte value of the keyword.
// The symbols "#", "&", "!" and "^" have no meaning in Pascal and are given
// their Pascal forms here, so that the generated program compiles.
namespace {
// "_" (0x5F) sorts after "Z" (0x5A), so CREERPILE stands before CREER_ARB. Spellings that share a
// token code, such as FINPOUR and FPOUR, are one word to a reader of codes. The number of rows
// must equal kKeywordCount: extra rows do not compile, and missing ones leave empty words at the
// end, which Sorted rejects.
constexpr std::array<Keyword, kKeywordCount> kTable = {{
    {"ACTION", "PROCEDURE", Tok::Action},
    {"ACTIONS", "PROCEDURE", Tok::Action},
    {"AFF_ADR", "AFF_ADR", Tok::TwoArgOp},
    {"AFF_ADRD", "AFF_ADRD", Tok::TwoArgOp},
    {"AFF_ADRG", "AFF_ADRG", Tok::TwoArgOp},
    {"AFF_DEGRE", "AFF_DEGRE", Tok::TwoArgOp},
    {"AFF_ELEMENT", "AFF_ELEMENT", Tok::AffElement},
    {"AFF_ENTETE", "AFF_ENTETE", Tok::ThreeArgOp},
    {"AFF_FD", "AFF_FD", Tok::TwoArgOp},
    {"AFF_FG", "AFF_FG", Tok::TwoArgOp},
    {"AFF_FILS", "AFF_FILS", Tok::ThreeArgOp},
    {"AFF_INFO", "AFF_INFO", Tok::TwoArgOp},
    {"AFF_INFOR", "AFF_INFOR", Tok::ThreeArgOp},
    {"AFF_PERE", "AFF_PERE", Tok::TwoArgOp},
    {"AFF_STRUCT", "AFF_STRUCT", Tok::ThreeArgOp},
    {"AFF_VAL", "AFF_VAL", Tok::TwoArgOp},
    {"ALEACHAINE", "ALEACHAINE", Tok::OneArgFunc},
    {"ALEANOMBRE", "ALEANOMBRE", Tok::OneArgFunc},
    {"ALLOC_BLOC", "ALLOC_BLOC", Tok::FileFunc},
    {"ALLOC_STRUCT", "ALLOC_STRUCT", Tok::OneArgOp},
    {"ALLOC_TAB", "ALLOC_TAB", Tok::OneArgOp},
    {"ALLOUER", "ALLOUER", Tok::OneArgOp},
    {"APPEL", "", Tok::Appel},
    {"ARB", "ARB", Tok::Machine},
    {"ARM", "ARM", Tok::Arm},
    {"BOOLEEN", "BOOLEAN", Tok::TypeWord},
    {"BOOLEENS", "BOOLEAN", Tok::TypeWord},
    {"BUFFER", "BUFFER", Tok::Buffer},
    {"CAR", "CHAR", Tok::TypeWord},
    {"CARACT", "CARACT", Tok::TwoArgFunc},
    {"CARACTERE", "CHAR", Tok::TypeWord},
    {"CARACTERES", "CHAR", Tok::TypeWord},
    {"CHAINE", "STRING", Tok::TypeWord},
    {"CHAINES", "STRING", Tok::TypeWord},
    {"CREERFILE", "CREERFILE", Tok::OneArgOp},
    {"CREERNOEUD", "CREERNOEUD", Tok::OneArgOp},
    {"CREERPILE", "CREERPILE", Tok::OneArgOp},
    {"CREER_ARB", "CREER_ARB", Tok::Creation},
    {"CREER_ARM", "CREER_ARM", Tok::Creation},
    {"CREER_FILE", "CREER_FILE", Tok::Creation},
    {"CREER_LISTE", "CREER_LISTE", Tok::Creation},
    {"CREER_LISTEBI", "CREER_LISTEBI", Tok::Creation},
    {"CREER_PILE", "CREER_PILE", Tok::Creation},
    {"DE", "DE", Tok::De},
    {"DEBUT", "BEGIN", Tok::Debut},
    {"DEFILER", "DEFILER", Tok::TwoArgOp},
    {"DEGRE", "DEGRE", Tok::OneArgFunc},
    {"DEPILER", "DEPILER", Tok::TwoArgOp},
    {"DES", "", Tok::Article},
    {"DYNAMIQUE", "DYNAMIQUE", Tok::Dynamique},
    {"DYNAMIQUES", "DYNAMIQUES", Tok::Dynamique},
    {"ECRIRE", "WRITE", Tok::Ecrire},
    {"ECRIREDIR", "ECRIREDIR", Tok::ThreeArgOp},
    {"ECRIRESEQ", "ECRIRESEQ", Tok::SeqFileOp},
    {"ELEMENT", "ELEMENT", Tok::Element},
    {"EMPILER", "EMPILER", Tok::TwoArgOp},
    {"ENFILER", "ENFILER", Tok::TwoArgOp},
    {"ENTETE", "ENTETE", Tok::TwoArgFunc},
    {"ENTIER", "INTEGER", Tok::TypeWord},
    {"ENTIERS", "INTEGER", Tok::TypeWord},
    {"ET", "AND", Tok::MulOp},
    {"EXP", "EXP", Tok::TwoArgFunc},
    {"FAUX", "FALSE", Tok::BoolConst},
    {"FD", "FD", Tok::OneArgFunc},
    {"FERMER", "FERMER", Tok::OneArgOp},
    {"FG", "FG", Tok::OneArgFunc},
    {"FICHIER", "FICHIER", Tok::Fichier},
    {"FICHIERS", "FICHIERS", Tok::Fichier},
    {"FILE", "FILE", Tok::Machine},
    {"FILES", "FILES", Tok::Machine},
    {"FILEVIDE", "FILEVIDE", Tok::OneArgFunc},
    {"FILS", "FILS", Tok::TreeFunc2},
    {"FIN", "$FIN", Tok::Fin},
    {"FINFICH", "FINFICH", Tok::FileFunc},
    {"FINPOUR", "END", Tok::FinPour},
    {"FINSI", "END", Tok::FinSi},
    {"FINTANTQUE", "END", Tok::FinTantque},
    {"FONCTION", "FUNCTION", Tok::Fonction},
    {"FONCTIONS", "FUNCTION", Tok::Fonction},
    {"FPOUR", "END", Tok::FinPour},
    {"FSI", "END", Tok::FinSi},
    {"FTQ", "END", Tok::FinTantque},
    {"INFO", "INFO", Tok::OneArgFunc},
    {"INFOR", "INFOR", Tok::TreeFunc2},
    {"INIT_STRUCT", "INIT_STRUCT", Tok::Creation},
    {"INIT_TAB", "INIT_TAB", Tok::Creation},
    {"INIT_VECT", "INIT_VECT", Tok::Creation},
    {"LIBERER", "LIBERER", Tok::OneArgOp},
    {"LIBERERNOEUD", "LIBERERNOEUD", Tok::OneArgOp},
    {"LIBER_STRUCT", "LIBER_STRUCT", Tok::OneArgOp},
    {"LIBER_TAB", "LIBER_TAB", Tok::OneArgOp},
    {"LIRE", "READ", Tok::Lire},
    {"LIREDIR", "LIREDIR", Tok::ThreeArgOp},
    {"LIRESEQ", "LIRESEQ", Tok::SeqFileOp},
    {"LISTE", "LISTE", Tok::Machine},
    {"LISTEBI", "LISTEBI", Tok::Machine},
    {"LISTES", "LISTES", Tok::Machine},
    {"LONGCHAINE", "LONGCHAINE", Tok::OneArgFunc},
    {"MAX", "MAX", Tok::TwoArgFunc},
    {"MIN", "MIN", Tok::TwoArgFunc},
    {"MOD", "MOD_W", Tok::TwoArgFunc},
    {"NIL", "NIL", Tok::Nil},
    {"NON", "NOT", Tok::Not},
    {"OU", "OR", Tok::AddOp},
    {"OUVRIR", "OUVRIR", Tok::Ouvrir},
    {"PERE", "PERE", Tok::OneArgFunc},
    {"PILE", "PILE", Tok::Machine},
    {"PILES", "PILES", Tok::Machine},
    {"PILEVIDE", "PILEVIDE", Tok::OneArgFunc},
    {"POINTEUR", "", Tok::Pointeur},
    {"POINTEURS", "", Tok::Pointeur},
    {"POUR", "FOR", Tok::Pour},
    {"PRECEDENT", "PRECEDENT", Tok::OneArgFunc},
    {"RAJOUTER", "RAJOUTER", Tok::SeqFileOp},
    {"SI", "IF", Tok::Si},
    {"SINON", "ELSE", Tok::Sinon},
    {"SOIENT", "VAR", Tok::Soit},
    {"SOIT", "VAR", Tok::Soit},
    {"STRUCT", "STRUCT", Tok::TwoArgFunc},
    {"STRUCTURE", "", Tok::Structure},
    {"STRUCTURES", "", Tok::Structure},
    {"SUIVANT", "SUIVANT", Tok::OneArgFunc},
    {"TABLEAU", "TABLEAU", Tok::Array},
    {"TABLEAUX", "TABLEAUX", Tok::Array},
    {"TANTQUE", "WHILE", Tok::Tantque},
    {"TQ", "WHILE", Tok::Tantque},
    {"UN", "", Tok::Article},
    {"UNE", "", Tok::Article},
    {"VALEUR", "VALEUR", Tok::OneArgFunc},
    {"VECTEUR", "VECTEUR", Tok::Array},
    {"VECTEURS", "VECTEURS", Tok::Array},
    {"VERS", "", Tok::Vers},
    {"VRAI", "TRUE", Tok::BoolConst},
}};

// The comparison is strict, so a word entered twice fails as well as one out of place. Without
// this check LookupKeyword would quietly miss some keywords.
constexpr bool Sorted() {
    for (size_t i = 1; i < kTable.size(); ++i)
        if (!(kTable[i - 1].word < kTable[i].word)) return false;
    return true;
}
static_assert(Sorted(), "the keyword table must stay sorted for the binary search");
} // namespace

// LookupKeyword returns pointers into this array and the lexer stores them in tokens; they stay
// valid for the whole run.
const std::array<Keyword, kKeywordCount> kKeywords = kTable;

namespace {

// The class of a character by the class string (lower-case letters read as
// upper case).
constexpr int ClassOf(unsigned char c) {
    const char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    const size_t at = kClassString.find(u);
    // Blank, "$", "}" and the bytes from 0x80 up are not in the string and end here. The lexer
    // counts on this for "$", which it handles with the characters of class 10.
    if (c == '\0' || at == std::string_view::npos) return kOtherClass;
    // Letters take positions 0 to 25, "_" 26 and the digits 27 to 36. These bounds are tied to the
    // order of kClassString and must change with it.
    if (at <= 26) return kLetterClass; // letters and "_"
    if (at < 37) return kDigitClass;
    switch (u) {
    case '/':
    case '{': return kSlashOrBraceClass;
    case '<': return kLessClass;
    case '>': return kGreaterClass;
    case ':': return kColonClass;
    case '\'': return kQuoteClass;
    case '^': return kCaretClass;
    // A character added to kClassString without a case above becomes class 3, and then needs a
    // case in OneCharSymbol too.
    default: return kSymbolClass;
    }
}

// The class of every byte, built once from the class string.
constexpr std::array<unsigned char, 256> MakeClassTable() {
    std::array<unsigned char, 256> table{};
    // The counter is wider than a byte because it has to reach 256 to end the loop.
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = static_cast<unsigned char>(ClassOf(static_cast<unsigned char>(c)));
    return table;
}

} // namespace

const std::array<unsigned char, 256> kCharClasses = MakeClassTable();

// "!" and "&" get the same token codes and Pascal words as the keywords OU and ET, so both
// spellings parse alike. "^" is absent because it may begin "^=" and has a class of its own.
SymbolToken OneCharSymbol(char c) {
    switch (c) {
    case '*': return {Tok::MulOp, "*"};
    case '!': return {Tok::AddOp, "OR"};
    case '&': return {Tok::MulOp, "AND"};
    case '+': return {Tok::AddOp, "+"};
    case '-': return {Tok::AddOp, "-"};
    case '=': return {Tok::Comparison, "="};
    case '(': return {Tok::LParen, "("};
    case ')': return {Tok::RParen, ")"};
    case '[': return {Tok::LBracket, "["};
    case ']': return {Tok::RBracket, "]"};
    case ',': return {Tok::Comma, ","};
    case ';': return {Tok::Semicolon, ";"};
    case '.': return {Tok::Dot, "."};
    case '#': return {Tok::Comparison, "<>"};
    // Each class 3 character has a case, so callers should test the class first: the lexer would
    // take the End returned here for the end of the source.
    default: return {Tok::End, ""};
    }
}

// Binary search of the sorted table, comparing by byte value.
const Keyword* LookupKeyword(std::string_view word) {
    // The bounds are signed because high becomes -1 for a word that sorts before ACTION. With 133
    // entries at most eight comparisons are made. An empty word, or one in lower case, is simply
    // not found.
    int low = 0, high = kKeywordCount - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const Keyword& entry = kKeywords[static_cast<size_t>(middle)];
        const int order = word.compare(entry.word);
        if (order == 0) return &entry;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return nullptr;
}

std::string NormaliseIdentifier(std::string_view word) {
    std::string name(word);
    for (size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        // Only ASCII letters change, whatever the locale: mon_NOM2 gives Mon_nom2, and _AB gives
        // _ab, as the first place is taken by "_". The length is left alone; pascalText does the
        // cutting.
        if (i == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

} // namespace w
