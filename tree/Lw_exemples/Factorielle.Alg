{ Factorielle, de deux façons : par une boucle et par récursivité.
  Une FONCTION est déclarée dans l'algorithme principal, puis écrite après
  son FIN ; son résultat s'affecte au nom de la fonction. }
SOIENT
  N, K DES ENTIERS;
  FactRec UNE FONCTION(ENTIER);
  FactIter UNE FONCTION(ENTIER);
DEBUT
  LIRE(N);
  POUR K := 0, N
    ECRIRE(FactIter(K), FactRec(K))
  FPOUR
FIN
FONCTION FactIter(M) : ENTIER;
SOIENT M, I, P DES ENTIERS;
DEBUT
  P := 1;
  POUR I := 2, M
    P := P * I
  FPOUR;
  FactIter := P
FIN
FONCTION FactRec(M) : ENTIER;
SOIT M UN ENTIER;
DEBUT
  SI M <= 1 : FactRec := 1
  SINON FactRec := M * FactRec(M - 1)     { appel récursif }
  FSI
FIN
