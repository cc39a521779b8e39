{ attendu : ligne 5 : On ne peut pas lire T[...] directement : pour lire un élément, écrivez ELEMENT(T[indice]) }
SOIENT T UN VECTEUR(5) DE ENTIERS; X UN ENTIER;
DEBUT
  AFF_ELEMENT(T[1], 4);
  X := T[1]
FIN
