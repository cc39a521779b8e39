// Token acceptance, the descriptor built while a declaration is parsed, and
// the texts of the syntax and lexical errors.
#include "translator.h"

#include <array>

#include "errors.h"
#include "text.h"

namespace lw {

namespace {

// Each text keeps its exact blanks: some end with one, some do not.
constexpr std::array<const char*, 22> kSyntaxMessages = {
    "",
    "** '(' attendu ",
    "** 'Constante numérique attendu ",
    "** ')' attendu ",
    "** ';' ou 'Fintantque' attendu ",
    "** ';' ou 'Finsi' attendu ",
    "** ',' attendu ",
    "** Identificateur attendu",
    "** ':=' attendu ",
    "** ':' attendu",
    "** ';' ou 'Fin' attendu",
    "** Erreur dans une expression ",
    "** Erreur dans une déclaration ",
    "** 'Vers' attendu",
    "** 'ACTION ou FONCTION' attendue",
    "** ';' attendu",
    "** Identificateur  erroné  dans une liste d'identificateurs",
    "** '[' attendu",
    "** ']' attendu",
    "** Identificateur de type attendu",
    "** Mot-clé DE attendu",
    "** Mot-clé BUFFER attendu",
};

constexpr std::array<const char*, 7> kLexicalMessages = {
    "",
    "Identificateur trop long ",
    "Constante caractère trop longue",
    "Caractère invalide",
    "Fin de fichier dans un commentaire : erreur fatale",
    "Fin de fichier dans une chaine de caractèes: erreur fatale",
    "Erreur dans une constante numérique",
};

} // namespace

std::string Translator::SyntaxMessage(int number) {
    if (number < 1 || number >= static_cast<int>(kSyntaxMessages.size())) return {};
    return kSyntaxMessages[static_cast<size_t>(number)];
}

std::string Translator::LexicalMessage(int number) {
    if (number < 1 || number >= static_cast<int>(kLexicalMessages.size())) return {};
    return kLexicalMessages[static_cast<size_t>(number)];
}

void Translator::Accept(int expectedCode, int errorNumber) {
    if (TokenCode != expectedCode) SyntaxError(errorNumber);
    Scan();
    if (!Declaring || PrevTokenText.empty()) return;
    // While a declaration is parsed, each accepted token adds its part of
    // the type descriptor.
    const std::string& t = PrevTokenText;
    if (t == "PROCEDURE" || t == "FUNCTION")
        TypeDescriptor.assign(1, 'X');
    else if (t == "FICHIER" || t == "FICHIERS") {
        // The result type of a function stays inside its brackets: X(Y+I).
        if (!StartsWith(TypeDescriptor, "X(")) TypeDescriptor.clear();
        TypeDescriptor.push_back('Y');
    }
    else if (t == "DE")
        TypeDescriptor += "+";
    else if (t[0] >= '0' && t[0] <= '9')
        TypeDescriptor += t;
    else if (t == "LISTEBI")
        TypeDescriptor += "R";
    else if (t == "ARM")
        TypeDescriptor += "M";
    else if (t == "DYNAMIQUE" || t == "DYNAMIQUES")
        TypeDescriptor += "D";
    else if (t == "TABLEAU" || t == "TABLEAUX")
        TypeDescriptor += "V";
    else
        TypeDescriptor += t[0];
}

std::string Translator::NestingMessage() {
    return "Imbrication trop profonde (plus de " + std::to_string(kMaxNesting) + " niveaux)";
}

Translator::NestingGuard::NestingGuard(const Translator& t, int& depth) : depth_(depth) {
    if (depth_ >= kMaxNesting) throw SemanticFailure{NestingMessage(), t.LineNumber - 1};
    ++depth_;
}

void Translator::SyntaxError(int number) { throw SyntaxFailure{number, LineNumber - 1}; }

void Translator::SemanticError(const std::string& message) {
    throw SemanticFailure{message, LineNumber - 1};
}

} // namespace lw
