// The declarations assembly of the main program and of modules, seen in the
// program it produces: variable sections, module headers and bodies,
// temporaries, Implementation comments, comments carried after FIN, and the
// creation routines.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "probe.h"
#include "test_support.h"
#include "translator.h"

namespace {

using Lines = std::vector<std::string>;
using translator::test::Workspace;

// The last line gets its line end too, and an empty list gives an empty text, which is how a
// Res.txt without lines is made.
std::string join(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A small library: one machine, arrays, structures, and the creation routines.
const Lines kLibrary = {
    "*** L listes",
    " TYPE %Pointeur% = ^%Cellule%;",
    "      %Cellule% = RECORD Val : %% Suiv : %Pointeur%; END;",
    "*** A arbres",
    " TYPE %Pointeur% = ^%Noeud%;",
    "      %Noeud% = RECORD Val : %% G, D : %Pointeur%; END;",
    "*** M arbres m-aires",
    " TYPE %Pointeur% = ^%Noeud%;",
    "      %Noeud% = RECORD Val : %% Fils : ARRAY[1..(Ordre_arm)] OF %Pointeur%; END;",
    "*** Tableaux statiques",
    " TYPE Typeelem_%Codevecteur% = %%;",
    " ARRAY",
    "      Typevect_%Codevecteur% = ^Typetab_%Codevecteur%;",
    "*** Structures statiques",
    "2 TYPE %Typestruct% = RECORD",
    "1      Champ%I% : %Type_champI%;",
    "      END;",
    "2      Typestr_%Types% = ^%Typestruct%;",
    "*** INIT_TAB Statique",
    " PROCEDURE INIT_TAB_%Types%(VAR T : %Typevect_sta%; VAR Tab : %Typetab%; N : INTEGER);",
    "1 VAR I1AUTRES1, K : INTEGER;",
    " BEGIN",
    "   K := 0;",
    "2   FOR %I% := 1 TO %N% DO",
    "3   BEGIN K := K + 1; T^[I1AUTRES2 := Tab[K] END;",
    " END;",
    "",
    "*** INIT_STRUCT Statique",
    " PROCEDURE INIT_STRUCT_%Types%(VAR S : %Pointeur%; VAR V : %Typestruct%);",
    " BEGIN",
    "1   S^.Champ%I% := V.Champ%I%;",
    " END;",
    "*** CREER_ARB Simple",
    " PROCEDURE CREER_ARB_%Types%(VAR A : %Pointeur%; VAR T : %Typetab%; N : INTEGER);",
    " BEGIN %Inserer%(A, T[1]) END; { simple %Type_element% }",
    "*** CREER_ARB Structure",
    " PROCEDURE CREER_ARB_%Types%(VAR A : %Pointeur%; VAR T : %Typetab%; N : INTEGER);",
    " BEGIN %Inserer%(A, T[1]^) END; { structure %Type_element% }",
    "*** CREER_ARM Simple",
    " PROCEDURE CREER_ARM_%Types%(VAR A : %Pointeur%; VAR T : %Typetab%; N : INTEGER);",
    " CONST Ordre = %%;",
    " BEGIN END;",
    "*** Fin",
};

// The lines of Prog_Pascal.txt for the algorithm, translated with the
// library given (the small one above by default).
Lines translated(const std::string& algorithm, const Lines& library = kLibrary) {
    // The workspace lives only for this call, so the lines are copied out before it goes. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
    // after a failed run the reading still takes place and the test's own checks fail as well.
    Workspace ws;
    ws.useLibraryText(join(library));
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    return ws.lines("Prog_Pascal.txt");
}

// The same with the library of the source tree.
Lines translatedWithTheLibrary(const std::string& algorithm) {
    // The tests that use CREER_LISTE need this one: the small library has no section for that
    // routine, and a missing section ends the run with an error.
    Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    return ws.lines("Prog_Pascal.txt");
}

// "" when the program holds the expected lines one after the other; else
// what is missing, with the program.
std::string missing(const Lines& program, const Lines& expected) {
    // The expected lines must stand together, in order and equal to the last blank. Two fragments
    // that may be apart therefore need two calls. An empty list of expected lines is always found.
    if (std::search(program.begin(), program.end(), expected.begin(), expected.end()) != program.end())
        return "";
    // A text is returned instead of a bool so that EXPECT_EQ against "" prints the whole program
    // when the lines are not there.
    return "sans la suite :\n" + join(expected) + "dans :\n" + join(program);
}

// Whole lines are compared, leading blanks included. The same declaration stands one column
// further right in a module than in the main program, so the indentation in the text counted also
// tells which unit is meant.
long count(const Lines& program, const std::string& line) {
    return std::count(program.begin(), program.end(), line);
}

// ---- Units -------------------------------------------------------------------

TEST(AssembleDeclarations, MainProgramAndModuleOfTheWorkedExample) {
    const Lines program = translated(
        "SOIENT N UN ENTIER; L UNE LISTE DE ENTIERS; Tri UNE ACTION; Autre UNE ACTION;\n"
        "DEBUT\n  N := 1\nFIN\n"
        "ACTION Tri(T, N)\n"
        "SOIENT T UN VECTEUR(10) DE ENTIERS; N, I DES ENTIERS;\n"
        "DEBUT\n  I := N\nFIN\n"
        "{ Fin du tri }\n\n{ Suite }\n"
        "ACTION Autre\nDEBUT\nFIN\n");
    // The types of both units come from the library, each after its comment.
    EXPECT_EQ(missing(program, {"  { Implémentation : LISTE DE ENTIERS}", "",
                                " TYPE Pointeur_LI = ^Cellule_LI;",
                                "      Cellule_LI = RECORD Val : INTEGER; Suiv : Pointeur_LI; END;", "",
                                "  { Implémentation : TABLEAU DE ENTIERS}", "",
                                " TYPE Typeelem_V10I = INTEGER;",
                                "    Typetab_V10I = ARRAY[1..10] OF Typeelem_V10I;",
                                "      Typevect_V10I = ^Typetab_V10I;"}),
              "");
    // The main program's variables; its statements go to the end.
    EXPECT_EQ(missing(program, {"  {Partie déclaration de variables }", "  VAR", "    N : INTEGER ;",
                                "    L : Pointeur_LI;"}),
              "");
    // The module: typed parameters (not declared again), its own variables,
    // its body up to END;, and its prototype.
    EXPECT_EQ(missing(program, {"  PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER);",
                                "   {Partie déclaration de variables }", "   VAR", "     I : INTEGER ;",
                                "", "   BEGIN", "     I := N", "   END;"}),
              "");
    // The prototypes repeat the module headers with FORWARD, which lets Pascal units call a module
    // whose body comes later in the program.
    EXPECT_EQ(missing(program, {"  PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER); FORWARD;",
                                "  PROCEDURE Autre; FORWARD;"}),
              "");
    // The comments after the module's FIN go ahead of the next module, empty
    // lines dropped.
    EXPECT_EQ(missing(program, {"  { Fin du tri }", "  { Suite }", "", "  PROCEDURE Autre;"}), "");
    // The last statement before FIN has no semicolon, so the line added after it begins with one:
    // "N := 1" followed by ";READLN;" is still correct Pascal.
    EXPECT_EQ(missing(program, {"   {Corps du programme principal }", "   BEGIN", "     N := 1",
                                "     ;READLN;", "   END."}),
              "");
    // The main body comes after the modules although the algorithm gives it first, so its END.
    // must close the file.
    EXPECT_EQ(program.back(), "   END.");
}

TEST(AssembleDeclarations, HeaderCommentStandsAheadOfTheProgram) {
    struct Case {
        const char* algorithm;
        Lines start; // the program's lines after its banner
    };
    // Blank lines are part of what is compared: the cases differ in how many stand between the
    // comment and the PROGRAM line, and in whether a line of blanks comes before it.
    const Case cases[] = {
        {"{ Algorithme de test }\n\nSOIT L UNE LISTE;\nDEBUT\n  L := NIL\nFIN\n",
         {"", "  { Algorithme de test }", "", "", "   ", "  PROGRAM Mon_programme;"}},
        // Without variables the comment still ends before the program.
        {"{ Bonjour }\nDEBUT\nFIN\n", {"", "  { Bonjour }", "", "   ", "  PROGRAM Mon_programme;"}},
        // Blank lines alone make no header comment.
        {"\nDEBUT\n  N := 1\nFIN\n", {"", "  PROGRAM Mon_programme;"}},
        // The prologue ends at the first line that holds a Pascal word: a
        // comment saying VARIANTE ends it, and is read as declarations.
        {"{ Essai }\n{ VARIANTE }\n{ perdu }\nSOIT N UN ENTIER;\nDEBUT\n  N := 2\nFIN\n",
         {"", "  { Essai }", "", "  PROGRAM Mon_programme;", "  {Partie déclaration de variables }",
          "  VAR", "    N : INTEGER ;"}},
    };
    for (const Case& c : cases) {
        const Lines program = translated(c.algorithm);
        // The banner takes the first six lines. The size is asserted before the iterators are
        // formed, since begin() + 6 + start.size() on a shorter program would run past its end.
        ASSERT_GT(program.size(), 6 + c.start.size()) << c.algorithm;
        EXPECT_EQ(Lines(program.begin() + 6, program.begin() + 6 + static_cast<long>(c.start.size())),
                  c.start)
            << c.algorithm;
    }
}

TEST(AssembleDeclarations, TemporaryArrayTypeIsTheLibrarysArrayType) {
    // The values of CREER_LISTE(L, [4, 5]) go through an array of two
    // integers; a module's own array of two integers then uses the same type.
    const Lines program = translatedWithTheLibrary(
        "SOIENT L UNE LISTE; P UNE ACTION;\n"
        "DEBUT\n  CREER_LISTE(L, [4, 5]);\n  APPEL P\nFIN\n"
        "ACTION P\nSOIT V UN VECTEUR(2) DE ENTIERS;\nDEBUT\n  V := V\nFIN\n");
    // Both units need the type V2I, one for T_L and one for V, but Pascal refuses a second
    // declaration of the same name, hence the count of exactly one. T_L is the array itself
    // (Typetab) whereas V is a pointer to such an array (Typevect).
    EXPECT_EQ(count(program, "    Typeelem_V2I = INTEGER;"), 1);
    EXPECT_EQ(count(program, "    Typevect_V2I = ^Typetab_V2I;"), 1);
    EXPECT_EQ(count(program, "    T_L : Typetab_V2I ;"), 1);
    EXPECT_EQ(count(program, "     V : Typevect_V2I;"), 1);
    // The temporary is filled element by element before the call, and the last argument is the
    // number of values: two values in the brackets give the type V2I and the argument 2.
    EXPECT_EQ(missing(program, {"     T_L [ 1 ] := 4 ; ", "     T_L [ 2 ] := 5 ; ",
                                "     CREER_LISTE_LI ( L , T_L , 2 )  ;"}),
              "");
}

TEST(AssembleDeclarations, TemporaryArrayOfStructuresNeedsTheControlVariable) {
    // Two values, each an integer and a string, give a temporary array of type V2TIS, and S_L is a
    // single record in which the fields of a value are set.
    const Lines program = translatedWithTheLibrary(
        "SOIT L UNE LISTE DE (ENTIER, CHAINE);\n"
        "DEBUT\n  CREER_LISTE(L, [[1, 'a'], [2, 'b']])\nFIN\n");
    EXPECT_EQ(missing(program, {"    T_L : Typetab_V2TIS ;", "    S_L : Type_TIS ;",
                                "    _Izw : INTEGER;  { Variable de contrôle }"}),
              "");
    // The elements have the type Typestr_TIS, a pointer to the record, which is why they need NEW,
    // and why a loop variable has to be declared for the allocation loop.
    EXPECT_EQ(count(program, "    Typeelem_V2TIS = Typestr_TIS;"), 1);
    // Every element of the temporary array is allocated before it is filled.
    EXPECT_EQ(missing(program, {"   BEGIN", "     FOR _Izw:=1 TO 2 DO", "       NEW(T_L[_Izw]);",
                                "     S_L.Champ1 := 1 ;"}),
              "");
}

TEST(AssembleDeclarations, StartAllocationsFollowTheBeginLineOfEachUnit) {
    // Both units have a structure named S, with an array of 3 characters in the main program and
    // of 5 in the module. Each unit must allocate its own S, and the type names TIV3C and TIV5C
    // keep the two apart.
    const Lines program = translated(
        "SOIENT S UNE STRUCTURE (ENTIER, VECTEUR(3) DE CAR); P UNE ACTION;\n"
        "DEBUT\n  APPEL P\nFIN\n"
        "ACTION P\n"
        "SOIENT S UNE STRUCTURE (ENTIER, VECTEUR(5) DE CAR); V UN VECTEUR(3) DE ENTIERS;\n"
        "DEBUT\n  V := V\nFIN\n");
    // The order of the allocations matters: S^.Champ2 can be reached only once NEW(S) has run. The
    // assignment V := V becomes V^ := V^ because assignment() adds "^" on both sides for a static
    // value, so the contents are copied and not the pointer.
    EXPECT_EQ(missing(program, {"     S : Typestr_TIV5C;", "     V : Typevect_V3I;", "", "   BEGIN",
                                "     NEW(S);", "     NEW(S^.Champ2);", "     NEW(V);", "     V^ := V^",
                                "   END;"}),
              "");
    // The call is the last statement of the main program, so it stands without a semicolon and the
    // added READLN line brings it.
    EXPECT_EQ(missing(program, {"   BEGIN", "     NEW(S);", "     NEW(S^.Champ2);", "     P",
                                "     ;READLN;", "   END."}),
              "");
}

TEST(AssembleDeclarations, VariableSectionOnlyWhenNeeded) {
    // No variables at all: no VAR line.
    const Lines empty = translated("DEBUT\nFIN\n");
    // Both the VAR line and the comment above it must be absent, since a VAR with no declaration
    // after it is not valid Pascal.
    EXPECT_EQ(count(empty, "  VAR"), 0);
    EXPECT_EQ(count(empty, "  {Partie déclaration de variables }"), 0);
    // A module without variables goes from its header to its BEGIN.
    const Lines module = translated("SOIT P UNE ACTION;\nDEBUT\n  APPEL P\nFIN\nACTION P\nDEBUT\nFIN\n");
    // The header, one empty line and BEGIN must follow one another directly, which leaves no place
    // for a variable section.
    EXPECT_EQ(missing(module, {"  PROCEDURE P;", "", "   BEGIN"}), "");
    // A module that allocates the elements of an array of structures
    // declares the control variable alone.
    const Lines control = translatedWithTheLibrary(
        "SOIT P UNE ACTION;\nDEBUT\n  APPEL P\nFIN\n"
        "ACTION P\nSOIT L UNE LISTE DE (ENTIER, CHAINE);\n"
        "DEBUT\n  CREER_LISTE(L, [[1, 'a']])\nFIN\n");
    // The list has one value, so the temporary array has the size 1 (V1TIS), and the loop variable
    // is still declared. The main program has no variables here: L and the temporaries all belong
    // to the module.
    EXPECT_EQ(missing(control, {"   {Partie déclaration de variables }", "   VAR",
                                "     L : Pointeur_LTIS;", "     T_L : Typetab_V1TIS ;",
                                "     S_L : Type_TIS ;",
                                "     _Izw : INTEGER;  { Variable de contrôle }"}),
              "");
}

TEST(AssembleDeclarations, FunctionResultVariableAndReturnLine) {
    // Inside the function, Somme read or assigned is the variable Somme2, because in Pascal the
    // bare name of a function can be assigned but, on the right of :=, would call it again. The
    // loop body adds to Somme2, and the added last line starts with ";" because the END of the
    // loop has none. The double blanks around TO come from forStatement(), which turns the comma
    // into a blank and then appends "TO ".
    const Lines program = translated(
        "SOIENT Somme UNE FONCTION(ENTIER); X UN ENTIER; T UN VECTEUR(10) DE ENTIERS;\n"
        "DEBUT\n  X := Somme(T)\nFIN\n"
        "FONCTION Somme(T) : ENTIER\n"
        "SOIENT T UN VECTEUR(10) DE ENTIERS; I UN ENTIER;\n"
        "DEBUT\n  Somme := 0;\n  POUR I := 1, 10\n    Somme := Somme + ELEMENT(T[I])\n  FPOUR\nFIN\n");
    // The function works on Somme2 and returns it at its end; the call in
    // the main program keeps the function's name.
    EXPECT_EQ(missing(program, {"  FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER;",
                                "   {Partie déclaration de variables }", "   VAR",
                                "     Somme2 : INTEGER ;", "     I : INTEGER ;", "", "   BEGIN",
                                "     Somme2 := 0 ;", "     FOR I := 1  TO  10 DO BEGIN",
                                "       Somme2 := Somme2 + ELEMENT_V10I(T , I   )", "     END",
                                "     ;Somme := Somme2 ;", "   END;"}),
              "");
    EXPECT_EQ(missing(program, {"  FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER; FORWARD;"}), "");
    // T is a declared variable, so it goes to the VAR parameter directly, without a _Px temporary.
    EXPECT_EQ(missing(program, {"     X := Somme ( T )"}), "");
}

TEST(AssembleDeclarations, ScalarsTemporariesAndExcludedParameters) {
    // The arguments 1 and 'a' are constants, which Pascal does not accept for VAR parameters.
    // passArgumentsByTemporaries() assigns them to _Px1 and _Px2 ahead of the call, with the types
    // found for the two expressions.
    const Lines program = translated(
        "SOIT P UNE ACTION;\nDEBUT\n  APPEL P(1, 'a')\nFIN\n"
        "ACTION P(A, S)\nSOIENT A UN ENTIER; B UN BOOLEEN; C UN CAR; S UNE CHAINE;\n"
        "DEBUT\n  B := VRAI\nFIN\n");
    // A parameter list in Pascal takes a type name and not STRING[255] written out, so strings
    // need this named type.
    EXPECT_EQ(missing(program, {"  TYPE Typestring = STRING[255];"}), "");
    // The temporaries of the call's values.
    EXPECT_EQ(missing(program, {"  VAR", "    _Px1 : INTEGER ;", "    _Px2 : Typestring ;"}), "");
    // The parameters A and S get no variable line of their own.
    EXPECT_EQ(missing(program, {"  PROCEDURE P (VAR A : INTEGER ; VAR S : Typestring);",
                                "   {Partie déclaration de variables }", "   VAR",
                                "     B : BOOLEAN ;", "     C : CHAR ;", "", "   BEGIN"}),
              "");
}

TEST(AssembleDeclarations, FiftyFunctionsFitAndTheFiftyFirstOverflowsTheFunctionTable) {
    // The two sizes stand on either side of the limit: SymbolTable::add refuses an entry when
    // count() + 1 exceeds the capacity, so with a capacity of 50 the fiftieth is stored and the
    // next one throws.
    for (const int functions : {50, 51}) {
        std::string algorithm = "SOIENT ";
        // The functions are declared but have no body. That must not disturb the run of 50, which
        // is expected to succeed.
        for (int i = 1; i <= functions; ++i)
            algorithm += "F" + std::to_string(i) + " UNE FONCTION(ENTIER);\n";
        Workspace ws;
        ws.useLibraryText(join(kLibrary));
        const translator::RunOutcome outcome = ws.translate(algorithm + "DEBUT\nFIN\n");
        if (functions == 50) {
            EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
        } else {
            EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::TableOverflow);
            // The dialog shows the overflow text given to the function table, which distinguishes
            // this limit from that of other tables such as the one for identifier lists.
            EXPECT_EQ(outcome.dialogText, "Table temporaire des fonctions saturée");
        }
    }
}

TEST(AssembleDeclarations, TwoListsOfTheSameTypeShareOneComment) {
    // L1 and L2 have the same descriptor L+I, so the comment and the types are written for the
    // first and reused for the second.
    const Lines program = translated("SOIENT L1, L2 DES LISTES DE ENTIERS;\nDEBUT\nFIN\n");
    EXPECT_EQ(count(program, "  { Implémentation : LISTE DE ENTIERS}"), 1);
    EXPECT_EQ(count(program, " TYPE Pointeur_LI = ^Cellule_LI;"), 1);
    EXPECT_EQ(missing(program, {"    L1 : Pointeur_LI;", "    L2 : Pointeur_LI;"}), "");
}

// ---- Units that no algorithm writes ----------------------------------------------

// A Translator on the small library with its part files open, before its
// first unit.
struct OpenRun {
    // Opening the part files here lets a test begin a unit, or write a comment or a routine,
    // directly after building the object.
    OpenRun() : started(settings()), t(*started) { t.openPartFiles(); }

    // It runs while started is still being built, so it may use ws and nothing declared after it.
    // Library and source are written first, then the settings are made from the source path.
    translator::RunSettings settings() {
        ws.useLibraryText(join(kLibrary));
        translator::test::writeText(ws.sourcePath(), "DEBUT FIN\n");
        return translator::RunSettings::fromArgument(ws.sourcePath().string());
    }

    // The order of these three members matters. Members are initialized as declared: settings()
    // needs ws, started needs the settings, and t refers to the object that started holds. They
    // are destroyed in the opposite order, so the workspace goes last.
    Workspace ws;
    Workspace::Started started;
    translator::test::Probe& t;
};

// The main program, then one module, assembled from the Res.txt lines and
// symbols given, through the step between units; the part file named.
Lines assembledUnits(const std::vector<translator::Symbol>& symbols, const Lines& mainRes,
                     const Lines& moduleRes, const std::string& partFile) {
    OpenRun run;
    Workspace& ws = run.ws;
    translator::test::Probe& t = run.t;
    // The first round plays the main program and the second the module. The symbols are added in
    // both, so each unit declares them. Res.txt must be written between beginUnit and endUnit,
    // because endUnit assembles the unit from it.
    for (const Lines* res : {&mainRes, &moduleRes}) {
        t.beginUnit();
        for (const translator::Symbol& symbol : symbols) t.symbols().add(symbol.name, symbol.descriptor);
        translator::test::writeText(ws.exchange() / "Res.txt", join(*res));
        t.endUnit();
    }
    // The part files are closed before one is read back, so that nothing written is still held in
    // a buffer.
    t.parts().closeParts();
    return ws.lines(partFile);
}

TEST(AssembleDeclarations, TemporaryStructureAloneIsARecordOfTheStructuresType) {
    // Declared alone (its structure generated nowhere else), the temporary
    // still gets the whole structure type, array fields included.
    const Lines res = {"   BEGIN", "   $FIN"};
    // S_S is a record and not a pointer to one, so there is no NEW(S_S) and the field is written
    // S_S.Champ2, without "^". Only the array field is a pointer and needs its NEW. Pascal.txt
    // holds just the variables of the main program but the whole of the module, in which $FIN has
    // become END;.
    EXPECT_EQ(assembledUnits({{"S_S", "/(I,V(3)+C)"}}, res, res, "Pascal.txt"),
              (Lines{"$$$", "  {Partie déclaration de variables }", "  VAR", "    S_S : Type_TIV3C ;",
                     "$Fin Var", "", "  ", "   {Partie déclaration de variables }", "   VAR",
                     "     S_S : Type_TIV3C ;", "", "   BEGIN", "     NEW(S_S.Champ2);", "   END;"}));
    // Two units use the structure and its array type, yet each type may be declared once only.
    const Lines machines = assembledUnits({{"S_S", "/(I,V(3)+C)"}}, res, res, "Machines.txt");
    EXPECT_EQ(count(machines, "      Typevect_V3C = ^Typetab_V3C;"), 1);
    EXPECT_EQ(count(machines, " TYPE Type_TIV3C = RECORD"), 1);
    EXPECT_EQ(count(machines, "      Champ2 : Typevect_V3C;"), 1);
    // The body of the main program goes to a file of its own, with the same allocation after
    // BEGIN, and here $FIN becomes END. with a full stop.
    EXPECT_EQ(assembledUnits({{"S_S", "/(I,V(3)+C)"}}, res, res, "Principal.txt"),
              (Lines{"", "   {Corps du programme principal }", "   BEGIN", "     NEW(S_S.Champ2);",
                     "   END."}));
}

TEST(AssembleDeclarations, MalformedResStaysSafe) {
    // In turn: no lines at all, a line of blanks, a variable line without its colon and with no
    // BEGIN, a body without $FIN, and $FIN alone. Each text serves as the main program and then as
    // the module.
    const Lines cases[] = {
        {},
        {"   "},
        {"   VAR", "     N  INTEGER ;"},
        {"   BEGIN", "     N := 1 ;"},
        {"$FIN"},
    };
    for (const Lines& res : cases) {
        const Lines prototypes = assembledUnits({{"N", "I"}}, res, res, "Prototypes.txt");
        // Two units give one prototype, since the main program has none. The size is asserted
        // first because the next check reads element 0.
        ASSERT_EQ(prototypes.size(), 1u) << join(res);
        // No header stands in these texts, so nothing comes before the FORWARD that ends a
        // prototype.
        EXPECT_EQ(prototypes[0], " FORWARD;");
    }
}

// ---- Implementation comments ---------------------------------------------------

// The Machines.txt lines of the comments written for the descriptors, in order.
Lines implementationComments(const Lines& descriptors) {
    // One run handles all the descriptors given, so what it remembers of earlier ones shows in the
    // result; a new call starts with nothing remembered.
    OpenRun run;
    Workspace& ws = run.ws;
    translator::test::Probe& t = run.t;
    for (const std::string& descriptor : descriptors) t.implementationComment(descriptor);
    t.parts().closeParts();
    return ws.lines("Machines.txt");
}

TEST(ImplementationComment, TextsByDescriptor) {
    struct Case {
        const char* descriptor;
        const char* text;
    };
    const Case cases[] = {
        {"L+I", "LISTE DE ENTIERS}"},
        {"L+L+I", "LISTE DE LISTES DE ENTIERS}"},
        {"R+B", "LISTE BIDIRECTIONNELLE DE BOOLEENS}"},
        {"F+R+C", "FILE DE LISTES BIDIRECTIONNELLES DE CARACTERES}"},
        {"P+F+S", "PILE DE FILES DE CHAINES DE CARACTERES}"},
        {"A+P+I", "ARBRE BINAIRE DE PILES DE ENTIERS}"},
        {"M(3)+A+(I,S)", "ARBRE M-AIRE DE ARBRES BINAIRES DE STRUCTURES}"},
        {"V(10)+M(2)+I", "TABLEAU DE ARBRES M-AIRES DE ENTIERS}"},
        {"L+V(3,4)D+I", "LISTE DE TABLEAUX DE ENTIERS}"},
        {"Y+(I,S)E(I)", "FICHIER }"},
        {"(I,V(5)+C)", "STRUCTURE }"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(implementationComments({c.descriptor}),
                  (Lines{"", std::string("  { Implémentation : ") + c.text, ""}))
            << c.descriptor;
}

TEST(ImplementationComment, OncePerDescriptorAndNotForContainedOnes) {
    EXPECT_EQ(implementationComments({"P+L+I", "L+I", "P+L+I", "F+I"}),
              (Lines{"", "  { Implémentation : PILE DE LISTES DE ENTIERS}", "", "",
                     "  { Implémentation : FILE DE ENTIERS}", ""}));
}

// ---- Creation routines ---------------------------------------------------------

TEST(CreationRoutines, StaticArrayOfOneDimensionOnce) {
    // T and U share the type V3I, so two calls lead to one routine. With a single dimension the
    // AUTRES marks of the library text leave nothing behind: "I1AUTRES1, K" becomes "I1, K", and
    // "T^[I1AUTRES2" becomes "T^[I1]".
    const Lines program = translated("SOIENT T, U DES VECTEURS(3) DE ENTIERS;\n"
                                     "DEBUT\n  INIT_TAB(T, [1, 2, 3]);\n  INIT_TAB(U, [4, 5, 6])\nFIN\n");
    EXPECT_EQ(missing(program, {"  { Macro opérations }", "",
                                " PROCEDURE INIT_TAB_V3I(VAR T : Typevect_V3I; VAR Tab : Typetab_V3I; N : INTEGER);",
                                " VAR I1, K : INTEGER;", " BEGIN", "   K := 0;", "   FOR I1 := 1 TO 3 DO",
                                "   BEGIN K := K + 1; T^[I1] := Tab[K] END;", " END;", ""}),
              "");
    EXPECT_EQ(count(program, " PROCEDURE INIT_TAB_V3I(VAR T : Typevect_V3I; VAR Tab : Typetab_V3I; N : INTEGER);"), 1);
    EXPECT_EQ(missing(program, {"     INIT_TAB_V3I ( T , T_T , 3 )  ;"}), "");
    // This call is the last statement, so its line ends with a blank where the previous one has a
    // semicolon. Each variable has its own temporary, T_T and T_U, although the routine is shared.
    EXPECT_EQ(missing(program, {"     INIT_TAB_V3I ( U , T_U , 3 ) "}), "");
}

TEST(CreationRoutines, StaticArrayOfTwoDimensions) {
    // The six values lie in a one-dimensional array (V6C, 2 times 3) and the routine spreads them
    // by rows. I2 runs fastest while K counts on: K = 3 fills T^[1, 3], and K = 4 puts 'd' in
    // T^[2, 1]. The FOR line of the library is repeated for each dimension, and K := 0 must stay
    // ahead of the loops.
    const Lines program = translated("SOIT T UN TABLEAU(2, 3) DE CAR;\n"
                                     "DEBUT\n  INIT_TAB(T, ['a', 'b', 'c', 'd', 'e', 'f'])\nFIN\n");
    EXPECT_EQ(missing(program, {" PROCEDURE INIT_TAB_V2_3C(VAR T : Typevect_V2_3C; VAR Tab : Typetab_V6C; N : INTEGER);",
                                " VAR I1, I2, K : INTEGER;", " BEGIN", "   K := 0;", "   FOR I1 := 1 TO 2 DO",
                                "   FOR I2 := 1 TO 3 DO", "   BEGIN K := K + 1; T^[I1, I2] := Tab[K] END;",
                                " END;", ""}),
              "");
}

TEST(CreationRoutines, TreesChooseTheirSectionAndStructuresCopyEachValue) {
    // A holds integers and uses the Simple section, which passes T[1]. B holds structures, whose
    // array elements are pointers, so its section passes T[1]^.
    const Lines program = translated(
        "SOIENT A UN ARB DE ENTIERS; B UN ARB DE (ENTIER, CHAINE); M UN ARM(12) DE ENTIERS;\n"
        "  S UNE STRUCTURE (ENTIER, CHAINE);\n"
        "DEBUT\n  CREER_ARB(A, [5, 3]);\n  CREER_ARB(B, [[1, 'a'], [2, 'b']]);\n"
        "  CREER_ARM(M, [1, 2, 3, 4]);\n  INIT_STRUCT(S, [1, 'x'])\nFIN\n");
    // The order 12 comes from the declaration ARM(12) and has nothing to do with the four values,
    // which give V4I. In INIT_STRUCT the field line of the library is repeated for Champ1 and
    // Champ2.
    EXPECT_EQ(missing(program, {" PROCEDURE CREER_ARB_AI(VAR A : Pointeur_AI; VAR T : Typetab_V2I; N : INTEGER);",
                                " BEGIN Inserer_AI(A, T[1]) END; { simple I }",
                                " PROCEDURE CREER_ARB_ATIS(VAR A : Pointeur_ATIS; VAR T : Typetab_V2TIS; N : INTEGER);",
                                " BEGIN Inserer_ATIS(A, T[1]^) END; { structure TIS }",
                                // an m-ary tree gets its order
                                " PROCEDURE CREER_ARM_M12I(VAR A : Pointeur_M12I; VAR T : Typetab_V4I; N : INTEGER);",
                                " CONST Ordre = 12;", " BEGIN END;",
                                " PROCEDURE INIT_STRUCT_TIS(VAR S : Pointeur_TIS; VAR V : Type_TIS);", " BEGIN",
                                "   S^.Champ1 := V.Champ1;", "   S^.Champ2 := V.Champ2;", " END;"}),
              "");
}

TEST(CreationRoutines, MissingSectionIsALibraryError) {
    Workspace ws;
    // The pile and the static arrays are present, so the types of the program can be generated and
    // only the creation routine is lacking.
    ws.useLibraryText(join({"*** P piles", " TYPE %Pointeur% = ^%Cellule%;", "*** Tableaux statiques",
                            " TYPE Typeelem_%Codevecteur% = %%;", "*** Fin"}));
    const translator::RunOutcome outcome =
        ws.translate("SOIT P UNE PILE DE ENTIERS;\nDEBUT\n  CREER_PILE(P, [1, 2])\nFIN\n");
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::IoError);
    // Only the name of the section is looked for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(outcome.dialogText.find("CREER_PILE"), std::string::npos) << outcome.dialogText;
    // A run that ends with an error must not leave a program behind that could be taken for its
    // result.
    EXPECT_FALSE(ws.exists("Prog_Pascal.txt"));
}

TEST(CreationRoutines, MalformedRequestsStaySafe) {
    // The requests are cut off at different places: brackets without content, a name without
    // arguments, an argument list that stops after "(" or a comma, and a real routine name without
    // its opening or closing bracket.
    for (const char* requests : {"[", "]", "[]", "[X]", "[X(]", "[X(a,]", "INIT_TAB_V3I ( T",
                                 "[INIT_TAB_V3I ( T , T_T , 3 ) "}) {
        OpenRun run;
        translator::test::Probe& t = run.t;
        // beginUnit comes before the symbol and the requests so that both belong to the unit just
        // begun. T is declared because the last two texts name it as an array of three integers.
        t.beginUnit();
        t.symbols().add("T", "V(3)+I");
        t.unit().initRequests = requests;
        // Either outcome is accepted, a normal return or an IoFailure. An exception of another
        // type is not caught here and makes the test fail.
        try {
            t.emitInitRoutines();
        } catch (const translator::IoFailure&) {
            // a request naming no library section
        }
        // The requests must be gone on both ways out, even when the routine left by an exception;
        // otherwise they would still be there for a later call.
        EXPECT_EQ(t.unit().initRequests, "") << requests;
    }
}

// ---- Whole runs ----------------------------------------------------------------

struct Program {
    // It becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* source;
    // The whole text that the compiled program prints, the last line end included.
    const char* output;
    Lines expectedLines; // lines that Prog_Pascal.txt must hold
};

// The outputs can be worked out by hand. T[2, 3] is the sixth value, 6; Fact(5) is 120; Vect sets
// its element 2 to 7. In the last program the root of A is 5, the first value inserted. The
// strings 'Paire' and 'Nom = Nom' check that a function's name inside a string constant is not
// renamed to Paire2 or Nom2. Nom's statement ends with a semicolon before FIN, so its return line
// has none in front, unlike that of Fact.
const Program kPrograms[] = {
    {"FunctionResultsBufferParameterAndRecursion",
     "{ Fichiers, tableaux et récursivité }\n"
     "SOIENT\n"
     "  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER B;\n"
     "  T UN TABLEAU(2, 3) DE ENTIERS;\n"
     "  K UN ENTIER;\n"
     "  Fact UNE FONCTION(ENTIER);\n"
     "  Vect UNE FONCTION(VECTEUR(3) DE ENTIERS);\n"
     "  Paire UNE FONCTION((ENTIER, CHAINE));\n"
     "  Ecrit UNE ACTION;\n"
     "DEBUT\n"
     "  INIT_TAB(T, [1, 2, 3, 4, 5, 6]);\n"
     "  ECRIRE(ELEMENT(T[2, 3]));\n"
     "  OUVRIR(F, 'essai.dat', 'N');\n"
     "  AFF_STRUCT(B, 1, 42);\n"
     "  AFF_STRUCT(B, 2, 'quarante-deux');\n"
     "  ECRIRESEQ(F, B);\n"
     "  FERMER(F);\n"
     "  APPEL Ecrit(F, B);\n"
     "  ECRIRE(Fact(5));\n"
     "  ECRIRE(ELEMENT(Vect(K)[2]));\n"
     "  ECRIRE(STRUCT(Paire(K), 2))\n"
     "FIN\n"
     "/* fin du programme principal */\n"
     "FONCTION Fact(N) : ENTIER;\n"
     "SOIT N UN ENTIER;\n"
     "DEBUT\n"
     "  SI N <= 1 : Fact := 1\n"
     "  SINON Fact := N * Fact(N - 1)\n"
     "  FSI\n"
     "FIN\n"
     "FONCTION Vect(K) : VECTEUR(3) DE ENTIERS;\n"
     "SOIT K UN ENTIER;\n"
     "DEBUT\n"
     "  AFF_ELEMENT(Vect[2], 7)\n"
     "FIN\n"
     "FONCTION Paire(K) : (ENTIER, CHAINE);\n"
     "SOIT K UN ENTIER;\n"
     "DEBUT\n"
     "  AFF_STRUCT(Paire, 2, 'Paire')\n"
     "FIN\n"
     "ACTION Ecrit(F, B)\n"
     "SOIT F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER B;\n"
     "DEBUT\n"
     "  OUVRIR(F, 'essai.dat', 'A');\n"
     "  LIRESEQ(F, B);\n"
     "  ECRIRE(STRUCT(B, 2));\n"
     "  FERMER(F)\n"
     "FIN\n",
     "6\nquarante-deux\n120\n7\nPaire\n",
     {"  { Fichiers, tableaux et récursivité }", "  FUNCTION Vect (VAR K : INTEGER) :Typevect_V3I; FORWARD;",
      "  FUNCTION Paire (VAR K : INTEGER) :Typestr_TIS; FORWARD;",
      "  PROCEDURE Ecrit (VAR F : Thandle ; VAR B : Typestruct_ISEI); FORWARD;",
      "  { fin du programme principal }", "     Vect2 : Typevect_V3I;", "     NEW(Vect2);",
      "     NEW(Paire2);", "       Fact2 := N * Fact (_Px1)", "     ;Fact := Fact2 ;"}},
    {"TemporaryArrayTypeReusedByAModule",
     "SOIENT L UNE LISTE; P UNE ACTION;\n"
     "DEBUT\n"
     "  CREER_LISTE(L, [4, 5]);\n"
     "  ECRIRE(VALEUR(L));\n"
     "  APPEL P\n"
     "FIN\n"
     "ACTION P\n"
     "SOIT V UN VECTEUR(2) DE ENTIERS;\n"
     "DEBUT\n"
     "  INIT_TAB(V, [1, 2]);\n"
     "  ECRIRE(ELEMENT(V[2]))\n"
     "FIN\n",
     "4\n2\n",
     {"    T_L : Typetab_V2I ;", "     V : Typevect_V2I;"}},
    {"StructuresTreesAndCreationLists",
     "SOIENT\n"
     "  S UNE STRUCTURE (ENTIER, VECTEUR(3) DE CAR);\n"
     "  L UNE LISTE DE (ENTIER, CHAINE);\n"
     "  A UN ARB DE ENTIERS;\n"
     "  M UN ARM(3) DE ENTIERS;\n"
     "  Nom UNE FONCTION(CHAINE);\n"
     "DEBUT\n"
     "  INIT_STRUCT(S, [5, ['a', 'b', 'c']]);\n"
     "  CREER_LISTE(L, [[1, 'un'], [2, 'deux']]);\n"
     "  CREER_ARB(A, [5, 3, 8]);\n"
     "  CREER_ARM(M, [1, 2, 3]);\n"
     "  ECRIRE(STRUCT(S, 1));\n"
     "  ECRIRE(STRUCT(VALEUR(L), 2));\n"
     "  ECRIRE(INFO(A));\n"
     "  ECRIRE(Nom(3))\n"
     "FIN\n"
     "FONCTION Nom(N) : CHAINE;\n"
     "SOIT N UN ENTIER;\n"
     "DEBUT\n"
     "  Nom := 'Nom = Nom';\n"
     "FIN\n",
     "5\nun\n5\nNom = Nom\n",
     {"     FOR _Izw:=1 TO 2 DO", "       NEW(T_L[_Izw]);", "    _Izw : INTEGER;  { Variable de contrôle }",
      "     Nom2 := 'Nom = Nom' ;", "     Nom := Nom2 ;"}},
};

// GoogleTest finds this function by its name and the type of its argument, so it must stay in the
// same namespace as Program. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// It adds no state; TEST_P needs a class of its own through which GetParam() delivers one Program.
class WholeRun : public ::testing::TestWithParam<Program> {};

// The translation is checked in two ways: by lines that must appear in the text, and by compiling
// and running it, which catches Pascal that looks right but is rejected or computes something
// else.
TEST_P(WholeRun, TranslatesToAProgramThatCompilesAndRuns) {
    const Program& p = GetParam();
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(p.source);
    // An ASSERT, since without a translated program the steps below would only add failures that
    // say nothing new.
    ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    const Lines program = ws.lines("Prog_Pascal.txt");
    // Each line is looked for on its own, anywhere in the program; their order and what stands
    // between them are not checked here.
    for (const std::string& line : p.expectedLines)
        EXPECT_NE(std::find(program.begin(), program.end(), line), program.end()) << line;
    EXPECT_EQ(std::count(program.begin(), program.end(), "  PROGRAM Mon_programme;"), 1);

    // A machine without the Free Pascal compiler makes this test fail; it is not skipped.
    ASSERT_TRUE(translator::test::haveFpc()) << "fpc (Free Pascal) est introuvable";
    const translator::test::FpcProgram fpc(ws);
    // On failure the compiler's log and the source are printed, and the test stops because there
    // is nothing to run.
    ASSERT_EQ(fpc.compile(), 0) << fpc.log() << "\n" << fpc.source();
    // The translated program ends with a READLN. Input from /dev/null gives it an end of file at
    // once, where a terminal would keep the test waiting. Error messages go to the same file as
    // the normal output.
    ASSERT_EQ(fpc.run("< /dev/null > out.txt 2>&1"), 0);
    EXPECT_EQ(fpc.output(), p.output);
}

INSTANTIATE_TEST_SUITE_P(Modules, WholeRun, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             // Names the test after the program instead of its position in the
                             // table, so adding a program does not rename the others.
                             return std::string(info.param.name);
                         });

} // namespace
