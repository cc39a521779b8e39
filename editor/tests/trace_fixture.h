// A simulation trace as the simulator writes it, for the replay tests: a
// POUR whose body calls a function (algorithm lines 17 and 18), then a
// TANTQUE, then the closing line.
#pragma once

namespace edtest {

inline const char* const kLoopsAndCallTrace = R"(  4  S := 0
  5  POUR I = 1
  6  APPEL Carre(1)
 17  Carre := 1
 18  <<< Fin module Carre = 1
  6  S := 1
  5  POUR I = 2
  6  APPEL Carre(2)
 17  Carre := 4
 18  <<< Fin module Carre = 4
  6  S := 5
  7  +++ Sortie boucle "POUR"
  8  N := 3
  9  TANTQUE N > 1 : VRAI
 10  N := 2
  9  TANTQUE N > 1 : FAUX
 11  +++ Sortie boucle "TANTQUE"
 12  ECRIRE 5
 12  ECRIRE 1
 13  Fin de l'algorithme
)";

} // namespace edtest
