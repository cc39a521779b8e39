// The faults that stop a run: outcome 3, the line, and a message naming what
// went wrong. The translated Pascal does worse in each case; what it does is
// said beside each one.
#include <gtest/gtest.h>

#include "session_support.h"

namespace executer::test {
namespace {

// One row of the table. The strings are literals, which live as long as the program, so rows can
// be copied freely into the test parameters.
struct Fault {
    const char* what;
    const char* algorithm;
    // What LIRE will find on standard input. An empty string means no data at all, which suits the
    // rows that never read.
    const char* input;
    long line;
    const char* message; // the start of the message
};

// Each algorithm runs correctly up to the line under test, so a wrong line number shows as clearly
// as a wrong message. In the product row, 65536 * 65536 is 4294967296, above the largest ENTIER,
// 2147483647. In the whole array row T[1] has a value, so the message must name T[2], the first
// gap. With "4\n" as input, N takes the only value and it is M that finds nothing.
const Fault kFaults[] = {
    // Pascal: no check, reads or writes outside the array.
    {"index outside the bounds",
     "SOIENT T UN VECTEUR(10) DE ENTIERS; I UN ENTIER;\nDEBUT\n  I := 11;\n  AFF_ELEMENT(T[I], 1)\nFIN",
     "", 4, "Indice hors limites : T[11], bornes 1..10"},
    {"index of two dimensions",
     "SOIENT M UN TABLEAU(2, 3) DE ENTIERS;\nDEBUT\n  AFF_ELEMENT(M[1, 1], 5);\n  ECRIRE(ELEMENT(M[1, 4]))\nFIN",
     "", 4, "Indice hors limites : M[1, 4], bornes 1..2, 1..3"},
    // Pascal: runtime error 200 (a crash).
    {"division by zero", "SOIENT N UN ENTIER;\nDEBUT\n  N := 0;\n  N := 7 / N\nFIN", "", 4,
     "Division par zéro : 7 / 0"},
    {"MOD by zero", "SOIENT N UN ENTIER;\nDEBUT\n  N := 0;\n  ECRIRE(MOD(7, N))\nFIN", "", 4,
     "Division par zéro : MOD(7, 0)"},
    // Pascal: wraps around to -2147483648.
    {"integer overflow", "SOIENT N UN ENTIER;\nDEBUT\n  N := 2147483647;\n  N := N + 1\nFIN", "", 4,
     "Dépassement de capacité : 2147483647 + 1 ne tient pas dans un ENTIER"},
    {"overflow in a product", "SOIENT N UN ENTIER;\nDEBUT\n  N := 65536;\n  ECRIRE(N * N)\nFIN", "", 4,
     "Dépassement de capacité : 65536 * 65536"},
    // Pascal: writes "Erreur : DEPILER sur une pile vide" among the results and halts.
    {"popping an empty stack",
     "SOIENT P UNE PILE DE ENTIERS; X UN ENTIER;\nDEBUT\n  CREERPILE(P);\n  DEPILER(P, X)\nFIN", "", 4,
     "DEPILER(P, X) : la pile P est vide"},
    {"taking from an empty queue",
     "SOIENT F UNE FILE DE CHAINES; X UNE CHAINE;\nDEBUT\n  CREERFILE(F);\n  DEFILER(F, X)\nFIN", "", 4,
     "DEFILER(F, X) : la file F est vide"},
    // Pascal: runtime error 216 (a crash), or garbage.
    {"VALEUR of NIL", "SOIENT P UNE LISTE DE ENTIERS;\nDEBUT\n  P := NIL;\n  ECRIRE(VALEUR(P))\nFIN", "", 4,
     "VALEUR(P) : P vaut NIL, il ne désigne aucun objet"},
    {"FG of NIL", "SOIENT A, B DES ARB DE ENTIERS;\nDEBUT\n  A := NIL;\n  B := FG(A)\nFIN", "", 4,
     "FG(A) : A vaut NIL, il ne désigne aucun objet"},
    {"a freed cell used again",
     "SOIENT P UNE LISTE DE ENTIERS;\nDEBUT\n  ALLOUER(P);\n  LIBERER(P);\n  AFF_VAL(P, 1)\nFIN", "", 5,
     "AFF_VAL(P, 1) : le maillon @1 désigné par P a été libéré"},
    {"a child number outside the order",
     "SOIENT A UN ARM(3) DE ENTIERS;\nDEBUT\n  CREERNOEUD(A);\n  ECRIRE(FILS(A, 4) = NIL)\nFIN", "", 4,
     "FILS(A, 4) : le numéro 4 est hors de 1..3"},
    // Pascal: 0 for a global, garbage for a local.
    {"a variable read before it has a value", "SOIENT N, M DES ENTIERS;\nDEBUT\n  M := 1;\n  ECRIRE(N + M)\nFIN",
     "", 4, "Variable N utilisée sans valeur"},
    {"an element read before it has a value",
     "SOIENT T UN VECTEUR(5) DE ENTIERS;\nDEBUT\n  AFF_ELEMENT(T[1], 4);\n  ECRIRE(ELEMENT(T[3]))\nFIN", "", 4,
     "Élément T[3] utilisé sans valeur"},
    {"a field read before it has a value",
     "SOIENT S UNE STRUCTURE (ENTIER, CHAINE);\nDEBUT\n  AFF_STRUCT(S, 1, 4);\n  ECRIRE(STRUCT(S, 2))\nFIN", "", 4,
     "Champ STRUCT(S, 2) utilisé sans valeur"},
    {"a whole array written with an element missing",
     "SOIENT T UN VECTEUR(3) DE ENTIERS;\nDEBUT\n  AFF_ELEMENT(T[1], 4);\n  ECRIRE(T)\nFIN", "", 4,
     "Élément T[2] utilisé sans valeur"},
    {"a function that gives no value",
     "SOIENT N UN ENTIER; F UNE FONCTION(ENTIER);\nDEBUT\n  N := F(1)\nFIN\nFONCTION F(K) : ENTIER;\nSOIT K UN "
     "ENTIER;\nDEBUT\n  K := K + 1\nFIN",
     "", 9, "La fonction F s'est terminée sans recevoir de valeur"},
    // Pascal: "Erreur de fichier : ..." among the results, then it halts.
    {"reading past the end of a file",
     "SOIENT F UN FICHIER DE ENTIERS BUFFER B;\nDEBUT\n  OUVRIR(F, 'vide.dat', 'N');\n  LIRESEQ(F, B)\nFIN", "", 4,
     "Erreur de fichier : lecture après la fin du fichier : vide.dat"},
    {"an unknown file mode",
     "SOIENT F UN FICHIER DE ENTIERS BUFFER B;\nDEBUT\n  OUVRIR(F, 'x.dat', 'L')\nFIN", "", 3,
     "Erreur de fichier : mode d'ouverture inconnu (N ou A attendu) : L : x.dat"},
    {"opening a file that does not exist",
     "SOIENT F UN FICHIER DE ENTIERS BUFFER B;\nDEBUT\n  OUVRIR(F, 'absent.dat', 'A')\nFIN", "", 3,
     "Erreur de fichier : fichier introuvable : absent.dat"},
    // Pascal: runtime error 202 (stack overflow).
    {"recursion too deep",
     "SOIENT N UN ENTIER; F UNE FONCTION(ENTIER);\nDEBUT\n  N := F(1)\nFIN\nFONCTION F(K) : ENTIER;\nSOIT K UN "
     "ENTIER;\nDEBUT\n  F := F(K + 1)\nFIN",
     "", 8, "Trop d'appels imbriqués (plus de 100000)"},
    // Pascal: runtime error 106 for a word, 0 at the end of the input.
    {"a data line that does not fit", "SOIENT N UN ENTIER;\nDEBUT\n  LIRE(N)\nFIN", "douze\n", 3,
     "Valeur « douze » lue pour N : un nombre entier est attendu"},
    {"no data left", "SOIENT N, M DES ENTIERS;\nDEBUT\n  LIRE(N);\n  LIRE(M)\nFIN", "4\n", 4,
     "Plus de données : LIRE attend une valeur pour M, mais l'entrée est finie"},
    {"a boolean that is neither TRUE nor FALSE", "SOIENT B UN BOOLEEN;\nDEBUT\n  LIRE(B)\nFIN", "oui\n", 3,
     "Valeur « oui » lue pour B : TRUE ou FALSE est attendu"},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Fault. Without it a
// failing row would be shown as raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }

class RunFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(RunFaults, StopTheRunWithTheirLineAndMessage) {
    const Fault& f = GetParam();
    // Built anew for each row: the row with absent.dat relies on the file not being there, and
    // vide.dat created by another row should not linger.
    RunFolder folder;
    const orvane::StatusReport report = folder.run(f.algorithm, f.input);
    // These are EXPECT and not ASSERT, so one failing row reports the outcome, the line and the
    // message together.
    EXPECT_EQ(report.outcome, orvane::Outcome::RunTimeFault) << report.message;
    EXPECT_EQ(report.number, f.line) << report.message;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // "starts with" test: it gives 0 on a match and npos otherwise.
    EXPECT_EQ(report.message.rfind(f.message, 0), 0u) << report.message;
    // The status file is compared whole, with the complete message of the report and not the start
    // kept in the table. For the division row it begins with "3 4", a line end, then "Division par
    // zéro : 7 / 0". No line end follows the message.
    EXPECT_EQ(folder.file(orvane::exchange::kStatusFile), "3 " + std::to_string(f.line) + "\n" + report.message);
}

INSTANTIATE_TEST_SUITE_P(Table, RunFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a name,
                             // and refuses duplicates. "VALEUR of NIL" becomes VALEUR_of_NIL, so
                             // two descriptions that differ only in punctuation or blanks would
                             // collide.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
} // namespace executer::test
