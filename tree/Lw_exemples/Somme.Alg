{ Somme des N premiers entiers.
  L'algorithme lit N, additionne 1 + 2 + ... + N dans une boucle POUR,
  puis compare le résultat à la formule N (N + 1) / 2. }
SOIENT
  N, I, S DES ENTIERS;
DEBUT
  LIRE(N);
  S := 0;
  POUR I := 1, N
    S := S + I                  { on ajoute I à la somme partielle }
  FPOUR;
  ECRIRE('Somme des entiers de 1 à N :', S);
  SI S = N * (N + 1) / 2 :
    ECRIRE('La formule N(N+1)/2 donne le même résultat.')
  SINON
    ECRIRE('Différence avec la formule !')
  FSI
FIN
