{ Chaînes : concaténation, longueur, caractères, comparaison }
SOIENT S, T DES CHAINES; N UN ENTIER;
DEBUT
  S := 'Algo';
  T := S + 'rithme';
  ECRIRE(T, LONGCHAINE(T));
  N := LONGCHAINE('abc') + 1;
  ECRIRE(N);
  ECRIRE(CARACT(T, 1), CARACT(T, LONGCHAINE(T)));
  SI S < T : ECRIRE('S avant T') FSI;
  SI T = 'Algorithme' : ECRIRE('égal : oui') FSI;
  ECRIRE('l''arbre', 'a, b')
FIN
