{ Fonctions de chaque type scalaire, récursives, appelées avec des expressions }
SOIENT
  N UN ENTIER;
  Fact UNE FONCTION(ENTIER);
  Fib UNE FONCTION(ENTIER);
  Pair UNE FONCTION(BOOLEEN);
  Signe UNE FONCTION(CAR);
  Double UNE FONCTION(CHAINE);
DEBUT
  N := 5;
  ECRIRE(Fact(N), Fib(10), Fact(N - 2));
  ECRIRE(Pair(N), Pair(N + 1));
  ECRIRE(Signe(-3), Double('ab'))
FIN
FONCTION Fact(K) : ENTIER;
SOIT K UN ENTIER;
DEBUT
  SI K <= 1 : Fact := 1
  SINON Fact := K * Fact(K - 1)
  FSI
FIN
FONCTION Fib(K) : ENTIER;
SOIENT K, A, B DES ENTIERS;
DEBUT
  SI K < 2 : Fib := K
  SINON
    A := K - 1; B := K - 2;
    Fib := Fib(A) + Fib(B)
  FSI
FIN
FONCTION Pair(K) : BOOLEEN;
SOIT K UN ENTIER;
DEBUT
  Pair := MOD(K, 2) = 0
FIN
FONCTION Signe(K) : CAR;
SOIT K UN ENTIER;
DEBUT
  SI K < 0 : Signe := '-' SINON Signe := '+' FSI
FIN
FONCTION Double(S) : CHAINE;
SOIT S UNE CHAINE;
DEBUT
  Double := S + S
FIN
