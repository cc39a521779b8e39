{ attendu : ligne 4 : Identificateur non déclaré : Total }
SOIT N UN ENTIER;
DEBUT
  N := Total
    + 1
FIN
