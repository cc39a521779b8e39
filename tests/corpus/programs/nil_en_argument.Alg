{ NIL passé à un module, dont le paramètre est une liste ou une structure }
SOIENT L UNE LISTE; Taille UNE FONCTION(ENTIER); Montrer, Appelant DES ACTIONS;
DEBUT
  ECRIRE(Taille(NIL));
  CREER_LISTE(L, [4, 5, 6]);
  ECRIRE(Taille(L));
  APPEL Appelant
FIN
FONCTION Taille(P) : ENTIER;
SOIENT P UNE LISTE; N UN ENTIER;
DEBUT
  N := 0;
  TANTQUE P <> NIL : N := N + 1; P := SUIVANT(P) FTQ;
  Taille := N
FIN
ACTION Montrer(S)
SOIT S UNE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE;
DEBUT
  SI S = NIL : ECRIRE('vide') SINON ECRIRE(STRUCT(S, 2)) FSI
FIN
ACTION Appelant
DEBUT
  APPEL Montrer(NIL)
FIN
