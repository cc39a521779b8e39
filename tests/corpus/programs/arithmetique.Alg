{ Arithmétique entière : opérations, priorités, division et reste }
SOIENT
  A, B, C DES ENTIERS;
DEBUT
  A := 17;
  B := 5;
  ECRIRE(A + B, A - B, A * B, A / B);
  C := MOD(A, B);
  ECRIRE(C);
  ECRIRE(-A + 2 * B, (A + B) * 2, A - B - 1);
  A := 0;
  POUR C := 1, 10
    A := A + C
  FPOUR;
  ECRIRE(A)
FIN
