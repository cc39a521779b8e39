{ Fichier d'enregistrements : les notes d'une classe.
  Première partie : l'algorithme lit le nom de la classe, le nombre N
  d'élèves, puis pour chacun son nom et sa note ; chaque élève devient un
  enregistrement (une structure) écrit dans le fichier "notes.dat". Le nom
  de la classe et N sont rangés dans l'en-tête du fichier.
  Seconde partie : le fichier est fermé, rouvert et relu du début à la fin
  pour afficher les élèves, la moyenne et la meilleure note.

  Rappels sur les fichiers :
  - OUVRIR(F, 'nom', 'N') crée un nouveau fichier, OUVRIR(F, 'nom', 'A')
    rouvre un fichier existant ; FERMER(F) le ferme ;
  - les enregistrements passent par le buffer déclaré avec le fichier :
    ECRIRESEQ(F, E) écrit E à la suite, LIRESEQ(F, E) lit l'enregistrement
    suivant, LIREDIR(F, I, E) lit l'enregistrement numéro I ;
  - FINFICH(F) est vrai quand tout a été lu ;
  - AFF_ENTETE(F, I, V) range V dans le champ I de l'en-tête, ENTETE(F, I)
    le redonne. }
SOIENT
  F UN FICHIER DE (CHAINE, ENTIER) ENTETE (CHAINE, ENTIER) BUFFER E;
  Classe, Nom DES CHAINES;
  N, I, Note, Total, Meilleur, Rang DES ENTIERS;
DEBUT
  { 1. Création du fichier }
  LIRE(Classe, N);
  OUVRIR(F, 'notes.dat', 'N');
  POUR I := 1, N
    LIRE(Nom, Note);
    AFF_STRUCT(E, 1, Nom);
    AFF_STRUCT(E, 2, Note);
    ECRIRESEQ(F, E)
  FPOUR;
  AFF_ENTETE(F, 1, Classe);
  AFF_ENTETE(F, 2, N);
  FERMER(F);

  { 2. Relecture du fichier }
  OUVRIR(F, 'notes.dat', 'A');
  ECRIRE('Classe :', ENTETE(F, 1), 'Nombre d''élèves :', ENTETE(F, 2));
  Total := 0;
  Meilleur := -1;
  Rang := 0;
  I := 0;
  TANTQUE NON FINFICH(F) :
    LIRESEQ(F, E);
    I := I + 1;                          { numéro de l'enregistrement lu }
    ECRIRE(STRUCT(E, 1), STRUCT(E, 2));
    Total := Total + STRUCT(E, 2);
    SI STRUCT(E, 2) > Meilleur :
      Meilleur := STRUCT(E, 2);
      Rang := I
    FSI
  FTQ;
  ECRIRE('Moyenne (partie entière) :', Total / ENTETE(F, 2));
  { accès direct à l'enregistrement du meilleur élève }
  LIREDIR(F, Rang, E);
  ECRIRE('Meilleure note :', STRUCT(E, 1), STRUCT(E, 2));
  FERMER(F)
FIN
