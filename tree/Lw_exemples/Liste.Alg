{ Liste chaînée d'entiers.
  L'algorithme lit N, puis N entiers qu'il range dans une liste, dans
  l'ordre de lecture (chaque nouveau maillon est accroché en queue).
  Il affiche ensuite la liste, sa somme, cherche une valeur, puis
  inverse la liste en retournant ses maillons un à un.

  Rappels sur les listes :
  - ALLOUER(P) crée un nouveau maillon désigné par P ;
  - AFF_VAL(P, V) range V dans le maillon P, VALEUR(P) la redonne ;
  - AFF_ADR(P, Q) accroche le maillon Q derrière P, SUIVANT(P) le redonne ;
  - NIL désigne "aucun maillon" : la fin de la liste, ou une liste vide. }
SOIENT
  Tete, Queue, P DES LISTES DE ENTIERS;
  N, I, X, Cherche DES ENTIERS;
  Afficher UNE ACTION;
  Inverser UNE ACTION;
  Present UNE FONCTION(BOOLEEN);
DEBUT
  { 1. Construction de la liste }
  LIRE(N);
  Tete := NIL;
  Queue := NIL;
  POUR I := 1, N
    LIRE(X);
    ALLOUER(P);
    AFF_VAL(P, X);
    SI Tete = NIL :
      Tete := P                  { le premier maillon est la tête }
    SINON
      AFF_ADR(Queue, P)          { les suivants s'accrochent à la queue }
    FSI;
    Queue := P
  FPOUR;
  ECRIRE('Liste lue :');
  APPEL Afficher(Tete);

  { 2. Somme des éléments : un parcours du premier au dernier maillon }
  X := 0;
  P := Tete;
  TANTQUE P # NIL :
    X := X + VALEUR(P);
    P := SUIVANT(P)
  FTQ;
  ECRIRE('Somme :', X);

  { 3. Recherche d'une valeur lue }
  LIRE(Cherche);
  SI Present(Tete, Cherche) :
    ECRIRE('La valeur est dans la liste.')
  SINON
    ECRIRE('La valeur n''est pas dans la liste.')
  FSI;

  { 4. Inversion de la liste, sans créer de maillon }
  APPEL Inverser(Tete);
  ECRIRE('Liste inversée :');
  APPEL Afficher(Tete)
FIN

{ Affiche les valeurs de la liste L, une par ligne.
  Les paramètres passent par référence : on parcourt la liste avec une
  variable locale Q pour ne pas modifier L. }
ACTION Afficher(L)
SOIENT L, Q DES LISTES DE ENTIERS;
DEBUT
  Q := L;
  TANTQUE Q # NIL :
    ECRIRE(VALEUR(Q));
    Q := SUIVANT(Q)
  FTQ
FIN

{ Retourne les maillons : chacun pointe vers celui qui le précédait.
  À la fin, L désigne l'ancien dernier maillon. }
ACTION Inverser(L)
SOIENT L, Prec, Cour, Suiv DES LISTES DE ENTIERS;
DEBUT
  Prec := NIL;
  Cour := L;
  TANTQUE Cour # NIL :
    Suiv := SUIVANT(Cour);
    AFF_ADR(Cour, Prec);
    Prec := Cour;
    Cour := Suiv
  FTQ;
  L := Prec
FIN

{ Vrai quand V est la valeur d'un maillon de la liste L }
FONCTION Present(L, V) : BOOLEEN;
SOIENT L, Q DES LISTES DE ENTIERS; V UN ENTIER; Trouve UN BOOLEEN;
DEBUT
  Trouve := FAUX;
  Q := L;
  TANTQUE (Q # NIL) ET NON Trouve :
    SI VALEUR(Q) = V : Trouve := VRAI
    SINON Q := SUIVANT(Q)
    FSI
  FTQ;
  Present := Trouve
FIN
