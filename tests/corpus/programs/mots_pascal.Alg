{ Des noms qui ont un sens en Pascal : variables, paramètres, modules, locaux }
SOIENT Type, Begin, Length, Result DES ENTIERS;
  Record UNE CHAINE;
  Set UNE LISTE;
  Repeat UNE FONCTION(ENTIER);
  With UNE ACTION;
DEBUT
  Type := 2; Begin := 3; Length := 10; Result := 40;
  Record := 'abc';
  CREER_LISTE(Set, [1, 2]);
  ECRIRE(LONGCHAINE(Record), VALEUR(SUIVANT(Set)));
  ECRIRE(Repeat(Type));
  APPEL With(Begin)
FIN
FONCTION Repeat(Do) : ENTIER;
SOIENT Do, Result DES ENTIERS;
DEBUT
  Result := Do * 100;
  Repeat := Result + Length
FIN
ACTION With(Of)
SOIT Of UN ENTIER;
DEBUT
  ECRIRE(Of + Result)
FIN
