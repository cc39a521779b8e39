#include "pascal_names.h"

#include <algorithm>

namespace translator {

namespace {

// Upper case, grouped by origin. Each is a W identifier: no W keyword (those
// never reach the program as names) and at most 19 characters.
const std::vector<std::string_view> kRenamedWords = {
    // Reserved words of fpc -Mobjfpc.
    "AND", "ARRAY", "AS", "ASM", "BEGIN", "BITPACKED", "CASE", "CLASS", "CONST", "CONSTRUCTOR",
    "DESTRUCTOR", "DISPINTERFACE", "DIV", "DO", "DOWNTO", "ELSE", "END", "EXCEPT", "EXPORTS",
    "FINALIZATION", "FINALLY", "FOR", "FUNCTION", "GOTO", "IF", "IMPLEMENTATION", "IN", "INHERITED",
    "INITIALIZATION", "INTERFACE", "IS", "LABEL", "LIBRARY", "NOT", "OBJECT", "OF", "OPERATOR", "OR",
    "OTHERWISE", "PACKED", "PROCEDURE", "PROGRAM", "PROPERTY", "RAISE", "RECORD", "REPEAT",
    "RESOURCESTRING", "SET", "SHL", "SHR", "SPECIALIZE", "STRING", "THEN", "THREADVAR", "TO", "TRY",
    "TYPE", "UNIT", "UNTIL", "USES", "VAR", "WHILE", "WITH", "XOR",
    // Directives that fpc reads after a variable declaration.
    "CVAR", "EXPORT", "EXTERNAL", "PUBLIC", "WEAKEXTERNAL",
    // Predefined names that the generated program calls or declares with.
    "BOOLEAN", "CHAR", "CHR", "DISPOSE", "EXIT", "FALSE", "FILLCHAR", "HALT", "INT64", "INTEGER",
    "LENGTH", "NEW", "ODD", "ORD", "POINTER", "RANDOM", "RANDOMIZE", "RANDSEED", "READ", "READLN",
    "RESULT", "SIZEOF", "TRUE", "UPCASE", "WRITE", "WRITELN",
    "FILECLOSE", "FILECREATE", "FILEEXISTS", "FILEOPEN", "FILEREAD", "FILESEEK", "FILEWRITE",
    "FMOPENREAD", "FMOPENREADWRITE", "INTTOSTR", "THANDLE",
    "OBJPAS", "SYSTEM", "SYSUTILS",
    // Names of the program itself and of its library.
    "MON_PROGRAMME", "TYPESTRING", "MOD_W",
    "COMPAGNON_W", "ERREUR_FICHIER_W", "FICHIERS_OUVERTS_W", "FIN_FICHIER_W", "MAX_FICHIERS_W",
    "NOM_ENTETE_W", "NOTER_FICHIER_W", "OUBLIER_FICHIER_W", "OUVRIR_W", "TAILLE_FICHIER_W",
    // (Nb_fichiers_ouverts_w and Typefichier_ouvert_w are longer than any W name.)
};

// A generated name is a stem, an optional number, "_" and a type key.
const std::vector<std::string_view> kGeneratedStems = {
    // Types
    "CONTROLE", "DESCRIPTEUR", "ENTETE", "LIEN", "MAILLON", "NOEUD", "ORDRE", "POINTEUR", "TYPE",
    "TYPEELEM", "TYPEENT", "TYPEENTETE", "TYPESTR", "TYPESTRUCT", "TYPETAB", "TYPEVECT",
    // Routines
    "AFF_ADR", "AFF_ADRD", "AFF_ADRG", "AFF_DEGRE", "AFF_ELEMENT", "AFF_ENTETE", "AFF_FD", "AFF_FG",
    "AFF_FILS", "AFF_INFO", "AFF_INFOR", "AFF_PERE", "AFF_STRUCT", "AFF_VAL", "ALLOC_BLOC",
    "ALLOC_STRUCT", "ALLOC_TAB", "ALLOUER", "CREERFILE", "CREERNOEUD", "CREERPILE", "CREER_ARB",
    "CREER_ARM", "CREER_FILE", "CREER_LISTE", "CREER_LISTEBI", "CREER_PILE", "DEFILER", "DEGRE",
    "DEPILER", "ECRIREDIR", "ECRIRESEQ", "ECRIRE_ENTETE", "ELEMENT", "EMPILER", "ENFILER", "FD",
    "FERMER", "FG", "FILEVIDE", "FILS", "FINFICH", "INFO", "INFOR", "INIT_STRUCT", "INIT_TAB",
    "INIT_VECT", "LIBERER", "LIBERERNOEUD", "LIBER_STRUCT", "LIBER_TAB", "LIREDIR", "LIRESEQ",
    "LIRE_ENTETE", "OUVRIR", "PERE", "PILEVIDE", "PRECEDENT", "RAJOUTER", "STRUCT", "SUIVANT",
    "VALEUR",
};

char upperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A character of a type key (L, V10_20I, TISV5I, ISEI...) or of the "_Buf"
// that follows some of them.
bool isKeyChar(char c) {
    return isDigit(c) || c == '_' || std::string_view("ABCDEFILMPQRSTUVWY").find(c) != std::string_view::npos;
}

// stem [digits] "_" key
bool isGeneratedForm(const std::string& upper) {
    for (const std::string_view stem : kGeneratedStems) {
        if (!upper.starts_with(stem)) continue;
        size_t i = stem.size();
        while (i < upper.size() && isDigit(upper[i])) ++i;
        if (i + 1 >= upper.size() || upper[i] != '_') continue;
        if (std::all_of(upper.begin() + static_cast<long>(i) + 1, upper.end(), isKeyChar)) return true;
    }
    return false;
}

// The temporaries of the creation statements: T_ or S_ and a variable's
// name, or T, the value's number, an array field's key (V5I), "_" and the
// variable's name.
bool isCreationTemporaryForm(const std::string& upper) {
    if (upper.starts_with("T_") || upper.starts_with("S_")) return true;
    if (!upper.starts_with("T")) return false;
    size_t i = 1;
    const size_t number = i;
    while (i < upper.size() && isDigit(upper[i])) ++i;
    if (i == number || i >= upper.size() || upper[i] != 'V') return false;
    const size_t size = ++i;
    while (i < upper.size() && isDigit(upper[i])) ++i;
    if (i == size || i + 1 >= upper.size()) return false;
    return std::string_view("BCIS").find(upper[i]) != std::string_view::npos && upper[i + 1] == '_';
}

} // namespace

const std::vector<std::string_view>& renamedWords() { return kRenamedWords; }

const std::vector<std::string_view>& generatedNameStems() { return kGeneratedStems; }

bool needsPascalRenaming(std::string_view identifier) {
    if (identifier.empty()) return false;
    // The Translator's own variables (_Izw, _Px1, _Xb...) start with "_".
    if (identifier[0] == '_') return true;
    std::string upper(identifier);
    for (char& c : upper) c = upperChar(c);
    static const std::vector<std::string_view> sorted = [] {
        std::vector<std::string_view> words = kRenamedWords;
        std::sort(words.begin(), words.end());
        return words;
    }();
    return std::binary_search(sorted.begin(), sorted.end(), upper) || isGeneratedForm(upper) ||
           isCreationTemporaryForm(upper);
}

std::string pascalIdentifier(std::string identifier) {
    if (needsPascalRenaming(identifier)) identifier += kRenamedSuffix;
    return identifier;
}

std::string wSpelling(const std::string& pascalName) {
    if (pascalName.ends_with(kRenamedSuffix))
        return pascalName.substr(0, pascalName.size() - kRenamedSuffix.size());
    return pascalName;
}

} // namespace translator
