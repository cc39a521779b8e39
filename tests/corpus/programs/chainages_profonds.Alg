{ Pile de files de listes ; indices calculés par ELEMENT ; deux-points dans une chaîne }
SOIENT
  P UNE PILE DE FILES DE LISTES DE ENTIERS;
  F UNE FILE DE LISTES DE ENTIERS;
  L UNE LISTE DE ENTIERS;
  T, U DES VECTEURS(3) DE ENTIERS;
  R UNE LISTEBI DE CHAINES;
  C UN CAR;
  S UNE CHAINE;
DEBUT
  CREER_LISTE(L, [4, 5]);
  CREERFILE(F);
  ENFILER(F, L);
  CREERPILE(P);
  EMPILER(P, F);
  DEPILER(P, F);
  DEFILER(F, L);
  ECRIRE(VALEUR(SUIVANT(L)));
  INIT_VECT(U, [3, 1, 2]);
  INIT_VECT(T, [0, 0, 0]);
  AFF_ELEMENT(T[ELEMENT(U[1])], ELEMENT(U[ELEMENT(U[3])]) + 10);
  ECRIRE(T);
  CREER_LISTEBI(R, ['a:b', 'c']);
  SI VALEUR(R) = 'a:b' : ECRIRE('deux-points') FSI;
  S := 'xyz';
  C := 'q';
  ECRIRE(C, CARACT(S, 2))
FIN
