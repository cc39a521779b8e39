{ Files d'attente et piles : une file renversée à l'aide d'une pile }
SOIENT
  F UNE FILE DE ENTIERS;
  P UNE PILE DE ENTIERS;
  G UNE FILE DE CHAINES;
  Q UNE PILE DE CAR;
  I, X DES ENTIERS;
  S UNE CHAINE;
  C UN CAR;
DEBUT
  CREERFILE(F);
  CREERPILE(P);
  ECRIRE(FILEVIDE(F), PILEVIDE(P));
  POUR I := 1, 4
    ENFILER(F, I * I)
  FPOUR;
  ECRIRE(FILEVIDE(F));
  { la file passe dans la pile }
  TANTQUE NON FILEVIDE(F)
    DEFILER(F, X);
    EMPILER(P, X)
  FTQ;
  { la pile revient dans la file : l'ordre est renversé }
  TANTQUE NON PILEVIDE(P)
    DEPILER(P, X);
    ENFILER(F, X + 0)
  FTQ;
  TANTQUE NON FILEVIDE(F)
    DEFILER(F, X);
    ECRIRE(X)
  FTQ;
  { création à partir de listes de valeurs }
  CREER_FILE(G, ['premier, donc en tête', 'second']);
  DEFILER(G, S);
  ECRIRE(S);
  CREER_PILE(P, [1, 2, 3]);
  DEPILER(P, X);
  ECRIRE(X);
  CREER_PILE(Q, ['a', 'b']);
  EMPILER(Q, 'z');
  DEPILER(Q, C);
  ECRIRE(C);
  DEPILER(Q, C);
  ECRIRE(C, PILEVIDE(Q))
FIN
