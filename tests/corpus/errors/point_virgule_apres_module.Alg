{ attendu : ligne 9 : Pas de « ; » après le FIN d'une action ou d'une fonction }
SOIT Saluer UNE ACTION;
DEBUT
  APPEL Saluer
FIN
ACTION Saluer
DEBUT
  ECRIRE('Bonjour')
FIN;
