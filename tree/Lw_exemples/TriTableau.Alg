{ Tri d'un tableau par sélection.
  L'algorithme lit N (au plus 20), puis N entiers qu'il range dans un
  vecteur. À chaque étape I, il cherche le plus petit élément de la partie
  non triée T[I..N] et l'échange avec T[I] : après l'étape I, les I
  premières cases sont triées.

  Rappels sur les tableaux :
  - AFF_ELEMENT(T[I], V) range V dans la case I ;
  - ELEMENT(T[I]) donne la valeur de la case I ;
  - les indices peuvent être des expressions : T[I + 1], T[N - I]... }
SOIENT
  T UN VECTEUR(20) DE ENTIERS;
  N, I, X DES ENTIERS;
  Trier UNE ACTION;
  Afficher UNE ACTION;
DEBUT
  LIRE(N);
  POUR I := 1, N
    LIRE(X);
    AFF_ELEMENT(T[I], X)
  FPOUR;
  ECRIRE('Avant le tri :');
  APPEL Afficher(T, N);
  APPEL Trier(T, N);
  ECRIRE('Après le tri :');
  APPEL Afficher(T, N);
  ECRIRE('Plus petit :', ELEMENT(T[1]), 'Plus grand :', ELEMENT(T[N]))
FIN

ACTION Trier(V, N)
SOIENT
  V UN VECTEUR(20) DE ENTIERS;
  N, I, J, Imin, Temp DES ENTIERS;
DEBUT
  POUR I := 1, N - 1
    { position du plus petit élément de V[I..N] }
    Imin := I;
    POUR J := I + 1, N
      SI ELEMENT(V[J]) < ELEMENT(V[Imin]) : Imin := J FSI
    FPOUR;
    { échange de V[I] et de V[Imin] }
    SI Imin # I :
      Temp := ELEMENT(V[I]);
      AFF_ELEMENT(V[I], ELEMENT(V[Imin]));
      AFF_ELEMENT(V[Imin], Temp)
    FSI
  FPOUR
FIN

ACTION Afficher(V, N)
SOIENT V UN VECTEUR(20) DE ENTIERS; N, I DES ENTIERS;
DEBUT
  POUR I := 1, N
    ECRIRE(ELEMENT(V[I]))
  FPOUR
FIN
