// Every numbered syntax error, raised by a small algorithm, with the message
// and line it reports in the dialog and the status file.
#include "test_support.h"

namespace {

// One program holding a single error, with what the run must report for it. The message is
// compared byte for byte in both the dialog and the status file, so trailing blanks and doubled
// blanks in it count.
struct Case {
    std::string source;
    std::string message; // as the status file holds it
    // Counted from 1, at the token that reveals the error rather than where the missing one
    // belongs: in "SOIT N UN ENTIER\nDEBUT FIN" the semicolon is missed only on reading DEBUT, so
    // the line is 2.
    long line;
};

TEST(SyntaxErrors, EachNumberHasItsExactMessage) {
    const std::vector<Case> cases = {
        {"SOIT F UNE FONCTION ENTIER;\nDEBUT FIN", "** '(' attendu ", 1},
        {"SOIT T UN VECTEUR(N) DE ENTIERS;\nDEBUT FIN", "** 'Constante numérique attendu ", 1},
        {"SOIT X UN ENTIER;\nDEBUT\n X := (1\nFIN", "** ')' attendu ", 4},
        {"SOIT X UN ENTIER;\nDEBUT TANTQUE X < 1 : X := 1\nFIN", "** ';' ou 'Fintantque' attendu ", 3},
        {"DEBUT SI 1 < 2 :\nFIN", "** ';' ou 'Finsi' attendu ", 2},
        {"SOIT I UN ENTIER;\nDEBUT POUR I := 1 FPOUR FIN", "** ',' attendu ", 2},
        {"DEBUT POUR 1 FIN", "** Identificateur attendu", 1},
        {"SOIT X UN ENTIER;\nDEBUT X 1 FIN", "** ':=' attendu ", 2},
        {"SOIT N ENTIER;\nDEBUT FIN", "** ':' attendu", 1},
        {"DEBUT\n", "** ';' ou 'Fin' attendu", 1},
        {"SOIT X UN ENTIER;\nDEBUT X := ) FIN", "** Erreur dans une expression ", 2},
        {"X := 1", "** Erreur dans une déclaration ", 1},
        {"SOIT P UN POINTEUR LISTE;\nDEBUT FIN", "** 'Vers' attendu", 1},
        {"DEBUT FIN\nDEBUT FIN", "** 'ACTION ou FONCTION' attendue", 2},
        {"SOIT N UN ENTIER\nDEBUT FIN", "** ';' attendu", 2},
        {"SOIT N, 3 DES ENTIERS;\nDEBUT FIN", "** Identificateur  erroné  dans une liste d'identificateurs", 1},
        {"SOIENT T UN VECTEUR(3) DE ENTIERS; X UN ENTIER;\nDEBUT X := ELEMENT(T) FIN", "** '[' attendu", 2},
        {"SOIENT T UN VECTEUR(3) DE ENTIERS; X UN ENTIER;\nDEBUT X := ELEMENT(T[1) FIN", "** ']' attendu", 2},
        {"SOIT L UNE LISTE DE;\nDEBUT FIN", "** Identificateur de type attendu", 1},
        {"SOIT V UN VECTEUR(10) ENTIER;\nDEBUT FIN", "** Mot-clé DE attendu", 1},
        {"SOIT F UN FICHIER DE ENTIER V;\nDEBUT FIN", "** Mot-clé BUFFER attendu", 1},
        // A number outside 1 to 21 has no text.
        {"DEBUT + FIN", "", 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so f_erreur.txt cannot be left over from the case before.
        translator::test::Workspace ws;
        const translator::RunOutcome outcome = ws.translate(c.source);
        EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::SyntaxError) << c.source;
        // Nothing is put between message and line number, so "** ':' attendu" gives "attendu(Ligne
        // 1)".
        EXPECT_EQ(outcome.dialogText,
                  "Erreur syntaxique :" + c.message + "(Ligne " + std::to_string(c.line) + ")")
            << c.source;
        // The message follows on the second line with no line end after it; with an empty message
        // the file stops right after "2 1\n".
        EXPECT_EQ(ws.read("f_erreur.txt"), "2 " + std::to_string(c.line) + "\n" + c.message)
            << c.source;
    }
}

} // namespace
