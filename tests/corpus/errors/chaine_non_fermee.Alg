{ attendu : ligne 4 : Chaîne de caractères jamais fermée : elle s'ouvre à cette ligne et il manque son apostrophe finale }
SOIT N UN ENTIER;
DEBUT
  ECRIRE('Bonjour);
  N := 1;
  ECRIRE(N)
FIN
