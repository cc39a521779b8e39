// The checks of names and types: each fault gives its message on the line of
// the fault; every name use is resolved to a slot and every expression typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "w/sema/analyse.h"

namespace fs = std::filesystem;

namespace w {
namespace {

std::vector<std::string> Errors(const Analysis& a) {
    std::vector<std::string> out;
    // The column is left out, so the expected texts of these tests fix the line and the wording
    // but not the position within the line.
    for (const Diagnostic& d : a.diagnostics) out.push_back(std::to_string(d.pos.line) + ": " + d.message);
    return out;
}

// Reads the file whole through its stream buffer. A file that cannot be opened gives an empty
// string rather than an exception.
std::string ReadFile(const fs::path& path) {
    // Binary mode hands the bytes to the analysis as they are on disk, with no translation of line
    // ends on Windows.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Runs the analysis on real algorithms and demands an empty error list, as a guard against checks
// that become too strict. A new check that rejects one of these files fails here with the messages
// it gave.
TEST(Checks, AcceptEveryCorpusAlgorithm) {
    // The folders are taken relative to LW_SOURCE_DIR, so the working directory does not matter.
    // directory_iterator throws if a folder cannot be opened, and it does not go down into
    // subfolders. The extension test is case-sensitive: a file ending in .alg is passed over.
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"})
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Alg") {
                // Comparing with an empty vector instead of testing a flag makes a failure print
                // the messages themselves, and the path streamed after it tells which file they
                // belong to.
                EXPECT_EQ(Errors(analyse(ReadFile(entry.path()))), std::vector<std::string>{}) << entry.path();
            }
}

// The declarations shared by the cases below.
constexpr const char* kHeader =
    "SOIENT N, I UN ENTIER; B UN BOOLEEN; C UN CAR; S UNE CHAINE;\n"
    "  L UNE LISTE; Lb UNE LISTEBI DE CHAINES; P UNE PILE DE CAR; Q UNE FILE;\n"
    "  A UN ARB; M UN ARM(3) DE CHAINES;\n"
    "  T UN VECTEUR(5) DE ENTIERS; D UN TABLEAU(2, 3) DYNAMIQUE DE CAR;\n"
    "  E UNE STRUCTURE (ENTIER, CHAINE); Ed UNE STRUCTURE (ENTIER) DYNAMIQUE;\n"
    "  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER Bf;\n"
    "  G UN FICHIER DE ENTIER BUFFER Bg;\n"
    "  Carre UNE FONCTION(ENTIER); Trier UNE ACTION;\n"
    "DEBUT\n"; // the statements of a case start on line 10
constexpr const char* kModules =
    "\nFIN\n"
    "FONCTION Carre(X) : ENTIER;\nSOIT X UN ENTIER;\nDEBUT\n  Carre := X * X\nFIN\n"
    "ACTION Trier(V, K)\nSOIENT V UN VECTEUR(5) DE ENTIERS; K UN ENTIER;\nDEBUT\nFIN\n";

// Two tables share this type with different contents. In NamesTypesAndOperations the first field
// is a fragment placed between kHeader and kModules, and the error has no line number. In
// DeclarationsAndModules the first field is a complete program and the error starts with its line.
struct Case {
    const char* statements; // on line 10
    const char* error;      // the first error, on line 10 unless it starts with a number
};

// Gives the first diagnostic in the "line: message" form, or an empty string when there is none,
// so an empty expectation means that the source must be accepted. Later diagnostics are ignored.
std::string FirstError(const std::string& source) {
    const Analysis a = analyse(source);
    // front() needs a non-empty vector, hence the test before it. The conditional yields a
    // std::string of its own, so the text is copied before the temporary vector returned by Errors
    // goes away.
    return a.diagnostics.empty() ? "" : Errors(a).front();
}

// Each row is analysed as a separate program, so a fault in one cannot disturb the next. A row
// must stay on one source line, since the expected line number is fixed at 10, and its fault must
// be the first one reported.
TEST(Checks, NamesTypesAndOperations) {
    // The messages show types in their full form, not as the header spells them: L, declared UNE
    // LISTE, appears as LISTE DE ENTIER, and CHAINES appears as CHAINE. A quoted literal is called
    // CHAINE even with one letter, as in Carre('a'). The number case sits exactly one above the
    // limit of 2147483647.
    const Case cases[] = {
        // names
        {"Total := 1", "Identificateur non déclaré : Total"},
        {"N := Inconnu + 1", "Identificateur non déclaré : Inconnu"},
        {"LIRE(Z)", "Identificateur non déclaré : Z"},
        // types of assignments and conditions
        {"N := VRAI", "Types incompatibles : on ne peut pas ranger une valeur de type BOOLEEN dans N, de type ENTIER"},
        {"N := S", "Types incompatibles : on ne peut pas ranger une valeur de type CHAINE dans N, de type ENTIER"},
        {"C := 'ab'", "Types incompatibles : on ne peut pas ranger une valeur de type CHAINE dans C, de type CAR"},
        {"C := S", "Types incompatibles : on ne peut pas ranger une valeur de type CHAINE dans C, de type CAR"},
        {"L := 3", "Types incompatibles : on ne peut pas ranger une valeur de type ENTIER dans L, de type LISTE DE ENTIER"},
        {"T := NIL", "Types incompatibles : on ne peut pas ranger une valeur de type NIL dans T, de type VECTEUR(5) DE ENTIER"},
        {"SI N : FSI", "La condition de SI doit être un BOOLEEN, pas une valeur de type ENTIER"},
        {"TANTQUE S FTQ", "La condition de TANTQUE doit être un BOOLEEN, pas une valeur de type CHAINE"},
        {"N := B + 1", "L'opérateur « + » s'applique à des ENTIER, pas à une valeur de type BOOLEEN"},
        {"N := S * 2", "L'opérateur « * » s'applique à des ENTIER, pas à une valeur de type CHAINE"},
        {"B := N > 0 ET N < 5", "Une expression ne contient qu'une comparaison : écrivez par exemple (0 < N) ET (N < 5)"},
        {"B := (N > 0) ET N", "L'opérateur « ET » s'applique à des BOOLEEN, pas à une valeur de type ENTIER ; mettez "
                              "chaque comparaison entre parenthèses : (A > 0) ET (B < 5)"},
        {"B := NON N", "L'opérateur « NON » s'applique à des BOOLEEN, pas à une valeur de type ENTIER ; mettez "
                       "chaque comparaison entre parenthèses : (A > 0) ET (B < 5)"},
        {"B := L = 3", "On ne peut pas comparer une valeur de type LISTE DE ENTIER avec une valeur de type ENTIER"},
        {"B := L < L", "La comparaison « < » ne s'applique pas à une valeur de type LISTE DE ENTIER"},
        {"B := E = E", "La comparaison « = » ne s'applique pas à une valeur de type STRUCTURE (ENTIER, CHAINE)"},
        {"N := 2147483648", "Nombre trop grand : 2147483648 (2147483647 au plus)"},
        // POUR
        {"POUR S := 1, 3 FPOUR", "La variable de la boucle POUR doit être un ENTIER : S est de type CHAINE"},
        {"POUR N := 1, S FPOUR", "La fin attend un ENTIER, pas une valeur de type CHAINE"},
        {"POUR N := 1, 3 N := 2 FPOUR", "N compte les tours de la boucle POUR : il ne peut pas être modifié dans la boucle"},
        {"POUR N := 1, 3 LIRE(N) FPOUR", "N compte les tours de la boucle POUR : il ne peut pas être modifié dans la boucle"},
        {"POUR N := 1, 3 POUR N := 1, 2 FPOUR FPOUR", "N compte les tours de la boucle POUR : il ne peut pas être modifié dans la boucle"},
        // module calls
        {"APPEL Ranger(T)", "Module inconnu : Ranger n'est ni une action ni une fonction déclarée"},
        {"N := Trier(T, N)", "Trier est une ACTION : elle ne donne pas de valeur, appelez-la par APPEL Trier(...)"},
        {"APPEL Carre(N)", "Carre est une FONCTION : on ne l'appelle pas par APPEL, on utilise sa valeur, par exemple X := Carre(...)"},
        {"APPEL N", "N n'est pas une action ni une fonction"},
        {"APPEL Trier(T)", "Trier attend 2 argument(s), mais l'appel en donne 1"},
        {"APPEL Trier(N, N)", "Argument 1 de Trier : il faut une valeur de type VECTEUR(5) DE ENTIER, pas de type ENTIER"},
        {"N := Carre('a')", "Argument 1 de Carre : il faut une valeur de type ENTIER, pas de type CHAINE"},
        {"N := Carre(NIL)", "NIL ne peut pas être passé au paramètre 1 de Carre : passez une variable"},
        {"N := Carre", "Carre est un module : il ne peut pas servir de valeur"},
        {"Carre := 3", "On ne peut affecter le résultat de la fonction Carre qu'à l'intérieur de Carre"},
        // operations on the wrong kind, or with values of the wrong type
        {"EMPILER(L, 3)", "EMPILER s'applique à une PILE, pas à une valeur de type LISTE DE ENTIER"},
        {"N := VALEUR(P)", "VALEUR s'applique à une LISTE ou une LISTEBI, pas à une valeur de type PILE DE CAR"},
        {"Lb := PRECEDENT(L)", "PRECEDENT s'applique à une LISTEBI, pas à une valeur de type LISTE DE ENTIER"},
        {"EMPILER(P, 'ab')", "EMPILER : il faut une valeur de type CAR, pas de type CHAINE"},
        {"AFF_VAL(L, 'x')", "AFF_VAL : il faut une valeur de type ENTIER, pas de type CHAINE"},
        {"ENFILER(Q, B)", "ENFILER : il faut une valeur de type ENTIER, pas de type BOOLEEN"},
        {"DEPILER(P, S)", "DEPILER : il faut une valeur de type CAR, pas de type CHAINE"},
        {"DEPILER(P, 'a')", "DEPILER range une valeur dans son dernier argument : il faut une variable"},
        {"AFF_FG(M, M)", "AFF_FG s'applique à un ARB, pas à une valeur de type ARM(3) DE CHAINE"},
        {"AFF_INFOR(M, 1, 2)", "AFF_INFOR : il faut une valeur de type CHAINE, pas de type ENTIER"},
        {"N := ELEMENT(T[1, 2])", "VECTEUR(5) DE ENTIER a 1 dimension(s), mais 2 indice(s) sont donnés"},
        {"N := ELEMENT(T['a'])", "Un indice doit être un ENTIER, pas une valeur de type CHAINE"},
        {"N := ELEMENT(L[1])", "ELEMENT s'applique à un TABLEAU, pas à une valeur de type LISTE DE ENTIER"},
        {"AFF_ELEMENT(T[1], 'a')", "AFF_ELEMENT : il faut une valeur de type ENTIER, pas de type CHAINE"},
        {"N := STRUCT(E, 3)", "Champ 3 inexistant : la structure a 2 champ(s)"},
        {"AFF_STRUCT(E, 2, 5)", "AFF_STRUCT : il faut une valeur de type CHAINE, pas de type ENTIER"},
        {"N := ENTETE(G, 1)", "Le fichier G n'a pas d'en-tête (ENTETE)"},
        {"N := ENTETE(F, 2)", "Champ d'en-tête 2 inexistant : l'en-tête a 1 champ(s)"},
        {"ALLOC_TAB(T)", "ALLOC_TAB s'applique à un TABLEAU DYNAMIQUE, pas à une valeur de type VECTEUR(5) DE ENTIER"},
        {"LIRESEQ(F, E)", ""},
        {"LIRESEQ(F, Bg)", "LIRESEQ : il faut une valeur de type STRUCTURE (ENTIER, CHAINE), pas de type ENTIER"},
        {"B := FINFICH(N)", "FINFICH s'applique à un FICHIER, pas à une valeur de type ENTIER"},
        {"OUVRIR(F, 3, 'N')", "OUVRIR attend une CHAINE, pas une valeur de type ENTIER"},
        // input and output
        {"ECRIRE(L)", "ECRIRE ne peut pas écrire une valeur de type LISTE DE ENTIER"},
        {"ECRIRE(NIL)", "ECRIRE ne peut pas écrire une valeur de type NIL"},
        {"LIRE(L)", "LIRE ne peut pas lire L, de type LISTE DE ENTIER"},
        {"LIRE(Carre)", "LIRE ne peut pas lire Carre, de type FONCTION(ENTIER)"},
        // creation statements
        {"CREER_LISTE(P, [1])", "CREER_LISTE s'applique à une LISTE, pas à une valeur de type PILE DE CAR"},
        {"CREER_PILE(P, ['a', 'bc'])", "CREER_PILE : il faut une valeur de type CAR, pas de type CHAINE"},
        {"INIT_TAB(T, [1, 2, 3, 4, 5, 6])", "INIT_TAB : il faut 5 valeur(s), la liste en donne 6"},
        {"INIT_STRUCT(E, [1, 'a', 3])", "INIT_STRUCT : il faut 2 valeur(s), la liste en donne 3"},
        {"INIT_STRUCT(E, ['a', 1])", "INIT_STRUCT : il faut une valeur de type ENTIER, pas de type CHAINE"},
    };
    for (const Case& c : cases) {
        const std::string source = std::string(kHeader) + "  " + c.statements + kModules;
        // Adds the line prefix that Errors produces. A row whose error is empty, such as
        // LIRESEQ(F, E), must stay without the prefix, because FirstError returns an empty string
        // for an accepted program.
        const std::string expected = c.error[0] ? "10: " + std::string(c.error) : "";
        // EXPECT rather than ASSERT lets the loop go on after a failure, so one run shows each
        // failing row, identified by its statement.
        EXPECT_EQ(FirstError(source), expected) << c.statements;
    }
}

// NIL goes to a parameter exactly where the assignment parameter := NIL is
// allowed.
TEST(Checks, NilArgumentsGoWhereTheParameterTakesNil) {
    // The rows pair a parameter type with the verdict on NIL. DYNAMIQUE makes the difference for a
    // STRUCTURE: the same fields are accepted with it and refused without it.
    const struct {
        const char* parameter; // the declaration of Y, the second parameter
        // One verdict serves two calls, the APPEL of an action and the use of a function in an
        // expression, since the rule must not depend on how the module is called.
        bool accepted;
    } cases[] = {
        {"UNE LISTE", true},
        {"UNE LISTEBI DE CHAINES", true},
        {"UNE PILE DE CAR", true},
        {"UNE FILE DE (ENTIER, CHAINE)", true},
        {"UN ARB", true},
        {"UN ARM(3) DE CHAINES", true},
        {"UNE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE", true},
        {"UN TABLEAU(2, 3) DYNAMIQUE DE CAR", true},
        {"UN ENTIER", false},
        {"UN BOOLEEN", false},
        {"UN CAR", false},
        {"UNE CHAINE", false},
        {"UN VECTEUR(5) DE ENTIERS", false},
        {"UNE STRUCTURE (ENTIER, CHAINE)", false},
        {"UN FICHIER DE ENTIER BUFFER Bx", false},
    };
    for (const auto& c : cases) {
        const std::string source = std::string("SOIENT N UN ENTIER; Prendre UNE ACTION; Donner UNE FONCTION(ENTIER);\n") +
                                   "DEBUT\n  APPEL Prendre(N, NIL);\n  N := Donner(NIL)\nFIN\n"
                                   "ACTION Prendre(X, Y)\nSOIENT X UN ENTIER; Y " + c.parameter + ";\nDEBUT\nFIN\n"
                                   "FONCTION Donner(Y) : ENTIER\nSOIT Y " + c.parameter + ";\nDEBUT\n  Donner := 1\nFIN\n";
        // A refused type must give both messages, in source order: the error in the first call
        // does not stop the check of the second.
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{}
                       : std::vector<std::string>{
                             "3: NIL ne peut pas être passé au paramètre 2 de Prendre : passez une variable",
                             "4: NIL ne peut pas être passé au paramètre 1 de Donner : passez une variable"};
        // The whole list is compared, so an accepted row also proves that the declaration of Y
        // itself raises no error.
        EXPECT_EQ(Errors(analyse(source)), expected) << c.parameter;
    }
    // A module without that parameter: the count of arguments is the fault.
    EXPECT_EQ(FirstError(std::string(kHeader) + "  APPEL Trier(T, N, NIL)" + kModules),
              "10: Trier attend 2 argument(s), mais l'appel en donne 3");
}

// Covers faults that lie in the declarations or in the match between the main algorithm and its
// modules, which the fixed header of the other table could not express.
TEST(Checks, DeclarationsAndModules) {
    const Case cases[] = {
        {"SOIENT N UN ENTIER; N UNE CHAINE;\nDEBUT\nFIN\n", "1: N est déjà déclaré (ligne 1)"},
        {"SOIT V UN VECTEUR(0) DE ENTIERS;\nDEBUT\nFIN\n", "1: Taille de tableau impossible : 0 (il faut au moins 1)"},
        {"SOIT A UN ARM(1);\nDEBUT\nFIN\n", "1: Ordre d'arbre impossible : ARM(1) (il faut au moins 2)"},
        {"DEBUT\nFIN\nACTION P\nDEBUT\nFIN\n",
         "3: P n'est pas déclaré dans l'algorithme principal : ajoutez P UNE ACTION ou P UNE FONCTION(type) à ses "
         "déclarations"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\n",
         "1: P est déclaré mais n'est jamais défini après l'algorithme principal"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nFONCTION P(X) : ENTIER; SOIT X UN ENTIER;\nDEBUT\nFIN\n",
         "4: P est déclaré comme ACTION mais défini comme FONCTION"},
        {"SOIT F UNE FONCTION(ENTIER);\nDEBUT\nFIN\nFONCTION F(X) : CHAINE; SOIT X UN ENTIER;\nDEBUT\nFIN\n",
         "4: La fonction F est déclarée avec le résultat ENTIER mais définie avec le résultat CHAINE"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nACTION P(X)\nDEBUT\nFIN\n", "4: Paramètre non déclaré dans le module : X"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nACTION P(X, X)\nSOIT X UN ENTIER;\nDEBUT\nFIN\n",
         "4: Le paramètre X figure deux fois dans la liste"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nACTION P\nSOIT P UN ENTIER;\nDEBUT\nFIN\n",
         "5: P est le nom du module lui-même : choisissez un autre nom"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nACTION P\nSOIT Q UNE ACTION;\nDEBUT\nFIN\n",
         "5: Les actions et les fonctions se déclarent dans l'algorithme principal, pas dans un module"},
        {"SOIT P UNE ACTION;\nDEBUT\nFIN\nACTION P\nDEBUT\nFIN\nACTION P\nDEBUT\nFIN\n",
         "7: Le module P est défini deux fois"},
        {"SOIT P UNE ACTION; N UN ENTIER;\nDEBUT\nFIN\nACTION P(K)\nSOIT K UN ENTIER;\nDEBUT\n  POUR K := 1, 2 FPOUR\nFIN\n",
         "7: La variable de la boucle POUR doit être une variable du module ou de l'algorithme : K ne convient pas"},
    };
    // No prefix is added here, since these rows already carry their line number.
    for (const Case& c : cases) EXPECT_EQ(FirstError(c.statements), c.error) << c.statements;
}

TEST(Checks, ErrorsComeInOrderAndStopAtTheFirstSyntaxError) {
    const char* source =
        "SOIT N UN ENTIER;\n"
        "DEBUT\n"
        "  N := 'a';\n"    // 3: type
        "  X := 1;\n"      // 4: undeclared
        "  X := 2;\n"      // the same name again: said once
        "  N := (1;\n"     // 6: syntax
        "  Y := 1\n"       // after the syntax error: not checked
        "FIN\n";
    const std::vector<std::string> expected = {
        "3: Types incompatibles : on ne peut pas ranger une valeur de type CHAINE dans N, de type ENTIER",
        "4: Identificateur non déclaré : X",
        "6: ** ')' attendu ",
    };
    EXPECT_EQ(Errors(analyse(source)), expected);
}

TEST(Checks, ResolveNamesToSlotsAndTypeEveryExpression) {
    // The declarations are deliberately out of step with the module headers: T comes before the
    // parameter K, and Y, Z, X does not follow the header P(X, Y). A frame laid out in declaration
    // order would therefore fail the checks below.
    const char* source =
        "SOIENT N UN ENTIER; F UNE FONCTION(ENTIER); P UNE ACTION;\n"
        "DEBUT\n"
        "  N := F(N + 1);\n"
        "  APPEL P(N, 3);\n"
        "  APPEL P((N), N)\n"
        "FIN\n"
        "FONCTION F(K) : ENTIER;\n"
        "SOIENT T UN VECTEUR(2) DE CHAINES; K UN ENTIER;\n"
        "DEBUT\n"
        "  F := K;\n"
        "  SI F > N : F := F(F - 1) FSI\n"
        "FIN\n"
        "ACTION P(X, Y)\n"
        "SOIENT Y, Z, X DES ENTIERS;\n"
        "DEBUT\n"
        "  X := Y + Z\n"
        "FIN\n";
    const Analysis a = analyse(source);
    // ASSERT leaves the test at once, before the program is dereferenced. The streamed message is
    // evaluated on failure only, so front() is not called on the empty list of a successful
    // analysis.
    ASSERT_TRUE(a.ok()) << Errors(a).front();
    const Program& p = *a.program;
    ASSERT_EQ(p.globals.size(), 1u); // N; modules have no slot
    // Modules are indexed from 0: F is first and P second. The references taken from here on point
    // into the analysis result, which has to outlive them.
    const Module& f = *p.modules[0];
    // parameters first, then the other names, then the result
    ASSERT_EQ(f.frame.size(), 3u);
    EXPECT_EQ(f.frame[0]->name, "K");
    EXPECT_TRUE(f.frame[0]->isParameter);
    EXPECT_EQ(f.frame[1]->name, "T");
    EXPECT_EQ(f.frame[2], f.resultSymbol);
    // F := K sets the result, F(F - 1) calls F with the result minus one
    const auto& assign = f.body[0]->as<AssignStmt>();
    // Inside F the bare name F, used as a target, resolves to the result symbol and not to the
    // module.
    EXPECT_EQ(assign.target->symbol, f.resultSymbol);
    EXPECT_EQ(assign.target->storage, Storage::Local);
    // The slot is the position in the frame: K is 0, T is 1 and the result comes last at 2.
    EXPECT_EQ(assign.target->slot, 2);
    const auto& inner = f.body[1]->as<IfStmt>().then[0]->as<AssignStmt>();
    const auto& call = inner.value->as<CallExpr>();
    // The addresses are compared: the recursive call must lead to the very Module object held by
    // the program, not to a copy.
    EXPECT_EQ(call.module, &f);
    // In F(F - 1) the outer F is the call and the inner one, without arguments, reads the current
    // result.
    EXPECT_EQ(call.args[0].value->as<BinaryExpr>().left->as<NameExpr>().symbol, f.resultSymbol);
    // F - 1 is a computed value with no variable behind it, so it cannot be passed by reference.
    EXPECT_FALSE(call.args[0].byReference);
    // N inside F is the global
    const auto& cond = f.body[1]->as<IfStmt>().cond->as<BinaryExpr>();
    // The frame of F has no N, so the name falls back to the main algorithm's variable.
    EXPECT_EQ(cond.right->as<NameExpr>().storage, Storage::Global);
    EXPECT_EQ(cond.type, p.types.boolean());
    // P's parameters in header order: X then Y, then Z
    const Module& pm = *p.modules[1];
    // X has slot 0 although it is declared last, so the first argument of a call lines up with the
    // first parameter of the header.
    EXPECT_EQ(pm.frame[0]->name, "X");
    EXPECT_EQ(pm.frame[1]->name, "Y");
    EXPECT_EQ(pm.frame[2]->name, "Z");
    // APPEL P(N, 3): N is shared, 3 is copied
    const auto& appel = p.body[1]->as<CallStmt>();
    // Both arguments belong to the same call and both parameters are ENTIER, so the difference
    // comes from the form of the argument alone: a plain variable against a literal.
    EXPECT_TRUE(appel.args[0].byReference);
    EXPECT_FALSE(appel.args[1].byReference);
    EXPECT_EQ(appel.module, &pm);
    // (N) is an expression: the module works on a copy
    EXPECT_FALSE(p.body[2]->as<CallStmt>().args[0].byReference);
}

} // namespace
} // namespace w
