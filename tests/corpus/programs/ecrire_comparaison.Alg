{ ECRIRE d'une comparaison dont le premier terme est un tableau ou une structure }
SOIENT T UN TABLEAU(3) DYNAMIQUE DE ENTIERS;
  S UNE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE;
  B UN BOOLEEN;
DEBUT
  T := NIL;
  S := NIL;
  ECRIRE(T = NIL);
  ALLOC_TAB(T);
  ECRIRE(T = NIL, S = NIL);
  B := T # NIL;
  ECRIRE(B)
FIN
