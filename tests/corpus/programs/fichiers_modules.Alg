{ Fichiers dans les modules : un fichier passé en paramètre, un fichier local }
SOIENT
  F UN FICHIER DE (ENTIER, CHAINE) BUFFER E;
  Lister UNE ACTION;
  Compter UNE FONCTION(ENTIER);
DEBUT
  OUVRIR(F, 'liste.dat', 'N');
  INIT_STRUCT(E, [1, 'premier']);
  ECRIRESEQ(F, E);
  INIT_STRUCT(E, [2, 'second, dernier']);
  ECRIRESEQ(F, E);
  FERMER(F);
  OUVRIR(F, 'liste.dat', 'A');
  APPEL Lister(F);
  FERMER(F);
  ECRIRE(Compter(3))
FIN
ACTION Lister(G)
SOIENT G UN FICHIER DE (ENTIER, CHAINE) BUFFER B;
DEBUT
  TANTQUE NON FINFICH(G)
    LIRESEQ(G, B);
    ECRIRE(STRUCT(B, 1), STRUCT(B, 2))
  FTQ
FIN
FONCTION Compter(N) : ENTIER;
SOIENT
  N, I, K DES ENTIERS;
  H UN FICHIER DE ENTIERS ENTETE (ENTIER) BUFFER X;
DEBUT
  OUVRIR(H, 'compte.dat', 'N');
  POUR I := 1, N
    X := I;
    RAJOUTER(H, X)
  FPOUR;
  AFF_ENTETE(H, 1, N);
  FERMER(H);
  OUVRIR(H, 'compte.dat', 'A');
  K := 0;
  TANTQUE NON FINFICH(H)
    LIRESEQ(H, X);
    K := K + X
  FTQ;
  Compter := K * 100 + ENTETE(H, 1);
  FERMER(H)
FIN
