{ Un algorithme qui montre les commentaires
  sur plusieurs lignes }
SOIENT
  N UN ENTIER; { le compteur }
  Carre UNE FONCTION(ENTIER);
DEBUT
  /* début du corps */
  N := 3; { après un point-virgule }
  N := N + { au milieu } 1;
  ECRIRE(Carre(N)) /* avant la fin */
FIN { après la fin }
/* entre deux modules */
FONCTION Carre(K) : ENTIER;
SOIT K UN ENTIER;
DEBUT
  Carre := K * K { dernier }
FIN
{ tout à la fin }
