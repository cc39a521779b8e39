  {**--------------------------------------------------------**/
  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/
  /**             Equipe Orvane II+ pour Linux               **/
  /**             Enseignement de l'algorithmique en W       **/
  /**             (c) 2026 - Tous droits reserves            **/
  /**--------------------------------------------------------**}

  { Maximum de deux entiers lus }

   
  PROGRAM Mon_programme;
  TYPE Typestring = STRING[255];
  {Partie déclaration de variables }
  VAR
    A : INTEGER ;
    B : INTEGER ;
    _Px1 : Typestring ;
    _Px2 : Typestring ;

  { Fonctions standards }

  { Le plus grand de deux entiers }
  FUNCTION MAX (A, B : INTEGER) : INTEGER;
  BEGIN
    IF A > B THEN
      MAX := A
    ELSE
      MAX := B;
  END;


  { Prototypes des procédures et/ou fonctions }

  FUNCTION Plus (VAR X : INTEGER ; VAR Y : INTEGER) : INTEGER ; FORWARD;
  PROCEDURE Dire (VAR C : Typestring); FORWARD;


  FUNCTION Plus (VAR X : INTEGER ; VAR Y : INTEGER) : INTEGER ;
   {Partie déclaration de variables }
   VAR
     Plus2 : INTEGER ;

   BEGIN
     IF X > Y   THEN BEGIN
       Plus2 := X END
     ELSE
       BEGIN
       Plus2 := Y
     END
     ;Plus := Plus2 ;
   END;

  PROCEDURE Dire (VAR C : Typestring);

   BEGIN
     WRITELN ( 'Le plus grand est' );
     WRITELN ( C )
   END;

   {Corps du programme principal }
   BEGIN
     READLN ( A );
     READLN ( B ) ;
     IF Plus ( A , B ) = A   THEN BEGIN
       _Px1 :=  'A' ;
       Dire (_Px1) END
     ELSE
       BEGIN
       _Px2 :=  'B' ;
       Dire (_Px2)
     END ;
     WHILE A > 0  DO BEGIN
       A := A - 1
     END ;
     FOR A := 1  TO  2 DO BEGIN
       WRITELN ( MAX(A,B) )
     END
     ;READLN;
   END.
