// Every text the Installer shows or writes, in one place.
#pragma once

#include <array>

namespace installer::texts {

inline constexpr char kCaption[] = "Programme d'installation de Orvane 2 +";

// Controls: caption, then hint.
inline constexpr char kChooseButton[] = "Répertoire d'installation";
inline constexpr char kChooseHint[] = "Sélectionner le répertoire d'installation";
inline constexpr char kNoBlankNote[] = "(Ne contenant pas d'espace)";
inline constexpr char kInstallButton[] = "Installer";
inline constexpr char kInstallHint[] = "Installer le logiciel";
inline constexpr char kCancelButton[] = "Annuler";
inline constexpr char kCancelHint[] = "Annuler l'installation";
inline constexpr char kCloseButton[] = "Fermer";
inline constexpr char kInstallsInto[] = "Installation dans : ";
inline constexpr char kMenuEntryBox[] = "Créer un raccourci dans le menu des applications";
inline constexpr char kMenuEntryHint[] =
    "Ajouter Orvane 2 + au menu des applications après une installation réussie";

// The instructions, one line each.
inline constexpr std::array<const char*, 10> kInstructions = {
    "Pour installer Orvane2_plus",
    "- Sélectionner un répertoire d'installation",
    "- Lancer Installer",
    "",
    "Pour exécuter le programme",
    "- Aller au Répertoire d'installation",
    "- Aller au répertoire  Lw_Editeur",
    "- Lancer Orvane2_plus",
    "",
    "Vous pouvez créer un raccourci sur le bureau",
};

// Messages and status.
inline constexpr char kNoFolder[] = "Introduire le répertoire d'installation";
inline constexpr char kOtherFolder[] = "Choisir un autre répertoire d'installation";
inline constexpr char kCopying[] = "Copie en cours ...";
inline constexpr char kCopyingFolder[] = "Copie en cours ... //";
inline constexpr char kFailedFile[] = "Fichier ";
inline constexpr char kDone[] = "Installation terminée";
inline constexpr char kDoneWithErrors[] = "Installation terminée mais il y a des erreurs";
inline constexpr char kStopped[] = "Installation interrompue";
inline constexpr char kCloseHint[] = "Fermer le programme d'installation";

// Final status colours (red, green, blue).
inline constexpr std::array<int, 3> kDoneColour = {0x6A, 0xF5, 0x47};
inline constexpr std::array<int, 3> kErrorColour = {0xF9, 0x00, 0x00};

// The folder the Installer copies, next to its own program, and the file in
// the copied tree's editor folder that records the installation root.
inline constexpr char kSourceTreeName[] = "Repertoires_Installation";
inline constexpr char kRootFile[] = "Lw_Editeur/chemin.txt";
inline constexpr char kEditorFolder[] = "Lw_editeur";
inline constexpr char kEditorProgram[] = "orvane2_plus";

} // namespace installer::texts
