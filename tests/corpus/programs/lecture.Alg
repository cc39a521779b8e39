{ LIRE et ECRIRE de scalaires et de booléens }
SOIENT
  N UN ENTIER; C UN CAR; S UNE CHAINE; B, B2 DES BOOLEENS;
DEBUT
  LIRE(N, C);
  LIRE(S);
  LIRE(B, B2);
  ECRIRE(N * 2, C, S, B, B2);
  SI B : ECRIRE('vrai lu') FSI
FIN
