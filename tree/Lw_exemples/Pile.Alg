{ Pile : vérification du parenthésage d'une expression.
  Chaque parenthèse ou crochet ouvrant est empilé ; à chaque fermant, on
  dépile le dernier ouvrant rencontré, qui doit lui correspondre. Le texte
  est bien parenthésé quand tout fermant trouve son ouvrant et que la pile
  est vide à la fin.

  Rappels sur les piles :
  - CREERPILE(P) rend la pile P vide ;
  - EMPILER(P, V) pose V au sommet, DEPILER(P, V) le retire et le range
    dans V ;
  - PILEVIDE(P) est vrai quand la pile ne contient plus rien. }
SOIENT
  Nb, K DES ENTIERS;
  Texte UNE CHAINE;
  Correct UNE FONCTION(BOOLEEN);
DEBUT
  { on lit le nombre de textes, puis chaque texte sur sa ligne }
  LIRE(Nb);
  POUR K := 1, Nb
    LIRE(Texte);
    SI Correct(Texte) :
      ECRIRE(Texte + ' : bien parenthésé')
    SINON
      ECRIRE(Texte + ' : mal parenthésé')
    FSI
  FPOUR
FIN

FONCTION Correct(S) : BOOLEEN;
SOIENT
  S, C, Ouvrant DES CHAINES;
  P UNE PILE DE CHAINES;
  I UN ENTIER;
  Bon UN BOOLEEN;
DEBUT
  CREERPILE(P);
  Bon := VRAI;
  I := 1;
  TANTQUE (I <= LONGCHAINE(S)) ET Bon :
    C := CARACT(S, I);                { le I-ème caractère du texte }
    SI (C = '(') OU (C = '[') :
      EMPILER(P, C)
    SINON
      SI (C = ')') OU (C = ']') :
        SI PILEVIDE(P) :
          Bon := FAUX                 { un fermant sans ouvrant }
        SINON
          DEPILER(P, Ouvrant);
          SI (C = ')') ET (Ouvrant # '(') : Bon := FAUX FSI;
          SI (C = ']') ET (Ouvrant # '[') : Bon := FAUX FSI
        FSI
      FSI
    FSI;
    I := I + 1
  FTQ;
  { un ouvrant resté dans la pile n'a pas été fermé }
  SI NON PILEVIDE(P) : Bon := FAUX FSI;
  Correct := Bon
FIN
