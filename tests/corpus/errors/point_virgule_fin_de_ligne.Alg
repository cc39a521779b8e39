{ attendu : ligne 5 : ** ';' attendu à la fin de cette ligne, avant « Y » }
SOIENT X, Y DES ENTIERS;
DEBUT
  LIRE(X);
  X := X + 1
  Y := X * 2;
  ECRIRE(Y)
FIN
