{ Listes et listes bidirectionnelles : maillon par maillon, puis par CREER_LISTE et CREER_LISTEBI }
SOIENT
  L, P, Q DES LISTES DE ENTIERS;
  B UNE LISTEBI DE ENTIERS;
  D UNE LISTEBI DE ENTIERS;
  R UNE LISTEBI DE ENTIERS;
  C UNE LISTE DE CHAINES;
  I, S DES ENTIERS;
DEBUT
  { construction en tête : 30 -> 20 -> 10 }
  L := NIL;
  POUR I := 1, 3
    ALLOUER(P);
    AFF_VAL(P, I * 10);
    AFF_ADR(P, L);
    L := P
  FPOUR;
  P := L;
  TANTQUE P <> NIL :
    ECRIRE(VALEUR(P));
    P := SUIVANT(P)
  FTQ;
  { suppression du deuxième maillon }
  Q := SUIVANT(L);
  AFF_ADR(L, SUIVANT(Q));
  LIBERER(Q);
  S := 0;
  P := L;
  TANTQUE P <> NIL
    S := S + VALEUR(P);
    P := SUIVANT(P)
  FTQ;
  ECRIRE('somme', S);
  { liste bidirectionnelle 1 <-> 2 <-> 3 <-> 4 construite en queue }
  B := NIL;
  D := NIL;
  POUR I := 1, 4
    ALLOUER(R);
    AFF_VAL(R, I);
    AFF_ADRG(R, D);
    SI D = NIL : B := R SINON AFF_ADRD(D, R) FSI;
    D := R
  FPOUR;
  R := B;
  TANTQUE R <> NIL
    ECRIRE(VALEUR(R));
    R := SUIVANT(R)
  FTQ;
  R := D;
  TANTQUE R <> NIL
    ECRIRE(VALEUR(R));
    R := PRECEDENT(R)
  FTQ;
  { modification du deuxième maillon à travers le premier }
  AFF_VAL(SUIVANT(B), 20);
  ECRIRE(VALEUR(PRECEDENT(SUIVANT(SUIVANT(B)))));
  { libération de la liste bidirectionnelle }
  TANTQUE B <> NIL
    R := B;
    B := SUIVANT(B);
    LIBERER(R)
  FTQ;
  { création à partir de listes de valeurs }
  CREER_LISTE(P, [5, 6 + 1, 8]);
  TANTQUE P <> NIL
    ECRIRE(VALEUR(P));
    P := SUIVANT(P)
  FTQ;
  CREER_LISTEBI(B, [-1, 9]);
  ECRIRE(VALEUR(B), VALEUR(SUIVANT(B)), PRECEDENT(B) = NIL);
  CREER_LISTE(C, ['a, b', ' c d ', 'l''été']);
  TANTQUE C <> NIL
    ECRIRE('[' + VALEUR(C) + ']');
    C := SUIVANT(C)
  FTQ
FIN
