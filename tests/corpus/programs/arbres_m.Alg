{ Arbres m-aires d'ordre 3 : deux valeurs et trois fils par noeud }
SOIENT
  M, F, A DES ARM(3) DE ENTIERS;
  B UN ARM(4) DE CHAINES;
  I UN ENTIER;
  Parcours UNE ACTION;
  Compte UNE FONCTION(ENTIER);
DEBUT
  CREERNOEUD(M);
  ECRIRE(DEGRE(M), FILS(M, 1) = NIL, PERE(M) = NIL);
  AFF_DEGRE(M, 2);
  AFF_INFOR(M, 1, 7);
  AFF_INFOR(M, 2, 9);
  ECRIRE(INFO(M), INFOR(M, 2), DEGRE(M));
  AFF_INFO(M, 6);
  ECRIRE(INFOR(M, 1));
  CREERNOEUD(F);
  AFF_INFO(F, 12);
  AFF_DEGRE(F, 1);
  AFF_FILS(M, 3, F);
  AFF_PERE(F, M);
  ECRIRE(INFO(FILS(M, 1 + 2)), INFOR(PERE(F), DEGRE(M)));
  AFF_INFOR(FILS(M, 3), 1, INFO(F) + 1);
  ECRIRE(INFO(F));
  APPEL Parcours(M);
  AFF_FILS(M, 3, NIL);
  LIBERERNOEUD(F);
  ECRIRE(Compte(M));
  { arbre de recherche }
  CREER_ARM(A, [20, 10, 30, 5, 15, 25, 40]);
  ECRIRE(DEGRE(A), INFOR(A, 1), INFOR(A, 2));
  ECRIRE(INFO(FILS(A, 2)), INFOR(FILS(A, 3), 2), INFO(FILS(FILS(A, 3), 3)));
  APPEL Parcours(A);
  ECRIRE(Compte(A));
  CREER_ARM(B, ['m', 'c, d', 'x y', 'a']);
  POUR I := 1, DEGRE(B)
    ECRIRE(INFOR(B, I))
  FPOUR;
  ECRIRE(INFO(FILS(B, 1)))
FIN
{ Parcours dans l'ordre : fils 1, valeur 1, fils 2, valeur 2, ..., dernier fils }
ACTION Parcours(T)
SOIENT T UN ARM(3) DE ENTIERS; I UN ENTIER;
DEBUT
  SI T <> NIL
    POUR I := 1, DEGRE(T)
      APPEL Parcours(FILS(T, I));
      ECRIRE(INFOR(T, I))
    FPOUR;
    APPEL Parcours(FILS(T, DEGRE(T) + 1))
  FSI
FIN
{ Nombre de noeuds }
FONCTION Compte(T) : ENTIER;
SOIENT T UN ARM(3) DE ENTIERS; I, N DES ENTIERS;
DEBUT
  SI T = NIL : Compte := 0
  SINON
    N := 1;
    POUR I := 1, 3
      N := N + Compte(FILS(T, I))
    FPOUR;
    Compte := N
  FSI
FIN
