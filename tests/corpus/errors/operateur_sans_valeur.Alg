{ attendu : ligne 4 : ** Erreur dans une expression : il manque une valeur après « + » }
SOIT N UN ENTIER;
DEBUT
  N := N +* 2
FIN
