{ attendu : ligne 2 : Caractère invalide « é » : les lettres accentuées ne sont permises que dans les chaînes et les commentaires }
SOIT Durée UN ENTIER;
DEBUT
  Durée := 3
FIN
