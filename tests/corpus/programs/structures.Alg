{ Structures statiques et dynamiques, avec des champs tableaux }
SOIENT
  S, R DES STRUCTURES (ENTIER, VECTEUR(3) DE ENTIERS, CHAINE);
  D UNE STRUCTURE (CHAINE, VECTEUR(2) DE CAR) DYNAMIQUE;
  V UN VECTEUR(3) DE ENTIERS;
  P UNE STRUCTURE (ENTIER, BOOLEEN, CAR);
  I UN ENTIER;
DEBUT
  AFF_STRUCT(S, 1, 5);
  POUR I := 1, 3
    AFF_ELEMENT(STRUCT(S, 2)[I], I + 10)
  FPOUR;
  AFF_STRUCT(S, 3, 'cinq, 5');
  ECRIRE(S);
  ECRIRE(ELEMENT(STRUCT(S, 2)[STRUCT(S, 1) - 2]));
  { copie d'une structure statique }
  R := S;
  AFF_STRUCT(R, 1, STRUCT(S, 1) + 1);
  ECRIRE(STRUCT(S, 1), STRUCT(R, 1), STRUCT(R, 3));
  { un tableau rangé dans un champ }
  INIT_VECT(V, [7, 8, 9]);
  AFF_STRUCT(R, 2, V);
  ECRIRE(ELEMENT(STRUCT(R, 2)[2]));
  { structure dynamique }
  ALLOC_STRUCT(D);
  AFF_STRUCT(D, 1, 'dyn');
  AFF_ELEMENT(STRUCT(D, 2)[1], 'x');
  AFF_ELEMENT(STRUCT(D, 2)[2], 'y');
  ECRIRE(D);
  LIBER_STRUCT(D);
  SI D = NIL : ECRIRE('rendue') FSI;
  INIT_STRUCT(D, ['de nouveau, encore', ['a', 'b']]);
  ECRIRE(D);
  { initialisations }
  INIT_STRUCT(P, [42, VRAI, 'c']);
  ECRIRE(P);
  SI STRUCT(P, 2) : ECRIRE(STRUCT(P, 3)) FSI;
  INIT_STRUCT(S, [1, [2, 3, 4], 'x, y']);
  ECRIRE(S)
FIN
