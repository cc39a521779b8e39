{ attendu : ligne 4 : On ne peut pas affecter T[...] : pour changer un élément, écrivez AFF_ELEMENT(T[indice], valeur) }
SOIT T UN VECTEUR(5) DE ENTIERS;
DEBUT
  T[1] := 4
FIN
