{ SI, SINON, TANTQUE et les opérateurs logiques }
SOIENT
  N, I DES ENTIERS;
  Trouve UN BOOLEEN;
DEBUT
  N := 7;
  SI N > 5 : ECRIRE('grand') SINON ECRIRE('petit') FSI;
  SI (N > 0) ET (N < 10) : ECRIRE('chiffre') FSI;
  SI (N = 3) OU NON (N # 7) : ECRIRE('sept ou trois') FSI;
  SI (N = 3) & (N = 7) ! (N > 100) : ECRIRE('jamais') FSI;
  I := 0;
  TANTQUE I < N :
    I := I + 3
  FTQ;
  ECRIRE(I);
  Trouve := FAUX;
  SI I <> 9 : Trouve := VRAI FSI;
  ECRIRE(Trouve);
  SI Trouve : ECRIRE('oui')
  SINON
    SI N >= 7 : ECRIRE('non, mais N >= 7') FSI
  FSI;
  SI N = 7 FSI;
  TQ FAUX FINTANTQUE
FIN
