/* Des accolades seules dans les commentaires de cette forme : } et { */
SOIT N UN ENTIER; /* une } fermante */
DEBUT
  N := 1; /* une { ouvrante */
  ECRIRE(N /* au milieu } d'une instruction { */ + 1);
  /* } */ ECRIRE(N)
FIN
/* fin } */
