{ Tableaux statiques à une et deux dimensions, tableaux dynamiques,
  tableaux de structures, indices calculés }
SOIENT
  T, U DES VECTEURS(5) DE ENTIERS;
  M UN TABLEAU(2, 3) DE ENTIERS;
  D UN TABLEAU(4) DYNAMIQUE DE ENTIERS;
  C UN VECTEUR(3) DE CHAINES;
  E UN VECTEUR(3) DE (ENTIER, CHAINE);
  S UNE STRUCTURE (ENTIER, CHAINE);
  B UN TABLEAU(2, 2) DE BOOLEENS;
  I, J, K DES ENTIERS;
DEBUT
  POUR I := 1, 5
    AFF_ELEMENT(T[I], I * I)
  FPOUR;
  ECRIRE(ELEMENT(T[2 + 1]), ELEMENT(T[ELEMENT(T[2]) + 1]));
  POUR I := 5, 1, -2
    ECRIRE(ELEMENT(T[I]))
  FPOUR;
  { copie d'un tableau statique : les deux restent distincts }
  U := T;
  AFF_ELEMENT(U[1], 0);
  ECRIRE(ELEMENT(T[1]), ELEMENT(U[1]));
  { deux dimensions }
  POUR I := 1, 2
    POUR J := 1, 3
      AFF_ELEMENT(M[I, J], 10 * I + J)
    FPOUR
  FPOUR;
  ECRIRE(M);
  J := 3;
  ECRIRE(ELEMENT(M[2, J - 1]));
  AFF_ELEMENT(M[3 - 1, J], ELEMENT(M[1, 1]) + 100);
  ECRIRE(ELEMENT(M[2, 3]));
  { tableau dynamique }
  ALLOC_TAB(D);
  POUR I := 1, 4
    AFF_ELEMENT(D[I], 2 * I)
  FPOUR;
  K := 0;
  POUR I := 1, 4
    K := K + ELEMENT(D[I])
  FPOUR;
  ECRIRE(K);
  LIBER_TAB(D);
  SI D = NIL : ECRIRE('libéré') FSI;
  INIT_TAB(D, [4, 3, 2, 1]);
  ECRIRE(D);
  { chaînes avec virgules et blancs }
  INIT_VECT(C, ['a, b', ' c ', 'd''e']);
  ECRIRE(C);
  ECRIRE(LONGCHAINE(ELEMENT(C[2])));
  { tableau de structures }
  INIT_TAB(E, [[1, 'un'], [2, 'deux, 2'], [3, 'trois']]);
  ECRIRE(STRUCT(ELEMENT(E[2]), 2));
  INIT_STRUCT(S, [30, 'x y']);
  AFF_ELEMENT(E[3], S);
  AFF_STRUCT(S, 1, 31);
  ECRIRE(ELEMENT(E[3]));
  ECRIRE(STRUCT(ELEMENT(E[1]), 1) + STRUCT(ELEMENT(E[3]), 1));
  { booléens }
  INIT_TAB(B, [VRAI, FAUX, FAUX, VRAI]);
  ECRIRE(ELEMENT(B[2, 2]), ELEMENT(B[1, 2]))
FIN
