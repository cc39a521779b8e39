{ attendu : ligne 4 : Echanger attend 2 argument(s), mais l'appel en donne 1 }
SOIENT A, B DES ENTIERS; Echanger UNE ACTION;
DEBUT
  APPEL Echanger(A)
FIN
ACTION Echanger(X, Y)
SOIENT X, Y, Z DES ENTIERS;
DEBUT
  Z := X; X := Y; Y := Z
FIN
