{ Arbres binaires : noeud par noeud, puis arbre de recherche par CREER_ARB }
SOIENT
  R, G, D, N DES ARB DE ENTIERS;
  A UN ARB DE CHAINES;
  Infixe UNE ACTION;
  Hauteur UNE FONCTION(ENTIER);
  PlusPetit UNE FONCTION(ARB DE ENTIERS);
DEBUT
  { racine 2, fils gauche 1, fils droit 3 }
  CREERNOEUD(R);
  AFF_INFO(R, 2);
  CREERNOEUD(G);
  AFF_INFO(G, 1);
  CREERNOEUD(D);
  AFF_INFO(D, 3);
  AFF_FG(R, G);
  AFF_FD(R, D);
  AFF_PERE(G, R);
  AFF_PERE(D, R);
  ECRIRE(INFO(FG(R)), INFO(FD(R)), INFO(PERE(D)));
  ECRIRE(FG(G) = NIL, PERE(R) = NIL);
  AFF_INFO(FD(R), INFO(D) * 10);
  APPEL Infixe(R);
  { un quatrième noeud sous le fils droit }
  CREERNOEUD(N);
  AFF_INFO(N, 25);
  AFF_FG(D, N);
  AFF_PERE(N, D);
  ECRIRE(INFO(PERE(PERE(N))), Hauteur(R));
  { on retire ce noeud }
  AFF_FG(D, NIL);
  LIBERERNOEUD(N);
  ECRIRE(Hauteur(R));
  { arbre de recherche : 50, 30, 70, 20, 40, 60 }
  CREER_ARB(N, [50, 30, 70, 20, 40, 60]);
  APPEL Infixe(N);
  ECRIRE(INFO(FG(FD(N))), INFO(PlusPetit(N)), Hauteur(N));
  CREER_ARB(A, ['milieu', 'avant, tout', 'zut']);
  ECRIRE(INFO(FG(A)), INFO(FD(A)))
FIN
ACTION Infixe(T)
SOIT T UN ARB DE ENTIERS;
DEBUT
  SI T <> NIL
    APPEL Infixe(FG(T));
    ECRIRE(INFO(T));
    APPEL Infixe(FD(T))
  FSI
FIN
FONCTION Hauteur(T) : ENTIER;
SOIT T UN ARB DE ENTIERS;
DEBUT
  SI T = NIL : Hauteur := 0
  SINON Hauteur := 1 + MAX(Hauteur(FG(T)), Hauteur(FD(T)))
  FSI
FIN
FONCTION PlusPetit(T) : ARB DE ENTIERS;
SOIENT T, M DES ARB DE ENTIERS;
DEBUT
  { les paramètres passent par référence : on descend avec une copie de T }
  M := T;
  TANTQUE FG(M) <> NIL
    M := FG(M)
  FTQ;
  PlusPetit := M
FIN
