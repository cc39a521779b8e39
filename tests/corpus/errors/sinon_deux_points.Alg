{ attendu : ligne 7 : Pas de « : » après SINON : écrivez SINON suivi des instructions }
SOIT N UN ENTIER;
DEBUT
  LIRE(N);
  SI N > 0 :
    ECRIRE('positif')
  SINON :
    ECRIRE('négatif ou nul')
  FSI
FIN
