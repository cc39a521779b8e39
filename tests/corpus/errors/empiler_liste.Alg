{ attendu : ligne 5 : EMPILER s'applique à une PILE, pas à une valeur de type LISTE DE ENTIER }
SOIT L UNE LISTE DE ENTIERS;
DEBUT
  ALLOUER(L);
  EMPILER(L, 3)
FIN
