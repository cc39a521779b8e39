{ Un ";" après le FIN du programme principal, puis un commentaire, puis un module }
SOIT A UNE ACTION;
DEBUT
  APPEL A
FIN;
{ le module }
ACTION A
DEBUT
  ECRIRE('dans A')
FIN
