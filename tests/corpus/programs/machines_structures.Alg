{ Machines de structures créées à partir de listes imbriquées }
SOIENT
  B UNE LISTEBI DE (ENTIER, CHAINE);
  A UN ARB DE (ENTIER, CHAINE);
  M UN ARM(3) DE (ENTIER, CHAINE);
  P UNE PILE DE (CHAINE, ENTIER);
  T UN TABLEAU(3) DYNAMIQUE DE (ENTIER, BOOLEEN);
  S UNE STRUCTURE (ENTIER, CHAINE);
  U UNE STRUCTURE (CHAINE, ENTIER);
  I UN ENTIER;
DEBUT
  CREER_LISTEBI(B, [[1, 'un'], [2, 'deux, 2'], [3, ' trois ']]);
  S := VALEUR(SUIVANT(SUIVANT(B)));
  ECRIRE(S);
  ECRIRE(STRUCT(VALEUR(PRECEDENT(SUIVANT(B))), 2), STRUCT(VALEUR(PRECEDENT(SUIVANT(SUIVANT(B)))), 2));
  { arbre de recherche ordonné sur le premier champ }
  CREER_ARB(A, [[20, 'vingt'], [10, 'dix'], [30, 'trente'], [15, 'quinze']]);
  ECRIRE(STRUCT(INFO(A), 2), STRUCT(INFO(FD(FG(A))), 2), STRUCT(INFO(FD(A)), 1));
  CREER_ARM(M, [[5, 'e'], [3, 'c'], [9, 'i'], [1, 'a']]);
  ECRIRE(DEGRE(M), STRUCT(INFOR(M, 1), 2), STRUCT(INFOR(M, 2), 2), STRUCT(INFO(FILS(M, 1)), 1));
  { pile de structures }
  CREER_PILE(P, [['bas', 1], ['haut', 2]]);
  DEPILER(P, U);
  ECRIRE(U);
  INIT_STRUCT(U, ['nouveau', 3]);
  EMPILER(P, U);
  AFF_STRUCT(U, 2, 4);
  DEPILER(P, U);
  ECRIRE(STRUCT(U, 2));
  { tableau dynamique de structures }
  ALLOC_TAB(T);
  INIT_TAB(T, [[7, VRAI], [8, FAUX], [9, VRAI]]);
  POUR I := 1, 3
    SI STRUCT(ELEMENT(T[I]), 2) : ECRIRE(STRUCT(ELEMENT(T[I]), 1)) FSI
  FPOUR;
  LIBER_TAB(T)
FIN
