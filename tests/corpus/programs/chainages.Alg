{ Machines chaînées : pile de listes, liste de structures, tableau de listes,
  liste de tableaux, file de piles }
SOIENT
  P UNE PILE DE LISTES DE CHAINES;
  L, M DES LISTES DE CHAINES;
  E, Q DES LISTES DE (ENTIER, CHAINE);
  S UNE STRUCTURE (ENTIER, CHAINE);
  T UN VECTEUR(3) DE LISTES DE ENTIERS;
  K UNE LISTE DE ENTIERS;
  W UNE LISTE DE VECTEURS(2) DE ENTIERS;
  V UN VECTEUR(2) DE ENTIERS;
  F UNE FILE DE PILES DE ENTIERS;
  X UNE PILE DE ENTIERS;
  G UNE FILE DE (CHAINE, BOOLEEN);
  U UNE STRUCTURE (CHAINE, BOOLEEN);
  I, N DES ENTIERS;
DEBUT
  { pile de listes de chaînes }
  CREER_LISTE(L, ['un', 'deux']);
  CREER_LISTE(M, ['trois']);
  CREERPILE(P);
  EMPILER(P, L);
  EMPILER(P, M);
  DEPILER(P, L);
  ECRIRE(VALEUR(L));
  DEPILER(P, L);
  ECRIRE(VALEUR(SUIVANT(L)), PILEVIDE(P));
  { liste de structures }
  CREER_LISTE(E, [[1, 'un'], [2, 'deux, trois']]);
  ECRIRE(VALEUR(E));
  ECRIRE(STRUCT(VALEUR(SUIVANT(E)), 2));
  INIT_STRUCT(S, [7, 'sept']);
  ALLOUER(Q);
  AFF_VAL(Q, S);
  AFF_ADR(Q, E);
  AFF_STRUCT(S, 1, 99);
  ECRIRE(STRUCT(VALEUR(Q), 1), STRUCT(S, 1), STRUCT(VALEUR(SUIVANT(Q)), 1));
  { tableau de listes }
  POUR I := 1, 3
    ALLOUER(K);
    AFF_VAL(K, I * 100);
    AFF_ELEMENT(T[I], K)
  FPOUR;
  AFF_ADR(ELEMENT(T[1]), ELEMENT(T[3]));
  ECRIRE(VALEUR(ELEMENT(T[2])), VALEUR(SUIVANT(ELEMENT(T[1]))));
  { liste de tableaux : le tableau est recopié dans le maillon }
  INIT_VECT(V, [4, 5]);
  ALLOUER(W);
  AFF_VAL(W, V);
  AFF_ELEMENT(V[1], 0);
  AFF_ELEMENT(VALEUR(W)[2], 50);
  ECRIRE(ELEMENT(VALEUR(W)[1]), ELEMENT(VALEUR(W)[2]), ELEMENT(V[1]), ELEMENT(V[2]));
  { file de piles }
  CREERFILE(F);
  CREERPILE(X);
  EMPILER(X, 1);
  EMPILER(X, 2);
  ENFILER(F, X);
  CREERPILE(X);
  EMPILER(X, 3);
  ENFILER(F, X);
  DEFILER(F, X);
  DEPILER(X, N);
  ECRIRE(N);
  DEFILER(F, X);
  DEPILER(X, N);
  ECRIRE(N, FILEVIDE(F), PILEVIDE(X));
  { file de structures }
  CREER_FILE(G, [['a, b', VRAI], ['c', FAUX]]);
  DEFILER(G, U);
  ECRIRE(U);
  DEFILER(G, U);
  ECRIRE(STRUCT(U, 2), FILEVIDE(G))
FIN
