/*
 * Holds the French texts of diagnostics in three constant tables and gives access to them. Two
 * tables are arrays indexed by the Translator's error number, so a lookup is a range check
 * followed by a subscript. The third pairs each Msg with a template, which formatMessage finds by
 * its key and completes with the caller's words. Numbers outside the arrays and keys without an
 * entry give empty text rather than an error. Nothing here is modified at run time, so the calls
 * need no order or preparation.
 */
#include "w/syntax/messages.h"

#include <array>
#include <utility>

namespace w {

namespace {

// Each text keeps its exact blanks: some end with one, some do not.
constexpr std::array<std::string_view, kSyntaxErrorCount> kSyntaxMessages = {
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

// The position in the array is the error number, so the empty first entry must stay: it makes
// LexErr::IdentifierTooLong (1) fall on the first real text and NumberTooLong (6) on the last. A
// new code needs its text at the same index and a larger array size, since lexicalMessage takes
// its upper bound from size().
constexpr std::array<std::string_view, 7> kLexicalMessages = {
    "",
    "Identificateur trop long ",
    "Constante caractère trop longue",
    "Caractère invalide",
    "Fin de fichier dans un commentaire : erreur fatale",
    "Fin de fichier dans une chaine de caractèes: erreur fatale",
    "Erreur dans une constante numérique",
};

// Entries are found by key, not by position, so their order is free; it already differs from the
// enum's, with ExpressionTooLong before TooDeep. A template may use its arguments in any order and
// more than once: TypeMismatchAssign shows {1}, {2}, then {0}, and ModuleNotDeclared shows {0}
// three times. Renumbering a placeholder therefore means changing every caller of that message.
// Several limits are written out in the texts (19 characters, 10 digits, 50 modules, 100 names),
// so a change in limits.h must be repeated here, whereas TooDeep and ExpressionTooLong receive
// theirs as {0}.
constexpr std::pair<Msg, std::string_view> kMessages[] = {
    // lexical
    {Msg::IdentifierTooLong,
     "Identificateur trop long : « {0} » (19 caractères au plus)"},
    {Msg::StringTooLong, "Constante caractère trop longue (255 caractères au plus)"},
    {Msg::InvalidCharacter, "Caractère invalide « {0} »"},
    {Msg::AccentedLetter,
     "Caractère invalide « {0} » : les lettres accentuées ne sont permises que dans les "
     "chaînes et les commentaires"},
    {Msg::UnclosedBraceComment,
     "Commentaire jamais fermé : il s'ouvre à cette ligne et il manque son « } »"},
    {Msg::UnclosedSlashComment,
     "Commentaire jamais fermé : il s'ouvre à cette ligne et il manque son « */ »"},
    {Msg::UnclosedString,
     "Chaîne de caractères jamais fermée : elle s'ouvre à cette ligne et il manque son "
     "apostrophe finale"},
    {Msg::DollarInString, "Le caractère « $ » ne peut pas figurer dans une chaîne de caractères"},
    {Msg::DollarInComment, "Le caractère « $ » ne peut pas figurer dans un commentaire"},
    {Msg::NumberTooLong,
     "Erreur dans une constante numérique : {0} a plus de 10 chiffres"},
    {Msg::LineTooLong,
     "Ligne trop longue ({0} caractères, 254 au plus) : coupez-la en plusieurs lignes"},
    {Msg::TextAfterDollar,
     "Le caractère « $ » termine l'algorithme : le texte qui le suit serait ignoré"},
    // syntax
    {Msg::SemicolonAtLineEnd, "** ';' attendu à la fin de cette ligne, avant « {0} »"},
    {Msg::ReservedWordAsName,
     "« {0} » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre"},
    {Msg::CallWithoutAppel,
     "Un appel d'action s'écrit avec APPEL : APPEL {0}(...)"},
    {Msg::IndexedAssignment,
     "On ne peut pas affecter {0}[...] : pour changer un élément, écrivez "
     "AFF_ELEMENT({0}[indice], valeur)"},
    {Msg::IndexedRead,
     "On ne peut pas lire {0}[...] directement : pour lire un élément, écrivez "
     "ELEMENT({0}[indice])"},
    {Msg::TwoComparisons,
     "Une expression ne contient qu'une comparaison : écrivez par exemple "
     "(0 < N) ET (N < 5)"},
    {Msg::OperandMissing, "** Erreur dans une expression : il manque une valeur après « {0} »"},
    {Msg::ColonAfterSinon, "Pas de « : » après SINON : écrivez SINON suivi des instructions"},
    {Msg::SemicolonAfterModuleFin,
     "Pas de « ; » après le FIN d'une action ou d'une fonction"},
    {Msg::NotAWKeyword,
     "« {0} » n'est pas un mot de W : écrivez {1}"},
    {Msg::HeaderWord,
     "** Mot-clé ENTETE attendu : l'en-tête d'un fichier s'écrit ENTETE (types), pas « {0} »"},
    {Msg::SoitMissing,
     "Les déclarations commencent par SOIT ou SOIENT : écrivez par exemple SOIT N UN ENTIER;"},
    {Msg::StatementExpected, "Instruction attendue : une instruction ne commence pas par « {0} »"},
    {Msg::ExpressionTooLong,
     "Expression trop longue (plus de {0} opérateurs) : découpez-la en plusieurs affectations"},
    {Msg::TooDeep, "Imbrication trop profonde (plus de {0} niveaux)"},
    {Msg::TooManyErrors, "Trop d'erreurs : l'analyse s'arrête ici"},
    // names and types
    {Msg::Undeclared, "Identificateur non déclaré : {0}"},
    {Msg::DeclaredTwice, "{0} est déjà déclaré (ligne {1})"},
    {Msg::TypeMismatchAssign,
     "Types incompatibles : on ne peut pas ranger une valeur de type {1} dans {2}, de type {0}"},
    {Msg::ConditionNotBoolean,
     "La condition de {0} doit être un BOOLEEN, pas une valeur de type {1}"},
    {Msg::ArithmeticOnType,
     "L'opérateur « {0} » s'applique à des ENTIER, pas à une valeur de type {1}"},
    {Msg::LogicOnType,
     "L'opérateur « {0} » s'applique à des BOOLEEN, pas à une valeur de type {1} ; "
     "mettez chaque comparaison entre parenthèses : (A > 0) ET (B < 5)"},
    {Msg::CompareMismatch, "On ne peut pas comparer une valeur de type {0} avec une valeur de type {1}"},
    {Msg::CompareNotAllowed, "La comparaison « {0} » ne s'applique pas à une valeur de type {1}"},
    {Msg::ForVariableNotInteger,
     "La variable de la boucle POUR doit être un ENTIER : {0} est de type {1}"},
    {Msg::UnknownModule, "Module inconnu : {0} n'est ni une action ni une fonction déclarée"},
    {Msg::ActionAsFunction,
     "{0} est une ACTION : elle ne donne pas de valeur, appelez-la par APPEL {0}(...)"},
    {Msg::FunctionThroughAppel,
     "{0} est une FONCTION : on ne l'appelle pas par APPEL, on utilise sa valeur, "
     "par exemple X := {0}(...)"},
    {Msg::NotAModule, "{0} n'est pas une action ni une fonction"},
    {Msg::ModuleAsValue, "{0} est un module : il ne peut pas servir de valeur"},
    {Msg::ArgumentCount, "{0} attend {1} argument(s), mais l'appel en donne {2}"},
    {Msg::ArgumentType, "Argument {0} de {1} : il faut une valeur de type {2}, pas de type {3}"},
    {Msg::ArgumentNotStorable,
     "Argument {0} de {1} : cette expression ne peut pas être passée telle quelle ; rangez-la "
     "d'abord dans une variable de type {2}"},
    {Msg::OperationOnKind, "{0} s'applique à {1}, pas à une valeur de type {2}"},
    {Msg::ElementType, "{0} : il faut une valeur de type {1}, pas de type {2}"},
    {Msg::IndexCount, "{0} a {1} dimension(s), mais {2} indice(s) sont donnés"},
    {Msg::IndexNotInteger, "Un indice doit être un ENTIER, pas une valeur de type {0}"},
    {Msg::FieldOutOfRange, "Champ {0} inexistant : la structure a {1} champ(s)"},
    {Msg::FieldNotLiteral, "Le numéro de champ de {0} doit être une constante entière"},
    {Msg::HeaderMissing, "Le fichier {0} n'a pas d'en-tête (ENTETE)"},
    {Msg::ResultOutsideFunction,
     "On ne peut affecter le résultat de la fonction {0} qu'à l'intérieur de {0}"},
    {Msg::ModuleNotDeclared,
     "{0} n'est pas déclaré dans l'algorithme principal : ajoutez {0} UNE ACTION ou "
     "{0} UNE FONCTION(type) à ses déclarations"},
    {Msg::ModuleKindMismatch, "{0} est déclaré comme {1} mais défini comme {2}"},
    {Msg::ModuleDefinedTwice, "Le module {0} est défini deux fois"},
    {Msg::ModuleNeverDefined, "{0} est déclaré mais n'est jamais défini après l'algorithme principal"},
    {Msg::ParameterNotDeclared, "Paramètre non déclaré dans le module : {0}"},
    {Msg::ParameterTwice, "Le paramètre {0} figure deux fois dans la liste"},
    {Msg::ResultTypeMismatch,
     "La fonction {0} est déclarée avec le résultat {1} mais définie avec le résultat {2}"},
    {Msg::BadBound, "Taille de tableau impossible : {0} (il faut au moins 1)"},
    {Msg::ArrayTooLarge, "Tableau trop grand : {0} octets (2147483647 au plus)"},
    {Msg::BufferMix,
     "Un buffer de fichier et une variable ordinaire de type {0} ne sont pas interchangeables : "
     "copiez les valeurs champ par champ, ou élément par élément"},
    {Msg::DivisionByZero, "Division par zéro : le diviseur vaut toujours 0"},
    {Msg::BadOrder, "Ordre d'arbre impossible : ARM({0}) (il faut au moins 2)"},
    {Msg::NameOfModule, "{0} est le nom du module lui-même : choisissez un autre nom"},
    {Msg::ModuleDeclaredInModule,
     "Les actions et les fonctions se déclarent dans l'algorithme principal, pas dans un module"},
    {Msg::ForCounterChanged,
     "{0} compte les tours de la boucle POUR : il ne peut pas être modifié dans la boucle"},
    {Msg::ForCounterNotVariable,
     "La variable de la boucle POUR doit être une variable du module ou de l'algorithme : {0} ne "
     "convient pas"},
    {Msg::ReadTarget, "LIRE ne peut pas lire {0}, de type {1}"},
    {Msg::WriteValue, "ECRIRE ne peut pas écrire une valeur de type {0}"},
    {Msg::NotAVariable, "{0} n'est pas une variable : il ne peut pas recevoir de valeur ({1})"},
    {Msg::StringArgument, "{0} attend une CHAINE, pas une valeur de type {1}"},
    {Msg::IntegerArgument, "{0} attend un ENTIER, pas une valeur de type {1}"},
    {Msg::ValueListShape, "{0} : {1}"},
    {Msg::ValueCount, "{0} : il faut {1} valeur(s), la liste en donne {2}"},
    {Msg::NilArgument, "NIL ne peut pas être passé au paramètre {0} de {1} : passez une variable"},
    {Msg::IntegerTooLarge, "Nombre trop grand : {0} (2147483647 au plus)"},
    {Msg::FileName, "{0} : le premier argument doit être le nom d'un fichier"},
    {Msg::HeaderFieldOutOfRange, "Champ d'en-tête {0} inexistant : l'en-tête a {1} champ(s)"},
    {Msg::ArgumentNotNamed,
     "{0} doit porter directement sur le nom d'une variable ou d'une fonction : écrivez par "
     "exemple {0}(P), sans parenthèses autour de P"},
    {Msg::VariableArgument, "{0} range une valeur dans son dernier argument : il faut une variable"},
    {Msg::TooManyArguments, "Trop d'arguments dans l'appel de {0} (50 au plus)"},
    {Msg::TooManyWriteItems, "Trop de valeurs dans une instruction ECRIRE (50 au plus)"},
    {Msg::TooManyDimensions, "Tableau de plus de 5 dimensions : lecture ou écriture impossible ({0})"},
    {Msg::TooManyFields, "Table des types saturée : 50 champs ou composants au plus dans un type"},
    {Msg::TooManyModules, "Table temporaire des fonctions saturée : 50 modules au plus"},
    {Msg::SymbolTableFull,
     "Table des symboles saturée : 100 noms au plus (ceux de l'algorithme principal et du "
     "module, variables de travail comprises)"},
    {Msg::IdentListFull, "Table temporaire des Identificateurs saturée (20 noms au plus dans une liste)"},
};

} // namespace

// The Err overload in the header casts to int and ends up here, so both forms share one range
// check. The view returned points at a string literal and stays valid for the whole run of the
// program.
std::string_view syntaxMessage(int number) {
    // Err::None and negative numbers stop at the first test, and 22 or more at the second; 21
    // (BufferExpected) is the last number let through. An empty result thus means that there is no
    // such error.
    if (number < 1 || number >= kSyntaxErrorCount) return {};
    // The check above has ruled out negative values, so the conversion to an unsigned index cannot
    // wrap round to a huge one.
    return kSyntaxMessages[static_cast<size_t>(number)];
}

// Works as syntaxMessage does, on the lexical table: 4 gives the text for an end of file inside a
// comment, while 0 and 7 give an empty view.
std::string_view lexicalMessage(int number) {
    // size() is unsigned; casting it to int keeps the comparison signed on both sides.
    if (number < 1 || number >= static_cast<int>(kLexicalMessages.size())) return {};
    return kLexicalMessages[static_cast<size_t>(number)];
}

// Makes a single pass over the template and builds a new string. For example, DeclaredTwice with
// "N" and "3" gives "N est déjà déclaré (ligne 3)". The arguments are copied into the result, so
// the views passed in need to live only until the call returns.
std::string formatMessage(Msg m, std::initializer_list<std::string_view> args) {
    std::string_view text;
    // A linear search without an early exit: if a key were entered twice, the later entry would
    // win. A key with no entry leaves text empty, and the function then returns an empty string.
    for (const auto& [key, value] : kMessages)
        if (key == m) text = value;
    std::string out;
    // The loop walks the template and never the inserted words, so an argument that itself
    // contains "{1}", such as a piece of the user's source, is shown as it is and not expanded
    // again.
    for (size_t i = 0; i < text.size(); ++i) {
        // A placeholder is exactly three characters: "{", one digit, "}". The length test must
        // come before text[i + 2] is read, because a "{" may stand near the end of the text. Other
        // braces are ordinary characters, like the lone "}" in UnclosedBraceComment. With a single
        // digit, {9} is the highest index; "{10}" would be printed literally.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(text[i + 1] - '0');
            // initializer_list has no subscript operator, hence the pointer arithmetic from
            // begin(). A placeholder whose argument was not supplied is dropped from the output,
            // so a caller that passes too few words gets a gap in the sentence and no other sign.
            if (n < args.size()) out += *(args.begin() + n);
            // Skips the digit and the "}"; the loop's own ++i accounts for the "{". A placeholder
            // at index 5 thus resumes at index 8.
            i += 2;
            continue;
        }
        // Copies one byte at a time. Accented letters and « » take several bytes in UTF-8, but
        // none of those bytes can equal "{", so they pass through whole.
        out += text[i];
    }
    return out;
}

} // namespace w
