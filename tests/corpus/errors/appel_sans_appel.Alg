{ attendu : ligne 5 : Un appel d'action s'écrit avec APPEL : APPEL Afficher(...) }
SOIENT N UN ENTIER; Afficher UNE ACTION;
DEBUT
  N := 3;
  Afficher(N)
FIN
ACTION Afficher(K)
SOIT K UN ENTIER;
DEBUT
  ECRIRE(K)
FIN
