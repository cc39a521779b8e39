{ Fichiers avec en-tête : de structures (avec un champ tableau) et de tableaux }
SOIENT
  F UN FICHIER DE (ENTIER, CHAINE, VECTEUR(2) DE ENTIERS) ENTETE (ENTIER, CHAINE) BUFFER E;
  S UNE STRUCTURE (ENTIER, CHAINE, VECTEUR(2) DE ENTIERS);
  K UN FICHIER DE VECTEUR(2) DE CAR ENTETE (BOOLEEN) BUFFER Z;
  I, N DES ENTIERS;
DEBUT
  OUVRIR(F, 'eleves.dat', 'N');
  POUR I := 1, 3
    AFF_STRUCT(E, 1, I);
    AFF_STRUCT(E, 2, 'nom ' + CARACT('abc', I));
    AFF_ELEMENT(STRUCT(E, 3)[1], I * 2);
    AFF_ELEMENT(STRUCT(E, 3)[2], I * 3);
    ECRIRESEQ(F, E)
  FPOUR;
  AFF_ENTETE(F, 1, 3);
  AFF_ENTETE(F, 2, 'classe, 1A');
  FERMER(F);
  OUVRIR(F, 'eleves.dat', 'A');
  ECRIRE(ENTETE(F, 1), ENTETE(F, 2));
  TANTQUE NON FINFICH(F)
    LIRESEQ(F, E);
    ECRIRE(STRUCT(E, 2), ELEMENT(STRUCT(E, 3)[2]))
  FTQ;
  LIREDIR(F, 2, E);
  ECRIRE(E);
  AFF_STRUCT(E, 2, 'changé');
  ECRIREDIR(F, 2, E);
  { une variable du même type de structure }
  INIT_STRUCT(S, [9, 'neuf', [90, 91]]);
  RAJOUTER(F, S);
  AFF_ENTETE(F, 1, ENTETE(F, 1) + 1);
  FERMER(F);
  OUVRIR(F, 'eleves.dat', 'A');
  ECRIRE(ENTETE(F, 1), ALLOC_BLOC(F));
  LIREDIR(F, 4, S);
  ECRIRE(STRUCT(S, 1), ELEMENT(STRUCT(S, 3)[1]));
  LIREDIR(F, 2, E);
  ECRIRE(STRUCT(E, 2));
  FERMER(F);
  { 'N' recrée le fichier et remet l'en-tête à zéro }
  OUVRIR(F, 'eleves.dat', 'N');
  ECRIRE(ENTETE(F, 1), LONGCHAINE(ENTETE(F, 2)), FINFICH(F));
  FERMER(F);
  { un fichier de tableaux avec en-tête }
  OUVRIR(K, 'lettres.dat', 'N');
  ECRIRE(ENTETE(K, 1));
  AFF_ELEMENT(Z[1], 'x');
  AFF_ELEMENT(Z[2], 'y');
  ECRIRESEQ(K, Z);
  AFF_ELEMENT(Z[2], 'z');
  ECRIRESEQ(K, Z);
  AFF_ENTETE(K, 1, VRAI);
  FERMER(K);
  OUVRIR(K, 'lettres.dat', 'A');
  N := 0;
  TANTQUE NON FINFICH(K)
    LIRESEQ(K, Z);
    N := N + 1;
    ECRIRE(ELEMENT(Z[2]))
  FTQ;
  ECRIRE(N, ENTETE(K, 1));
  FERMER(K)
FIN
