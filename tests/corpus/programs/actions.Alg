{ Actions : paramètres modifiés, arguments calculés, action sans paramètre }
SOIENT
  X, Y DES ENTIERS;
  Echanger UNE ACTION;
  Afficher UNE ACTION;
  Bonjour UNE ACTION;
DEBUT
  X := 1; Y := 2;
  APPEL Echanger(X, Y);
  APPEL Afficher(X, Y);
  APPEL Afficher(X + 10, Y * 10);
  APPEL Bonjour
FIN;
ACTION Echanger(A, B)
SOIENT A, B, T DES ENTIERS;
DEBUT
  T := A; A := B; B := T
FIN
ACTION Afficher(A, B);
SOIENT A, B DES ENTIERS;
DEBUT
  ECRIRE(A, B)
FIN
ACTION Bonjour
DEBUT
  ECRIRE('Bonjour')
FIN
