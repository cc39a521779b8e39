{ attendu : ligne 5 : AFF_VAL : il faut une valeur de type ENTIER, pas de type CHAINE }
SOIT L UNE LISTE DE ENTIERS;
DEBUT
  ALLOUER(L);
  AFF_VAL(L, 'dix')
FIN
