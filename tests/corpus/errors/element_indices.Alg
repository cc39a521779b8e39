{ attendu : ligne 4 : VECTEUR(3, 3) DE ENTIER a 2 dimension(s), mais 1 indice(s) sont donnés }
SOIENT M UN VECTEUR(3, 3) DE ENTIERS; X UN ENTIER;
DEBUT
  X := ELEMENT(M[2])
FIN
