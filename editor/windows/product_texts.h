// The texts that name and present the product, its team and its contact:
// one place for the start window, the environment window and the About box.
#pragma once

#include <QString>
#include <QStringList>

namespace product {

inline const QString kName = QStringLiteral("Orvane II +");
inline const QString kTeam = QStringLiteral("Équipe Orvane II+ pour Linux");
// How suggestions reach the team: the project has no address of its own.
inline const QString kContact =
    QStringLiteral("confiez vos suggestions à votre enseignant, qui nous les transmettra.");
inline const QString kPlatform = QStringLiteral("Linux (Debian 12)");

// The start window's banner.
inline const QString kBanner =
    QStringLiteral("Équipe Orvane II+ pour Linux  —  un logiciel libre pour enseigner "
                   "l'algorithmique");

// The start window's presentation, in four paragraphs.
inline const QStringList kPresentation = {
    QStringLiteral(
        "Orvane II + est un environnement où l'on écrit des algorithmes dans le langage "
        "algorithmique W, où on les arrange, les exécute pas à pas et les simule, puis où on "
        "les traduit automatiquement vers les langages PASCAL et C."),
    QStringLiteral("Le langage W permet d'écrire des algorithmes abstraits, indépendants de toute "
                   "représentation des données en mémoire."),
    QStringLiteral("Ce produit enseigne les bases de l'algorithmique et les principales "
                   "structures de données : tableaux, structures, fichiers, listes, files "
                   "d'attente, piles et arbres."),
    QStringLiteral("Son simulateur intégré vise la conception d'algorithmes assistée par "
                   "ordinateur ; son hypertexte intégré rend plus facile à comprendre la "
                   "traduction automatique vers PASCAL et C."),
};

// The environment window's definition of the word.
inline const QString kAlgorithmWord = QStringLiteral("algorithme");
inline const QString kAlgorithmKind = QStringLiteral("nom masculin");
inline const QString kAlgorithmDefinition =
    QStringLiteral("Suite finie d'instructions précises qui, appliquée aux données d'un problème, "
                   "conduit au résultat cherché en un nombre fini d'étapes, sans qu'il faille rien "
                   "deviner en chemin.");

} // namespace product
