{ Fichiers sans en-tête : d'entiers, de chaînes et de tableaux ;
  écrits, fermés, rouverts ('A') et relus }
SOIENT
  F UN FICHIER DE ENTIERS BUFFER B;
  G UN FICHIER DE CHAINES BUFFER C;
  H UN FICHIER DE VECTEUR(3) DE ENTIERS BUFFER W;
  I, J, N DES ENTIERS;
DEBUT
  { un fichier d'entiers }
  OUVRIR(F, 'entiers.dat', 'N');
  POUR I := 1, 5
    B := I * 10;
    ECRIRESEQ(F, B)
  FPOUR;
  FERMER(F);
  OUVRIR(F, 'entiers.dat', 'A');
  TANTQUE NON FINFICH(F)
    LIRESEQ(F, B);
    ECRIRE(B)
  FTQ;
  LIREDIR(F, 3, B);
  ECRIRE(B);
  B := 99;
  ECRIREDIR(F, 2, B);
  B := 60;
  RAJOUTER(F, B);
  N := ALLOC_BLOC(F);
  ECRIRE(N);
  B := 70;
  ECRIREDIR(F, N, B);
  FERMER(F);
  OUVRIR(F, 'entiers.dat', 'A');
  N := 0;
  TANTQUE NON FINFICH(F)
    LIRESEQ(F, B);
    N := N + B
  FTQ;
  ECRIRE(N);
  LIREDIR(F, 2, B);
  ECRIRE(B);
  FERMER(F);
  { un fichier de chaînes }
  OUVRIR(G, 'chaines.dat', 'N');
  C := 'une, deux';
  ECRIRESEQ(G, C);
  C := ' trois ';
  RAJOUTER(G, C);
  FERMER(G);
  OUVRIR(G, 'chaines.dat', 'A');
  TANTQUE NON FINFICH(G)
    LIRESEQ(G, C);
    ECRIRE('[' + C + ']')
  FTQ;
  FERMER(G);
  { un fichier de tableaux }
  OUVRIR(H, 'tableaux.dat', 'N');
  POUR I := 1, 2
    POUR J := 1, 3
      AFF_ELEMENT(W[J], 10 * I + J)
    FPOUR;
    ECRIRESEQ(H, W)
  FPOUR;
  FERMER(H);
  OUVRIR(H, 'tableaux.dat', 'A');
  LIREDIR(H, 2, W);
  ECRIRE(W);
  LIREDIR(H, 1, W);
  ECRIRE(ELEMENT(W[3]));
  AFF_ELEMENT(W[1], 0);
  RAJOUTER(H, W);
  FERMER(H);
  OUVRIR(H, 'tableaux.dat', 'A');
  N := 0;
  TANTQUE NON FINFICH(H)
    LIRESEQ(H, W);
    N := N + 1;
    ECRIRE(ELEMENT(W[1]))
  FTQ;
  ECRIRE(N);
  FERMER(H)
FIN
