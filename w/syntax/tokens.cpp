/*
 * Turns a token code into a short French phrase that can be shown to the user. Codes that stand
 * for one word or sign give that word or sign, and codes that group several words give a general
 * description.
 */
#include "w/syntax/tokens.h"

namespace w {

// The result depends on the code alone, not on what was written; the exact spelling is in
// Token::text.
std::string_view tokenName(Tok t) {
    switch (t) {
    case Tok::End: return "la fin du texte";
    case Tok::Identifier: return "un identificateur";
    case Tok::TypeWord: return "un type";
    // The sign "^" has this code too, so it is also named NON.
    case Tok::Not: return "NON";
    // Shares its phrase with AddOp: the text cannot be used to tell codes apart.
    case Tok::MulOp: return "un opérateur";
    case Tok::AddOp: return "un opérateur";
    case Tok::Comparison: return "une comparaison";
    case Tok::LParen: return "« ( »";
    case Tok::RParen: return "« ) »";
    case Tok::Comma: return "« , »";
    case Tok::Colon: return "« : »";
    case Tok::Semicolon: return "« ; »";
    case Tok::Dot: return "« . »";
    case Tok::Assign: return "« := »";
    case Tok::BoolConst: return "VRAI ou FAUX";
    case Tok::Tantque: return "TANTQUE";
    // Both FINTANTQUE and FTQ arrive here and are named by the short form, as with FSI and FPOUR
    // below.
    case Tok::FinTantque: return "FTQ";
    case Tok::Si: return "SI";
    case Tok::Nil: return "NIL";
    case Tok::Ecrire: return "ECRIRE";
    case Tok::Lire: return "LIRE";
    case Tok::Sinon: return "SINON";
    case Tok::Number: return "un nombre";
    case Tok::Soit: return "SOIT";
    case Tok::FinSi: return "FSI";
    case Tok::String: return "une chaîne";
    case Tok::OneArgOp: return "une opération";
    case Tok::OneArgFunc: return "une fonction";
    case Tok::Action: return "ACTION";
    case Tok::Fonction: return "FONCTION";
    case Tok::ThreeArgOp: return "une opération";
    case Tok::AffElement: return "AFF_ELEMENT";
    case Tok::TreeFunc2: return "une fonction";
    case Tok::Element: return "ELEMENT";
    case Tok::TwoArgFunc: return "une fonction";
    case Tok::Arm: return "ARM";
    case Tok::Array: return "TABLEAU";
    case Tok::LBracket: return "« [ »";
    case Tok::RBracket: return "« ] »";
    case Tok::Creation: return "une opération de création";
    // Stands for UNE and DES as well.
    case Tok::Article: return "UN";
    case Tok::Debut: return "DEBUT";
    case Tok::Fin: return "FIN";
    case Tok::De: return "DE";
    case Tok::Machine: return "une machine";
    case Tok::Vers: return "VERS";
    case Tok::Pointeur: return "POINTEUR";
    case Tok::Pour: return "POUR";
    case Tok::FinPour: return "FPOUR";
    case Tok::Structure: return "STRUCTURE";
    case Tok::TwoArgOp: return "une opération";
    case Tok::Appel: return "APPEL";
    case Tok::Dynamique: return "DYNAMIQUE";
    case Tok::SeqFileOp: return "une opération de fichier";
    case Tok::Fichier: return "FICHIER";
    case Tok::Buffer: return "BUFFER";
    case Tok::Ouvrir: return "OUVRIR";
    case Tok::FileFunc: return "une fonction de fichier";
    }
    // Every enumerator returns above, so this is reached only by a number cast to Tok from outside
    // 0..57. Without a default label, compilers can warn when a new code has no case.
    return "";
}

} // namespace w
