// Algorithms that stop on a run-time fault, with the message the
// interpreter gives: the C program must stop with the same one.
#pragma once

namespace c_translator::test {

// Both strings are literals, so the table can be constexpr and needs no start-up code.
struct FaultCase {
    const char* algorithm;
    const char* message;
};

// Each algorithm must translate and compile, and must reach its fault without reading, because it
// is run on an empty input. A message shows values where the fault depends on them: T[I] with I =
// 11 is reported as T[11], and 7 / N with N = 0 as 7 / 0. The NIL and empty-machine messages quote
// the expression as written, as in INFO(FG(A)). The file case relies on absent.dat not existing in
// the folder of the run.
inline constexpr FaultCase kFaults[] = {
    {"SOIENT T UN VECTEUR(10) DE ENTIERS; I UN ENTIER;\nDEBUT\n  I := 11;\n  AFF_ELEMENT(T[I], 1)\nFIN\n",
     "Indice hors limites : T[11], bornes 1..10"},
    {"SOIENT M UN TABLEAU(2, 3) DE ENTIERS;\nDEBUT\n  ECRIRE(ELEMENT(M[3, 1]))\nFIN\n",
     "Indice hors limites : M[3, 1], bornes 1..2, 1..3"},
    {"SOIENT P UNE PILE DE ENTIERS; X UN ENTIER;\nDEBUT\n  CREERPILE(P);\n  DEPILER(P, X)\nFIN\n",
     "DEPILER(P, X) : la pile P est vide"},
    {"SOIENT F UNE FILE DE ENTIERS; X UN ENTIER;\nDEBUT\n  CREERFILE(F);\n  DEFILER(F, X)\nFIN\n",
     "DEFILER(F, X) : la file F est vide"},
    {"SOIT P UNE LISTE DE ENTIERS;\nDEBUT\n  P := NIL;\n  ECRIRE(VALEUR(SUIVANT(P)))\nFIN\n",
     "SUIVANT(P) : P vaut NIL, il ne désigne aucun objet"},
    {"SOIT A UN ARB DE ENTIERS;\nDEBUT\n  CREERNOEUD(A);\n  ECRIRE(INFO(FG(A)))\nFIN\n",
     "INFO(FG(A)) : FG(A) vaut NIL, il ne désigne aucun objet"},
    {"SOIT F UN FICHIER DE ENTIERS BUFFER B;\nDEBUT\n  OUVRIR(F, 'absent.dat', 'A')\nFIN\n",
     "Erreur de fichier : fichier introuvable : absent.dat"},
    {"SOIT N UN ENTIER;\nDEBUT\n  N := 0;\n  ECRIRE(7 / N)\nFIN\n", "Division par zéro : 7 / 0"},
    {"SOIT N UN ENTIER;\nDEBUT\n  N := 2147483647;\n  N := N + 1\nFIN\n",
     "Dépassement de capacité : 2147483647 + 1 ne tient pas dans un ENTIER (de -2147483648 à 2147483647)"},
};

} // namespace c_translator::test
