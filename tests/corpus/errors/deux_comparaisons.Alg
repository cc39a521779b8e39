{ attendu : ligne 5 : Une expression ne contient qu'une comparaison : écrivez par exemple (0 < N) ET (N < 5) }
SOIT N UN ENTIER;
DEBUT
  LIRE(N);
  SI 0 < N < 5 :
    ECRIRE('entre 1 et 4')
  FSI
FIN
