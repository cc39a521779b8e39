{ Les fonctions standard }
SOIENT A, B, R DES ENTIERS; S UNE CHAINE;
DEBUT
  A := 7; B := 3;
  ECRIRE(MAX(A, B), MIN(A, B), MOD(A, B), EXP(2, 10), EXP(A, 0));
  ECRIRE(MAX(A + 1, B * 4));
  R := ALEANOMBRE(10);
  SI (R >= 0) ET (R < 10) : ECRIRE('alea ok') FSI;
  S := ALEACHAINE(5);
  ECRIRE(LONGCHAINE(S));
  ECRIRE(MIN(ALEANOMBRE(1), 5))
FIN
