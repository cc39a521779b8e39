{ attendu : ligne 5 : La condition de TANTQUE doit être un BOOLEEN, pas une valeur de type ENTIER }
SOIT N UN ENTIER;
DEBUT
  N := 10;
  TANTQUE N :
    N := N - 1
  FTQ
FIN
