{ INIT_TAB et INIT_STRUCT sur le tampon d'un fichier }
SOIENT
  F UN FICHIER DE VECTEUR(3) DE ENTIERS BUFFER H;
  G UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER B;
  I UN ENTIER;
DEBUT
  INIT_TAB(H, [4, 5, 6]);
  OUVRIR(F, 'tab.dat', 'N');
  ECRIRESEQ(F, H);
  FERMER(F);
  INIT_STRUCT(B, [7, 'sept, avec virgule']);
  OUVRIR(G, 'rec.dat', 'N');
  AFF_ENTETE(G, 1, 1);
  ECRIRESEQ(G, B);
  FERMER(G);
  INIT_TAB(H, [0, 0, 0]);
  INIT_STRUCT(B, [0, '']);
  OUVRIR(F, 'tab.dat', 'A');
  LIRESEQ(F, H);
  FERMER(F);
  OUVRIR(G, 'rec.dat', 'A');
  LIRESEQ(G, B);
  ECRIRE(ENTETE(G, 1));
  FERMER(G);
  POUR I := 1, 3
    ECRIRE(ELEMENT(H[I]))
  FPOUR;
  ECRIRE(STRUCT(B, 1), STRUCT(B, 2))
FIN
