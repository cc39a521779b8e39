{ attendu : ligne 5 : Types incompatibles : on ne peut pas ranger une valeur de type CHAINE dans N, de type ENTIER }
SOIENT N UN ENTIER; S UNE CHAINE;
DEBUT
  LIRE(S);
  N := S
FIN
