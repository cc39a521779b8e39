{ Arbre binaire de recherche et ses trois parcours.
  L'algorithme lit N, puis N entiers qu'il insère un à un dans un arbre
  binaire de recherche : les valeurs plus petites que celle d'un noeud
  vont dans son sous-arbre gauche, les autres dans son sous-arbre droit.
  Il affiche ensuite les parcours préfixe, infixe (qui donne les valeurs
  triées) et postfixe, puis le nombre de feuilles et la hauteur.

  Rappels sur les arbres binaires :
  - CREERNOEUD(A) crée un noeud sans fils ni père ;
  - AFF_INFO(A, V) range V dans le noeud, INFO(A) la redonne ;
  - AFF_FG(A, B), AFF_FD(A, B) font de B le fils gauche, le fils droit
    de A ; FG(A), FD(A) les redonnent (NIL quand il n'y en a pas) ;
  - AFF_PERE(B, A) fait de A le père de B, PERE(B) le redonne. }
SOIENT
  Racine UN ARB DE ENTIERS;
  N, I, X DES ENTIERS;
  Inserer UNE ACTION;
  Prefixe UNE ACTION;
  Infixe UNE ACTION;
  Postfixe UNE ACTION;
  Feuilles UNE FONCTION(ENTIER);
  Hauteur UNE FONCTION(ENTIER);
DEBUT
  Racine := NIL;
  LIRE(N);
  POUR I := 1, N
    LIRE(X);
    APPEL Inserer(Racine, X)
  FPOUR;
  ECRIRE('Parcours préfixe :');
  APPEL Prefixe(Racine);
  ECRIRE('Parcours infixe :');
  APPEL Infixe(Racine);
  ECRIRE('Parcours postfixe :');
  APPEL Postfixe(Racine);
  ECRIRE('Feuilles :', Feuilles(Racine), 'Hauteur :', Hauteur(Racine))
FIN

{ Insère V à sa place : on descend depuis la racine jusqu'à une place libre }
ACTION Inserer(A, V)
SOIENT A, Nouveau, Cour, Parent DES ARB DE ENTIERS; V UN ENTIER;
DEBUT
  CREERNOEUD(Nouveau);
  AFF_INFO(Nouveau, V);
  SI A = NIL :
    A := Nouveau                        { l'arbre était vide }
  SINON
    Cour := A;
    TANTQUE Cour # NIL :
      Parent := Cour;
      SI V < INFO(Cour) : Cour := FG(Cour)
      SINON Cour := FD(Cour)
      FSI
    FTQ;
    { Parent est le dernier noeud rencontré : Nouveau devient son fils }
    SI V < INFO(Parent) : AFF_FG(Parent, Nouveau)
    SINON AFF_FD(Parent, Nouveau)
    FSI;
    AFF_PERE(Nouveau, Parent)
  FSI
FIN

{ Préfixe : le noeud, puis son sous-arbre gauche, puis son sous-arbre droit }
ACTION Prefixe(A)
SOIT A UN ARB DE ENTIERS;
DEBUT
  SI A # NIL :
    ECRIRE(INFO(A));
    APPEL Prefixe(FG(A));
    APPEL Prefixe(FD(A))
  FSI
FIN

{ Infixe : le sous-arbre gauche, le noeud, puis le sous-arbre droit }
ACTION Infixe(A)
SOIT A UN ARB DE ENTIERS;
DEBUT
  SI A # NIL :
    APPEL Infixe(FG(A));
    ECRIRE(INFO(A));
    APPEL Infixe(FD(A))
  FSI
FIN

{ Postfixe : les deux sous-arbres, puis le noeud }
ACTION Postfixe(A)
SOIT A UN ARB DE ENTIERS;
DEBUT
  SI A # NIL :
    APPEL Postfixe(FG(A));
    APPEL Postfixe(FD(A));
    ECRIRE(INFO(A))
  FSI
FIN

{ Une feuille est un noeud sans aucun fils }
FONCTION Feuilles(A) : ENTIER;
SOIT A UN ARB DE ENTIERS;
DEBUT
  SI A = NIL : Feuilles := 0
  SINON
    SI (FG(A) = NIL) ET (FD(A) = NIL) : Feuilles := 1
    SINON Feuilles := Feuilles(FG(A)) + Feuilles(FD(A))
    FSI
  FSI
FIN

{ Nombre de noeuds du plus long chemin de la racine à une feuille }
FONCTION Hauteur(A) : ENTIER;
SOIT A UN ARB DE ENTIERS;
DEBUT
  SI A = NIL : Hauteur := 0
  SINON Hauteur := 1 + MAX(Hauteur(FG(A)), Hauteur(FD(A)))
  FSI
FIN
