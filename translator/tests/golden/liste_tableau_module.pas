  {**--------------------------------------------------------**/
  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/
  /**             Equipe Orvane II+ pour Linux               **/
  /**             Enseignement de l'algorithmique en W       **/
  /**             (c) 2026 - Tous droits reserves            **/
  /**--------------------------------------------------------**}

  PROGRAM Mon_programme;

  { Implémentation : LISTE DE ENTIERS}

  { Une liste est désignée par un pointeur vers son premier maillon ; chaque }
  { maillon porte une valeur et l'adresse du maillon suivant (NIL à la fin). }
  TYPE
    Pointeur_LI = ^Maillon_LI;
    Typeelem_LI = INTEGER;
    Maillon_LI = RECORD
      Val : INTEGER;
      Suiv : Pointeur_LI;
    END;

  { ALLOUER : nouveau maillon, sans suivant }
  PROCEDURE ALLOUER_LI (VAR P : Pointeur_LI);
  BEGIN
    NEW(P);
    P^.Suiv := NIL;
  END;

  { LIBERER : rend le maillon P }
  PROCEDURE LIBERER_LI (P : Pointeur_LI);
  BEGIN
    DISPOSE(P);
  END;

  { VALEUR : valeur portée par le maillon P }
  FUNCTION VALEUR_LI (P : Pointeur_LI) : Typeelem_LI;
  BEGIN
    VALEUR_LI := P^.Val;
  END;

  { SUIVANT : adresse du maillon qui suit P }
  FUNCTION SUIVANT_LI (P : Pointeur_LI) : Pointeur_LI;
  BEGIN
    SUIVANT_LI := P^.Suiv;
  END;

  { AFF_VAL : range Val dans le maillon P (une structure est recopiée) }
  PROCEDURE AFF_VAL_LI (P : Pointeur_LI; Val : Typeelem_LI);
  
  BEGIN
    
    P^.Val := Val;
  END;

  { AFF_ADR : le maillon Q devient le suivant de P }
  PROCEDURE AFF_ADR_LI (P, Q : Pointeur_LI);
  BEGIN
    P^.Suiv := Q;
  END;


  { Implémentation : TABLEAU DE ENTIERS}

  { Un tableau statique est désigné par un pointeur (Typevect_...) vers le   }
  { tableau lui-même (Typetab_...) ; il est alloué au début du bloc qui le   }
  { déclare. Les éléments qui sont des structures ou des tableaux sont       }
  { recopiés quand on les range dans le tableau.                             }
  TYPE
    Typeelem_V10I = INTEGER;
    Typetab_V10I = ARRAY[1..10] OF Typeelem_V10I;
    Typevect_V10I = ^Typetab_V10I;

  { Valeur de l'élément d'indices (I, ...) }
  FUNCTION ELEMENT_V10I (T : Typevect_V10I; I  : INTEGER) : Typeelem_V10I;
  BEGIN
    ELEMENT_V10I := T^[I ];
  END;

  { Range la valeur Val dans l'élément d'indices (I, ...) }
  PROCEDURE AFF_ELEMENT_V10I (T : Typevect_V10I; I  : INTEGER; Val : Typeelem_V10I);
  
  BEGIN
    
    T^[I ] := Val;
  END;

   
  {Partie déclaration de variables }
  VAR
    N : INTEGER ;
    L : Pointeur_LI;
    V : Typevect_V10I;

  { Prototypes des procédures et/ou fonctions }

  PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER); FORWARD;

  PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER);
   {Partie déclaration de variables }
   VAR
     I : INTEGER ;

   BEGIN
     FOR I := 1  TO  N DO BEGIN
       AFF_ELEMENT_V10I(T , I   , N - I )
     END
   END;

   {Corps du programme principal }
   BEGIN
     NEW(V);
     N := 3 ;
     ALLOUER_LI(L ) ;
     AFF_VAL_LI(L , N ) ;
     WRITELN ( VALEUR_LI(L) ) ;
     Tri ( V , N )
     ;READLN;
   END.
