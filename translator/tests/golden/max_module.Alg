{ Maximum de deux entiers lus }
SOIENT
  A, B UN ENTIER;
  Plus UNE FONCTION(ENTIER);
  Dire UNE ACTION;
DEBUT
  LIRE(A, B);
  SI Plus(A, B) = A : APPEL Dire('A') SINON APPEL Dire('B') FSI;
  TANTQUE A > 0 : A := A - 1 FTQ;
  POUR A := 1, 2
    ECRIRE(MAX(A, B))
  FPOUR
FIN
FONCTION Plus(X, Y) : ENTIER;
SOIT X, Y DES ENTIERS;
DEBUT
  SI X > Y : Plus := X SINON Plus := Y FSI
FIN
ACTION Dire(C)
SOIT C UNE CHAINE;
DEBUT
  ECRIRE('Le plus grand est', C)
FIN
