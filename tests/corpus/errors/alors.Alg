{ attendu : ligne 5 : « ALORS » n'est pas un mot de W : écrivez SI condition : instructions FSI }
SOIT N UN ENTIER;
DEBUT
  LIRE(N);
  SI N > 1 ALORS
    ECRIRE('grand')
  FSI
FIN
