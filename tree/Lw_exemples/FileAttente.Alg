{ File d'attente : le problème de Josèphe.
  N personnes, numérotées de 1 à N, forment un cercle. On compte de 1 à K
  en tournant ; la K-ième personne sort du cercle, et on recommence à
  compter avec la suivante. L'algorithme affiche l'ordre des sorties et le
  numéro du dernier resté.

  Le cercle est une file : la personne comptée passe de la tête à la queue
  de la file, sauf la K-ième, qui est retirée pour de bon.

  Rappels sur les files :
  - CREERFILE(F) rend la file F vide ;
  - ENFILER(F, V) ajoute V en queue, DEFILER(F, V) retire la tête et la
    range dans V ;
  - FILEVIDE(F) est vrai quand la file ne contient plus rien. }
SOIENT
  Cercle UNE FILE DE ENTIERS;
  N, K, I, Reste, X DES ENTIERS;
DEBUT
  LIRE(N, K);
  CREERFILE(Cercle);
  POUR I := 1, N
    ENFILER(Cercle, I)
  FPOUR;
  Reste := N;
  ECRIRE('Ordre de sortie :');
  TANTQUE Reste > 1 :
    { les K - 1 premières personnes comptées retournent en queue }
    POUR I := 1, K - 1
      DEFILER(Cercle, X);
      ENFILER(Cercle, X)
    FPOUR;
    { la K-ième sort }
    DEFILER(Cercle, X);
    ECRIRE(X);
    Reste := Reste - 1
  FTQ;
  DEFILER(Cercle, X);
  ECRIRE('Dernière personne :', X);
  SI FILEVIDE(Cercle) : ECRIRE('Le cercle est vide.') FSI
FIN
