{ attendu : ligne 4 : On ne peut affecter le résultat de la fonction Double qu'à l'intérieur de Double }
SOIENT N UN ENTIER; Double UNE FONCTION(ENTIER);
DEBUT
  Double := 4
FIN
FONCTION Double(X) : ENTIER;
SOIT X UN ENTIER;
DEBUT
  Double := 2 * X
FIN
