/*
 * Gives the C names of library routines in two ways: built from block, field number and key for
 * the typed sections, looked up in a constant table for the shared ones. A second table tells
 * which blocks are written field by field. The functions only read these tables.
 */
#include "routine_names.h"

namespace c_translator {
namespace {

// Section and block together identify a routine, since blocks such as ENTIER and CHAINE occur in
// both ECRIRE and LIRE.
struct SharedRoutine {
    const char* section;
    const char* block;
    const char* name;
};

// The routines of the shared sections that the generated statements call.
constexpr SharedRoutine kSharedRoutines[] = {
    {"BASE", "NOUVEAU", "w_nouveau"},
    {"ENTIERS", "SOMME", "w_somme"},
    {"ENTIERS", "DIFFERENCE", "w_difference"},
    {"ENTIERS", "PRODUIT", "w_produit"},
    {"ENTIERS", "QUOTIENT", "w_quotient"},
    {"ENTIERS", "OPPOSE", "w_oppose"},
    {"CHAINES", "LITTERAL", "w_chaine"},
    {"CHAINES", "CAR_EN_CHAINE", "w_car_en_chaine"},
    {"CHAINES", "CONCATENER", "w_concatener"},
    {"CHAINES", "COMPARER", "w_comparer"},
    {"ECRIRE", "ENTIER", "w_ecrire_entier"},
    {"ECRIRE", "BOOLEEN", "w_ecrire_booleen"},
    {"ECRIRE", "CAR", "w_ecrire_car"},
    {"ECRIRE", "CHAINE", "w_ecrire_chaine"},
    {"LIRE", "ENTIER", "w_lire_entier"},
    {"LIRE", "BOOLEEN", "w_lire_booleen"},
    {"LIRE", "CAR", "w_lire_car"},
    {"LIRE", "CHAINE", "w_lire_chaine"},
    {"STANDARD", "ALEANOMBRE", "ALEANOMBRE"},
    {"STANDARD", "ALEACHAINE", "ALEACHAINE"},
    {"STANDARD", "LONGCHAINE", "LONGCHAINE"},
    {"STANDARD", "CARACT", "CARACT"},
    {"STANDARD", "MAX", "MAX"},
    {"STANDARD", "MIN", "MIN"},
    {"STANDARD", "MOD", "MOD"},
    {"STANDARD", "EXP", "EXP"},
};

struct PerFieldBlock {
    const char* section;
    const char* block;
};

// Base names without a number: "STRUCT" matches, "STRUCT2" does not.
constexpr PerFieldBlock kPerFieldBlocks[] = {
    {"STRUCTURE", "STRUCT"},
    {"STRUCTURE", "AFF_STRUCT"},
    {"FICHIER", "ENTETE"},
    {"FICHIER", "AFF_ENTETE"},
};

} // namespace

std::string routineName(const std::string& block, const std::string& key, int field) {
    // A field of 0 or less adds no number: "AFF_STRUCT", "TIS", 1 gives "AFF_STRUCT1_TIS", and 0
    // gives "AFF_STRUCT_TIS".
    return block + (field > 0 ? std::to_string(field) : "") + "_" + key;
}

bool isPerFieldBlock(const std::string& section, const std::string& block) {
    for (const PerFieldBlock& p : kPerFieldBlocks)
        if (section == p.section && block == p.block) return true;
    return false;
}

std::string sharedRoutineName(const std::string& section, const std::string& block) {
    for (const SharedRoutine& r : kSharedRoutines)
        if (section == r.section && block == r.block) return r.name;
    // Callers must be ready for the empty name: "LIRE", "CHAINE" is listed, but "BASE", "CHAINE"
    // is not.
    return "";
}

} // namespace c_translator
