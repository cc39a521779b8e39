{ Les noms Somme2 et Result à côté de la variable résultat d'une fonction }
SOIENT Somme2, Result DES ENTIERS; Somme, Produit DES FONCTIONS(ENTIER);
DEBUT
  Somme2 := 7;
  Result := 100;
  ECRIRE(Somme(3));
  ECRIRE(Produit(3))
FIN
FONCTION Somme(N) : ENTIER;
SOIT N UN ENTIER;
DEBUT
  Somme := N + Somme2 + Result
FIN
FONCTION Produit(N) : ENTIER;
SOIENT N, Produit2, Result DES ENTIERS;
DEBUT
  Produit2 := 5;
  Result := 2;
  Produit := N * Produit2 * Result
FIN
