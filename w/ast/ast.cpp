/*
 * Maps the operators, built-in functions, operations and creations of the tree to the W words that
 * stand for them. The name functions are plain switches over an enum and return string literals,
 * so the caller never frees the result and may keep the pointer. They hold no state and can be
 * called in any order. The tree dump builds its lines from these texts.
 */
#include "w/ast/ast.h"

namespace w {

// Relies on the order of BinaryOp: the six comparisons stand last, from Eq (6) to Ge (11). And (5)
// gives false and Ne (7) gives true. An operator added after Eq would count as a comparison, so
// arithmetic and logical ones must go before it.
bool isComparison(BinaryOp op) { return op >= BinaryOp::Eq; }

// Gives one spelling per operator, whatever the source used: a test written with # or ^= comes out
// as "<>", and & comes out as "ET".
const char* binaryOpText(BinaryOp op) {
    switch (op) {
    case BinaryOp::Add: return "+";
    case BinaryOp::Sub: return "-";
    case BinaryOp::Or: return "OU";
    case BinaryOp::Mul: return "*";
    case BinaryOp::Div: return "/";
    case BinaryOp::And: return "ET";
    case BinaryOp::Eq: return "=";
    case BinaryOp::Ne: return "<>";
    case BinaryOp::Lt: return "<";
    case BinaryOp::Le: return "<=";
    case BinaryOp::Gt: return ">";
    case BinaryOp::Ge: return ">=";
    }
    // Reached only by a value that matches no enumerator, such as a bad cast; without it the
    // function would end with no result. The other name functions close the same way.
    return "?";
}

// Cases are matched by enumerator, not by position, so reordering Builtin does not disturb this
// table; a new enumerator needs its own case or it prints as "?".
const char* builtinName(Builtin b) {
    switch (b) {
    case Builtin::AleaChaine: return "ALEACHAINE";
    case Builtin::AleaNombre: return "ALEANOMBRE";
    case Builtin::Degre: return "DEGRE";
    case Builtin::Fd: return "FD";
    case Builtin::Fg: return "FG";
    case Builtin::FileVide: return "FILEVIDE";
    case Builtin::Info: return "INFO";
    case Builtin::LongChaine: return "LONGCHAINE";
    case Builtin::Pere: return "PERE";
    case Builtin::PileVide: return "PILEVIDE";
    case Builtin::Precedent: return "PRECEDENT";
    case Builtin::Suivant: return "SUIVANT";
    case Builtin::Valeur: return "VALEUR";
    case Builtin::Fils: return "FILS";
    case Builtin::Infor: return "INFOR";
    case Builtin::Caract: return "CARACT";
    case Builtin::Exp: return "EXP";
    case Builtin::Max: return "MAX";
    case Builtin::Min: return "MIN";
    case Builtin::Mod: return "MOD";
    case Builtin::AllocBloc: return "ALLOC_BLOC";
    case Builtin::FinFich: return "FINFICH";
    }
    return "?";
}

// The underscores follow no rule that could be computed from the enumerators (LIBERERNOEUD but
// LIBER_STRUCT), so each word is spelled out.
const char* operationName(Operation op) {
    switch (op) {
    case Operation::AllocStruct: return "ALLOC_STRUCT";
    case Operation::AllocTab: return "ALLOC_TAB";
    case Operation::Allouer: return "ALLOUER";
    case Operation::CreerFile: return "CREERFILE";
    case Operation::CreerNoeud: return "CREERNOEUD";
    case Operation::CreerPile: return "CREERPILE";
    case Operation::Fermer: return "FERMER";
    case Operation::Liberer: return "LIBERER";
    case Operation::LibererNoeud: return "LIBERERNOEUD";
    case Operation::LiberStruct: return "LIBER_STRUCT";
    case Operation::LiberTab: return "LIBER_TAB";
    case Operation::AffAdr: return "AFF_ADR";
    case Operation::AffAdrd: return "AFF_ADRD";
    case Operation::AffAdrg: return "AFF_ADRG";
    case Operation::AffDegre: return "AFF_DEGRE";
    case Operation::AffFd: return "AFF_FD";
    case Operation::AffFg: return "AFF_FG";
    case Operation::AffInfo: return "AFF_INFO";
    case Operation::AffPere: return "AFF_PERE";
    case Operation::AffVal: return "AFF_VAL";
    case Operation::Defiler: return "DEFILER";
    case Operation::Depiler: return "DEPILER";
    case Operation::Empiler: return "EMPILER";
    case Operation::Enfiler: return "ENFILER";
    case Operation::AffEntete: return "AFF_ENTETE";
    case Operation::AffFils: return "AFF_FILS";
    case Operation::AffInfor: return "AFF_INFOR";
    case Operation::AffStruct: return "AFF_STRUCT";
    case Operation::EcrireDir: return "ECRIREDIR";
    case Operation::LireDir: return "LIREDIR";
    case Operation::AffElement: return "AFF_ELEMENT";
    case Operation::Ouvrir: return "OUVRIR";
    case Operation::EcrireSeq: return "ECRIRESEQ";
    case Operation::LireSeq: return "LIRESEQ";
    case Operation::Rajouter: return "RAJOUTER";
    }
    return "?";
}

// CreerFile and CreerPile exist in both Operation and Creation. Here they carry an underscore,
// CREER_FILE, whereas operationName gives CREERFILE; mixing the two would name a different
// statement.
const char* creationName(Creation c) {
    switch (c) {
    case Creation::CreerArb: return "CREER_ARB";
    case Creation::CreerArm: return "CREER_ARM";
    case Creation::CreerFile: return "CREER_FILE";
    case Creation::CreerListe: return "CREER_LISTE";
    case Creation::CreerListeBi: return "CREER_LISTEBI";
    case Creation::CreerPile: return "CREER_PILE";
    case Creation::InitStruct: return "INIT_STRUCT";
    case Creation::InitTab: return "INIT_TAB";
    case Creation::InitVect: return "INIT_VECT";
    }
    return "?";
}

} // namespace w
