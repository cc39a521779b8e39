{ Des noms qui ont la forme des noms que produit la traduction }
SOIENT L UNE LISTE; T UN VECTEUR(3) DE ENTIERS;
  Pointeur_li, Allouer_li, Typevect_v3i, T_t, _izw, _izw1 DES ENTIERS;
  Maillon_li UNE CHAINE;
DEBUT
  Pointeur_li := 1; Allouer_li := 2; Typevect_v3i := 3;
  T_t := 4; _izw := 5; _izw1 := 0;
  Maillon_li := 'six';
  CREER_LISTE(L, [7, 8]);
  INIT_TAB(T, [9, 10, 11]);
  ECRIRE(T);
  ECRIRE(Pointeur_li + Allouer_li + Typevect_v3i + T_t + _izw + _izw1, Maillon_li);
  ECRIRE(VALEUR(L) + LONGCHAINE(Maillon_li))
FIN
