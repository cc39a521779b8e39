{ attendu : ligne 4 : Carre est une FONCTION : on ne l'appelle pas par APPEL, on utilise sa valeur, par exemple X := Carre(...) }
SOIENT N UN ENTIER; Carre UNE FONCTION(ENTIER);
DEBUT
  APPEL Carre(N)
FIN
FONCTION Carre(X) : ENTIER;
SOIT X UN ENTIER;
DEBUT
  Carre := X * X
FIN
