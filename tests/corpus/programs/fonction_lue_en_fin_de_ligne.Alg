{ Le nom d'une fonction lu en fin de ligne, dernière instruction d'un bloc }
SOIENT N UN ENTIER; Cumul UNE FONCTION(ENTIER);
DEBUT
  N := 4;
  ECRIRE(Cumul(N))
FIN
FONCTION Cumul(N) : ENTIER;
SOIENT N, I, Dernier DES ENTIERS;
DEBUT
  Cumul := 0;
  POUR I := 1, N  Cumul := Cumul + I; Dernier := Cumul  FPOUR;
  Cumul := Dernier
FIN
