{ attendu : ligne 4 : Division par zéro : le diviseur vaut toujours 0 }
SOIT N UN ENTIER;
DEBUT
  N := 10 / 0
FIN
