{ attendu : ligne 4 : La variable de la boucle POUR doit être un ENTIER : S est de type CHAINE }
SOIT S UNE CHAINE;
DEBUT
  POUR S := 1, 3
    ECRIRE(S)
  FPOUR
FIN
