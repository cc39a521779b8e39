{ attendu : ligne 6 : VALEUR s'applique à une LISTE ou une LISTEBI, pas à une valeur de type PILE DE ENTIER }
SOIENT P UNE PILE DE ENTIERS; X UN ENTIER;
DEBUT
  CREERPILE(P);
  EMPILER(P, 4);
  X := VALEUR(P)
FIN
