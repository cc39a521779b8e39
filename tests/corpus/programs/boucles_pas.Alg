{ POUR avec et sans pas }
SOIT I UN ENTIER;
DEBUT
  POUR I := 1, 9, 2
    ECRIRE(I)
  FPOUR;
  POUR I := 3, 1, -1 :
    ECRIRE(I)
  FPOUR;
  POUR I := 10, 1, -4
    ECRIRE(I)
  FPOUR;
  POUR I := 1, 2, +1
    ECRIRE(I)
  FINPOUR;
  POUR I := 5, 4
    ECRIRE(I)
  FPOUR
FIN
