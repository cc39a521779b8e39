/*
 * Supplies the lexical tables for scanning the source language: what a word, a single symbol or a
 * byte stands for, and how it is spelled in Pascal. Words go through a binary search of a table
 * whose order is checked during compilation. Symbols go through a switch that yields the same kind
 * of code and Pascal text, and bytes through a 256-entry class table derived from kClassString.
 * Nothing here changes after initialisation, so lookups share no mutable state and can come in any
 * order.
 */
#include "keywords.h"


namespace lw {

// Sorted by byte value of the keyword.
// The symbols "#", "&", "!" and "^" have no meaning in Pascal and are given
// their Pascal forms here, so that the generated program compiles.
namespace {
// Each entry holds the source word, its Pascal text and its token code. Synonyms repeat the code,
// as TANTQUE and TQ do with 15, and an empty text means the word leaves nothing in the Pascal
// line. Byte order puts "_" after the capital letters, so CREERPILE comes before CREER_ARB. A new
// word needs its exact place and a matching kKeywordCount.
constexpr std::array<Keyword, kKeywordCount> kTable = {{
    {"ACTION", "PROCEDURE", 28},
    {"ACTIONS", "PROCEDURE", 28},
    {"AFF_ADR", "AFF_ADR", 50},
    {"AFF_ADRD", "AFF_ADRD", 50},
    {"AFF_ADRG", "AFF_ADRG", 50},
    {"AFF_DEGRE", "AFF_DEGRE", 50},
    {"AFF_ELEMENT", "AFF_ELEMENT", 31},
    {"AFF_ENTETE", "AFF_ENTETE", 30},
    {"AFF_FD", "AFF_FD", 50},
    {"AFF_FG", "AFF_FG", 50},
    {"AFF_FILS", "AFF_FILS", 30},
    {"AFF_INFO", "AFF_INFO", 50},
    {"AFF_INFOR", "AFF_INFOR", 30},
    {"AFF_PERE", "AFF_PERE", 50},
    {"AFF_STRUCT", "AFF_STRUCT", 30},
    {"AFF_VAL", "AFF_VAL", 50},
    {"ALEACHAINE", "ALEACHAINE", 27},
    {"ALEANOMBRE", "ALEANOMBRE", 27},
    {"ALLOC_BLOC", "ALLOC_BLOC", 57},
    {"ALLOC_STRUCT", "ALLOC_STRUCT", 26},
    {"ALLOC_TAB", "ALLOC_TAB", 26},
    {"ALLOUER", "ALLOUER", 26},
    {"APPEL", "", 51},
    {"ARB", "ARB", 44},
    {"ARM", "ARM", 35},
    {"BOOLEEN", "BOOLEAN", 2},
    {"BOOLEENS", "BOOLEAN", 2},
    {"BUFFER", "BUFFER", 55},
    {"CAR", "CHAR", 2},
    {"CARACT", "CARACT", 34},
    {"CARACTERE", "CHAR", 2},
    {"CARACTERES", "CHAR", 2},
    {"CHAINE", "STRING", 2},
    {"CHAINES", "STRING", 2},
    {"CREERFILE", "CREERFILE", 26},
    {"CREERNOEUD", "CREERNOEUD", 26},
    {"CREERPILE", "CREERPILE", 26},
    {"CREER_ARB", "CREER_ARB", 39},
    {"CREER_ARM", "CREER_ARM", 39},
    {"CREER_FILE", "CREER_FILE", 39},
    {"CREER_LISTE", "CREER_LISTE", 39},
    {"CREER_LISTEBI", "CREER_LISTEBI", 39},
    {"CREER_PILE", "CREER_PILE", 39},
    {"DE", "DE", 43},
    {"DEBUT", "BEGIN", 41},
    {"DEFILER", "DEFILER", 50},
    {"DEGRE", "DEGRE", 27},
    {"DEPILER", "DEPILER", 50},
    {"DES", "", 40},
    {"DYNAMIQUE", "DYNAMIQUE", 52},
    {"DYNAMIQUES", "DYNAMIQUES", 52},
    {"ECRIRE", "WRITE", 19},
    {"ECRIREDIR", "ECRIREDIR", 30},
    {"ECRIRESEQ", "ECRIRESEQ", 53},
    {"ELEMENT", "ELEMENT", 33},
    {"EMPILER", "EMPILER", 50},
    {"ENFILER", "ENFILER", 50},
    {"ENTETE", "ENTETE", 34},
    {"ENTIER", "INTEGER", 2},
    {"ENTIERS", "INTEGER", 2},
    {"ET", "AND", 4},
    {"EXP", "EXP", 34},
    {"FAUX", "FALSE", 14},
    {"FD", "FD", 27},
    {"FERMER", "FERMER", 26},
    {"FG", "FG", 27},
    {"FICHIER", "FICHIER", 54},
    {"FICHIERS", "FICHIERS", 54},
    {"FILE", "FILE", 44},
    {"FILES", "FILES", 44},
    {"FILEVIDE", "FILEVIDE", 27},
    {"FILS", "FILS", 32},
    {"FIN", "$FIN", 42},
    {"FINFICH", "FINFICH", 57},
    {"FINPOUR", "END", 48},
    {"FINSI", "END", 24},
    {"FINTANTQUE", "END", 16},
    {"FONCTION", "FUNCTION", 29},
    {"FONCTIONS", "FUNCTION", 29},
    {"FPOUR", "END", 48},
    {"FSI", "END", 24},
    {"FTQ", "END", 16},
    {"INFO", "INFO", 27},
    {"INFOR", "INFOR", 32},
    {"INIT_STRUCT", "INIT_STRUCT", 39},
    {"INIT_TAB", "INIT_TAB", 39},
    {"INIT_VECT", "INIT_VECT", 39},
    {"LIBERER", "LIBERER", 26},
    {"LIBERERNOEUD", "LIBERERNOEUD", 26},
    {"LIBER_STRUCT", "LIBER_STRUCT", 26},
    {"LIBER_TAB", "LIBER_TAB", 26},
    {"LIRE", "READ", 20},
    {"LIREDIR", "LIREDIR", 30},
    {"LIRESEQ", "LIRESEQ", 53},
    {"LISTE", "LISTE", 44},
    {"LISTEBI", "LISTEBI", 44},
    {"LISTES", "LISTES", 44},
    {"LONGCHAINE", "LONGCHAINE", 27},
    {"MAX", "MAX", 34},
    {"MIN", "MIN", 34},
    {"MOD", "MOD_W", 34},
    {"NIL", "NIL", 18},
    {"NON", "NOT", 3},
    {"OU", "OR", 5},
    {"OUVRIR", "OUVRIR", 56},
    {"PERE", "PERE", 27},
    {"PILE", "PILE", 44},
    {"PILES", "PILES", 44},
    {"PILEVIDE", "PILEVIDE", 27},
    {"POINTEUR", "", 46},
    {"POINTEURS", "", 46},
    {"POUR", "FOR", 47},
    {"PRECEDENT", "PRECEDENT", 27},
    {"RAJOUTER", "RAJOUTER", 53},
    {"SI", "IF", 17},
    {"SINON", "ELSE", 21},
    {"SOIENT", "VAR", 23},
    {"SOIT", "VAR", 23},
    {"STRUCT", "STRUCT", 34},
    {"STRUCTURE", "", 49},
    {"STRUCTURES", "", 49},
    {"SUIVANT", "SUIVANT", 27},
    {"TABLEAU", "TABLEAU", 36},
    {"TABLEAUX", "TABLEAUX", 36},
    {"TANTQUE", "WHILE", 15},
    {"TQ", "WHILE", 15},
    {"UN", "", 40},
    {"UNE", "", 40},
    {"VALEUR", "VALEUR", 27},
    {"VECTEUR", "VECTEUR", 36},
    {"VECTEURS", "VECTEURS", 36},
    {"VERS", "", 45},
    {"VRAI", "TRUE", 14},
}};

// The comparison is strict, so a duplicated word fails as well as a misplaced one. So does a table
// shorter than kKeywordCount, whose unfilled entries have an empty word that sorts before VRAI.
constexpr bool Sorted() {
    for (size_t i = 1; i < kTable.size(); ++i)
        if (!(kTable[i - 1].word < kTable[i].word)) return false;
    return true;
}
static_assert(Sorted(), "the keyword table must stay sorted for the binary search");
} // namespace

// The copy that LookupKeyword searches and points into; kTable itself is visible only in this
// source file.
const std::array<Keyword, kKeywordCount> kKeywords = kTable;

namespace {

// The class of a character by the class string (lower-case letters read as
// upper case).
constexpr int ClassOf(unsigned char c) {
    // Only a to z are folded, so 'b' is looked up as 'B', while accented letters and other bytes
    // are searched unchanged.
    const char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    const size_t at = kClassString.find(u);
    // A zero byte is class 10 whatever the class string holds, the same class as a character
    // missing from it.
    if (c == '\0' || at == std::string_view::npos) return 10;
    // The class depends on the position in kClassString: 0 to 25 letters, 26 the underscore, 27 to
    // 36 digits. Inserting a character before position 37 would shift these ranges.
    if (at < 26 || at == 26) return 2; // letters and "_"
    if (at < 37) return 1;             // digits
    // The characters named here have no case in OneCharSymbol, which would return code 0 for them.
    // Everything else in the class string falls into class 3.
    switch (u) {
    case '/':
    case '{': return 4;
    case '<': return 5;
    case '>': return 6;
    case ':': return 7;
    case '\'': return 8;
    case '^': return 9;
    default: return 3;
    }
}

// The class of every byte, built once from the class string.
constexpr std::array<unsigned char, 256> MakeClassTable() {
    std::array<unsigned char, 256> table{};
    // The counter is wider than a byte on purpose: an unsigned char would wrap from 255 to 0 and
    // the loop would not end.
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = static_cast<unsigned char>(ClassOf(static_cast<unsigned char>(c)));
    return table;
}

} // namespace

// Index it with an unsigned char; where char is signed, a byte above 127 would give a negative
// index.
const std::array<unsigned char, 256> kCharClasses = MakeClassTable();

// Symbols share codes with words of the same role: '&' gives 4 and AND like ET, '!' gives 5 and OR
// like OU. An unlisted character gives code 0 with an empty text.
SymbolToken OneCharSymbol(char c) {
    switch (c) {
    case '*': return {4, "*"};
    case '!': return {5, "OR"};
    case '&': return {4, "AND"};
    case '+': return {5, "+"};
    case '-': return {5, "-"};
    case '=': return {6, "="};
    case '(': return {7, "("};
    case ')': return {8, ")"};
    case '[': return {37, "["};
    case ']': return {38, "]"};
    case ',': return {9, ","};
    case ';': return {11, ";"};
    case '.': return {12, "."};
    case '#': return {6, "<>"};
    default: return {0, ""};
    }
}

// Binary search of the sorted table, comparing by byte value.
const Keyword* LookupKeyword(std::string_view word) {
    // Both bounds are inclusive and signed, because high drops to -1 for a word that sorts before
    // ACTION.
    int low = 0, high = kKeywordCount - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const Keyword& entry = kKeywords[static_cast<size_t>(middle)];
        // The comparison is case-sensitive, so "si" is not found although "SI" is; the word must
        // be in capitals beforehand.
        const int order = word.compare(entry.word);
        // The pointer refers to the static table, so it stays valid for the whole run and must not
        // be freed.
        if (order == 0) return &entry;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // Null is the normal answer for a word that is not a keyword, so callers have to test for it.
    return nullptr;
}

} // namespace lw
