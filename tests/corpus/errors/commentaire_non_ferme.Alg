/* attendu : ligne 4 : Commentaire jamais fermé : il s'ouvre à cette ligne et il manque son « } » */
SOIT N UN ENTIER;
DEBUT
  N := 1; { on commence à 1
  ECRIRE(N)
FIN
