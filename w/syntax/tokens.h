// The token codes of W, shared by the front-end's lexer and parser and by the
// Translator's scanner. The numbers are fixed: the keyword table, the
// Translator's parse routines and its tests rely on them.
#pragma once

namespace w {

enum class Tok : unsigned char {
    End = 0,          // end of the algorithm (the "$" mark)
    Identifier = 1,
    TypeWord = 2,     // ENTIER(S), BOOLEEN(S), CAR, CARACTERE(S), CHAINE(S)
    Not = 3,          // NON, "^"
    MulOp = 4,        // "*", "/", "&", ET
    AddOp = 5,        // "+", "-", "!", OU
    Comparison = 6,   // "=", "#", "<", "<=", "<>", ">", ">=", "^="
    LParen = 7,
    RParen = 8,
    Comma = 9,
    Colon = 10,
    Semicolon = 11,
    Dot = 12,
    Assign = 13,      // ":="
    BoolConst = 14,   // VRAI, FAUX
    Tantque = 15,     // TANTQUE, TQ
    FinTantque = 16,  // FINTANTQUE, FTQ
    Si = 17,
    Nil = 18,
    Ecrire = 19,
    Lire = 20,
    Sinon = 21,
    Number = 22,
    Soit = 23,        // SOIT, SOIENT
    FinSi = 24,       // FINSI, FSI
    String = 25,
    OneArgOp = 26,    // ALLOUER, LIBERER, CREERPILE, FERMER...
    OneArgFunc = 27,  // VALEUR, SUIVANT, INFO, LONGCHAINE, ALEANOMBRE...
    Action = 28,      // ACTION(S)
    Fonction = 29,    // FONCTION(S)
    ThreeArgOp = 30,  // AFF_STRUCT, AFF_ENTETE, AFF_FILS, AFF_INFOR, LIREDIR, ECRIREDIR
    AffElement = 31,
    TreeFunc2 = 32,   // FILS, INFOR
    Element = 33,
    TwoArgFunc = 34,  // CARACT, ENTETE, EXP, MAX, MIN, MOD, STRUCT
    Arm = 35,
    Array = 36,       // TABLEAU(X), VECTEUR(S)
    LBracket = 37,
    RBracket = 38,
    Creation = 39,    // CREER_LISTE, INIT_TAB, INIT_STRUCT...
    Article = 40,     // UN, UNE, DES
    Debut = 41,
    Fin = 42,
    De = 43,
    Machine = 44,     // LISTE(S), LISTEBI, FILE(S), PILE(S), ARB
    Vers = 45,
    Pointeur = 46,    // POINTEUR(S)
    Pour = 47,
    FinPour = 48,     // FINPOUR, FPOUR
    Structure = 49,   // STRUCTURE(S)
    TwoArgOp = 50,    // AFF_VAL, EMPILER, DEPILER, ENFILER, AFF_FG...
    Appel = 51,
    Dynamique = 52,   // DYNAMIQUE(S)
    SeqFileOp = 53,   // LIRESEQ, ECRIRESEQ, RAJOUTER
    Fichier = 54,     // FICHIER(S)
    Buffer = 55,
    Ouvrir = 56,
    FileFunc = 57,    // FINFICH, ALLOC_BLOC
};

inline constexpr int kTokenCodeCount = 58;

// The number of a token code, as the Translator stores it.
constexpr int code(Tok t) { return static_cast<int>(t); }

} // namespace w
