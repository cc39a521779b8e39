{ attendu : ligne 5 : Champ 3 inexistant : la structure a 2 champ(s) }
SOIENT E UNE STRUCTURE (ENTIER, CHAINE); S UNE CHAINE;
DEBUT
  INIT_STRUCT(E, [1, 'un']);
  S := STRUCT(E, 3)
FIN
