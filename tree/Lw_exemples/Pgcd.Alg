{ Plus grand commun diviseur par l'algorithme d'Euclide.
  Une ACTION reçoit ses paramètres par référence : Echanger modifie
  vraiment les variables de l'appelant. }
SOIENT
  A, B, R DES ENTIERS;
  Echanger UNE ACTION;
DEBUT
  LIRE(A, B);
  SI A < B : APPEL Echanger(A, B) FSI;
  TANTQUE B # 0 :
    R := MOD(A, B);
    A := B;
    B := R
  FTQ;
  ECRIRE('PGCD :', A)
FIN
ACTION Echanger(X, Y)
SOIENT X, Y, T DES ENTIERS;
DEBUT
  T := X; X := Y; Y := T
FIN
