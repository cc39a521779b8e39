{ attendu : ligne 4 : Types incompatibles : on ne peut pas ranger une valeur de type BOOLEEN dans X, de type ENTIER }
SOIT X UN ENTIER;
DEBUT
  X := VRAI
FIN
