// The declarations assembly of the main program and of modules: markers,
// variable sections, headers and bodies, temporaries, Implementation
// comments, comments carried after FIN, and the creation routines.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "test_support.h"
#include "translator.h"

namespace {

using Lines = std::vector<std::string>;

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

// A Translator with its part files open, ready to assemble units whose
// Res.txt and symbols the test gives.
class Assembly {
public:
    explicit Assembly(const Lines& library = kLibrary) {
        workspace_.useLibraryText(join(library));
        t_ = std::make_unique<translator::Translator>(
            translator::RunSettings::fromArgument(workspace_.sourcePath().string()));
        t_->openPartFiles();
        t_->SymbolCount = 0;
        t_->FirstLocal = 1;
        t_->resetModuleState();
    }

    translator::Translator& translator() { return *t_; }

    void declare(const std::string& name, const std::string& descriptor) {
        ++t_->SymbolCount;
        t_->SymbolTable[static_cast<size_t>(t_->SymbolCount)] = {name, descriptor};
    }

    // Assembles the main program (first call) or a module from these Res.txt lines.
    void unit(const Lines& res) {
        translator::test::writeText(workspace_.exchange() / "Res.txt", join(res));
        t_->TempCounter = 0;
        t_->LoopVarCount = 0;
        t_->assembleDeclarations();
    }

    // What the program pass does between two units.
    void nextModule() {
        if (t_->FirstLocal == 1) t_->FirstLocal = t_->SymbolCount + 1;
        t_->SymbolCount = t_->FirstLocal - 1;
        t_->IndentLevel = 2;
        t_->resetModuleState();
    }

    Lines file(const std::string& name) {
        for (translator::OutFile* f : {&t_->PascalFile, &t_->PrincipalFile, &t_->PrototypesFile,
                               &t_->MachinesFile, &t_->OperFile, &t_->StandardFile})
            f->close();
        return workspace_.lines(name);
    }

private:
    translator::test::Workspace workspace_;
    std::unique_ptr<translator::Translator> t_;
};

// The main program «SOIENT N UN ENTIER; L UNE LISTE DE ENTIERS; DEBUT ... FIN»
// as the program pass leaves it in Res.txt.
const Lines kMainRes = {
    "   ",
    "   VAR",
    "     N  INTEGER ;",
    "     L  LISTE DE INTEGER ;",
    "    ",
    "   BEGIN",
    "     N := 1 ;",
    "",
    "    ",
    "   $FIN",
};

// ACTION Tri(T, N) SOIT T UN VECTEUR(10) DE ENTIERS; N, I DES ENTIERS; DEBUT ... FIN
// followed by a comment.
const Lines kTriRes = {
    " PROCEDURE Tri ( , T , N , ) ;",
    "   VAR",
    "     T  ARRAY ( 10 ) OF INTEGER ;",
    "     N , I  INTEGER ;",
    "  ",
    "   BEGIN",
    "     I := N ;",
    "    ",
    "  $FIN",
    "  { Fin du tri }",
    "",
    "  { Suite }",
};

void declareMain(Assembly& a) {
    a.declare("N", "I");
    a.declare("L", "L+I");
}

void declareTri(Assembly& a) {
    a.declare("T", "V(10)+I");
    a.declare("N", "I");
    a.declare("I", "I");
}

TEST(AssembleDeclarations, MainProgramAndModuleOfTheWorkedExample) {
    Assembly a;
    declareMain(a);
    a.unit(kMainRes);
    EXPECT_FALSE(a.translator().IsMainProgram);
    EXPECT_FALSE(a.translator().HeaderComment);
    EXPECT_EQ(a.translator().FunctionCount, 0);
    EXPECT_EQ(a.translator().IndentLevel, 4); // raised by the start allocations

    a.nextModule();
    declareTri(a);
    a.unit(kTriRes);

    EXPECT_EQ(a.file("Pascal.txt"),
              (Lines{"   ", "$$$", "  {Partie déclaration de variables }", "  VAR",
                     "    N : INTEGER ;", "    L : Pointeur_LI;", "$Fin Var",
                     // the module
                     "", "  PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER) ;",
                     "   {Partie déclaration de variables }", "   VAR", "     I : INTEGER ;", "",
                     "   BEGIN", "     I := N ;", "    ", "  END;"}));
    // Lines of blanks stay; empty lines are dropped.
    EXPECT_EQ(a.file("Principal.txt"),
              (Lines{"", "   {Corps du programme principal }", "   BEGIN", "     N := 1 ;", "    ",
                     "   END."}));
    EXPECT_EQ(a.file("Prototypes.txt"),
              (Lines{"PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER) ; FORWARD;"}));
    EXPECT_EQ(a.file("Machines.txt"),
              (Lines{"", "  { Implémentation : LISTE DE ENTIERS}", "",
                     " TYPE Pointeur_LI = ^Cellule_LI;",
                     "      Cellule_LI = RECORD Val : INTEGER; Suiv : Pointeur_LI; END;", "",
                     "  { Implémentation : TABLEAU DE ENTIERS}", "",
                     " TYPE Typeelem_V10I = INTEGER;",
                     "    Typetab_V10I = ARRAY[1..10] OF Typeelem_V10I;",
                     "      Typevect_V10I = ^Typetab_V10I;"}));
    // The comments after the module's FIN wait for the next module.
    EXPECT_EQ(translator::test::splitLines(translator::test::readText(a.translator().exchange("Comment.txt"))),
              (Lines{"  { Fin du tri }", "", "  { Suite }"}));
}

TEST(AssembleDeclarations, HeaderCommentEndsAtTheMarker) {
    Assembly a;
    a.declare("L", "L+I");
    a.unit({"{ Algorithme de test }", "   ", "   VAR", "     L  LISTE ;", "   BEGIN",
            "   L := NIL ;", "   $FIN"});
    EXPECT_TRUE(a.translator().HeaderComment);
    EXPECT_EQ(a.file("Pascal.txt"),
              (Lines{"{ Algorithme de test }", "   ", "$$$", "  {Partie déclaration de variables }",
                     "  VAR", "    L : Pointeur_LI;", "$Fin Var"}));
}

TEST(AssembleDeclarations, TemporaryArrayTypeIsTheLibrarysArrayType) {
    // The values of CREER_LISTE(L, [4, 5]) go through an array of two
    // integers; a module's own array of two integers then uses the same type.
    Assembly a;
    a.declare("L", "L+I");
    a.declare("T_L", "/V(2)+I");
    a.unit({"   BEGIN", "   CREER_LISTE_LI ( L , T_L , 2 ) ;", "   $FIN"});
    a.nextModule();
    a.declare("V", "V(2)+I");
    a.unit({" PROCEDURE P ;", "   VAR", "     V  ARRAY ;", "   BEGIN", "  $FIN"});
    const Lines machines = a.file("Machines.txt");
    EXPECT_EQ(std::count(machines.begin(), machines.end(), " TYPE Typeelem_V2I = INTEGER;"), 1);
    EXPECT_EQ(std::count(machines.begin(), machines.end(), "      Typevect_V2I = ^Typetab_V2I;"), 1);
    const Lines pascal = a.file("Pascal.txt");
    EXPECT_EQ(std::count(pascal.begin(), pascal.end(), "    T_L : Typetab_V2I ;"), 1);
    EXPECT_EQ(std::count(pascal.begin(), pascal.end(), "     V : Typevect_V2I;"), 1);
    EXPECT_EQ(std::count(pascal.begin(), pascal.end(), "  TYPE"), 0);
}

TEST(AssembleDeclarations, TemporaryArrayOfStructuresNeedsTheControlVariable) {
    Assembly a;
    a.declare("L", "L+(I,S)");
    a.declare("T_L", "/V(2)+(I,S)");
    a.declare("S_L", "/(I,S)");
    a.unit({"   BEGIN", "   CREER_LISTE_LTIS ( L , T_L , 2 ) ;", "   $FIN"});
    EXPECT_EQ(a.file("Pascal.txt"),
              (Lines{"$$$", "  {Partie déclaration de variables }", "  VAR", "    L : Pointeur_LTIS;",
                     "    T_L : Typetab_V2TIS ;", "    S_L : Type_TIS ;",
                     "    _Izw : INTEGER;  { Variable de contrôle }", "$Fin Var"}));
    const Lines machines = a.file("Machines.txt");
    EXPECT_EQ(std::count(machines.begin(), machines.end(), " TYPE Typeelem_V2TIS = Typestr_TIS;"), 1);
    EXPECT_EQ(a.file("Principal.txt"),
              (Lines{"", "   {Corps du programme principal }", "   BEGIN", "     FOR _Izw:=1 TO 2 DO",
                     "       NEW(T_L[_Izw]);", "   CREER_LISTE_LTIS ( L , T_L , 2 ) ;", "   END."}));
}

TEST(AssembleDeclarations, TemporaryStructureIsARecordOfTheStructuresType) {
    // Declared alone (its structure generated nowhere else), the temporary
    // still gets the whole structure type, array fields included.
    Assembly a;
    a.declare("S_S", "/(I,V(3)+C)");
    a.unit({"   BEGIN", "   $FIN"});
    EXPECT_EQ(a.file("Pascal.txt"),
              (Lines{"$$$", "  {Partie déclaration de variables }", "  VAR",
                     "    S_S : Type_TIV3C ;", "$Fin Var"}));
    const Lines machines = a.file("Machines.txt");
    EXPECT_EQ(std::count(machines.begin(), machines.end(), "      Typevect_V3C = ^Typetab_V3C;"), 1);
    EXPECT_EQ(std::count(machines.begin(), machines.end(), " TYPE Type_TIV3C = RECORD"), 1);
    EXPECT_EQ(std::count(machines.begin(), machines.end(), "      Champ2 : Typevect_V3C;"), 1);
    EXPECT_EQ(a.file("Principal.txt"), (Lines{"", "   {Corps du programme principal }", "   BEGIN",
                                              "     NEW(S_S.Champ2);", "   END."}));
}

TEST(AssembleDeclarations, HeaderCommentWithoutVariablesStillEndsWithTheMarker) {
    Assembly a;
    a.unit({"{ Bonjour }", "   BEGIN", "   $FIN"});
    EXPECT_TRUE(a.translator().HeaderComment);
    EXPECT_EQ(a.file("Pascal.txt"), (Lines{"{ Bonjour }", "$$$", "$Fin Var"}));
    EXPECT_EQ(a.file("Principal.txt"),
              (Lines{"", "   {Corps du programme principal }", "   BEGIN", "   END."}));
}

TEST(AssembleDeclarations, PrologueStopsAtTheFirstLineWithAPascalWord) {
    // A comment line holding VAR in capitals ends the prologue: it and the
    // lines after it up to BEGIN are consumed as declarations.
    Assembly a;
    a.declare("N", "I");
    a.unit({"{ Essai }", "{ VARIANTE }", "{ perdu }", "   VAR", "     N  INTEGER ;", "   BEGIN",
            "     N := 2 ;", "   $FIN"});
    EXPECT_EQ(a.file("Pascal.txt"),
              (Lines{"{ Essai }", "$$$", "  {Partie déclaration de variables }", "  VAR",
                     "    N : INTEGER ;", "$Fin Var"}));
}

TEST(AssembleDeclarations, BlankPrologueSetsNoHeaderComment) {
    Assembly a;
    a.unit({"   ", "   BEGIN", "     ECRIRE ;", "   $FIN"});
    EXPECT_FALSE(a.translator().HeaderComment);
    EXPECT_EQ(a.file("Principal.txt"), (Lines{"", "   {Corps du programme principal }",
                                              "   BEGIN", "     ECRIRE ;", "   END."}));
}

TEST(AssembleDeclarations, VariableSectionOnlyWhenNeeded) {
    struct Case {
        bool module;
        bool controlVariable;
        Lines section;
    };
    const Case cases[] = {
        {false, false, {}},
        {false, true,
         {"  {Partie déclaration de variables }", "  VAR",
          "    _Izw : INTEGER;  { Variable de contrôle }"}},
        {true, false, {}},
        {true, true,
         {"   {Partie déclaration de variables }", "   VAR",
          "     _Izw : INTEGER;  { Variable de contrôle }"}},
    };
    for (const Case& c : cases) {
        Assembly a;
        Lines expected;
        if (c.module) {
            a.unit({"   BEGIN", "   $FIN"});
            a.nextModule();
            a.translator().ControlVarNeeded = c.controlVariable;
            a.unit({" PROCEDURE P ;", "   BEGIN", "  $FIN"});
            expected = {"$$$", "$Fin Var", "", "  PROCEDURE P ;"};
            expected.insert(expected.end(), c.section.begin(), c.section.end());
            expected.insert(expected.end(), {"", "   BEGIN", "  END;"});
        } else {
            a.translator().ControlVarNeeded = c.controlVariable;
            a.unit({"   BEGIN", "   $FIN"});
            expected = {"$$$"};
            expected.insert(expected.end(), c.section.begin(), c.section.end());
            expected.push_back("$Fin Var");
        }
        EXPECT_EQ(a.file("Pascal.txt"), expected)
            << "module " << c.module << " control " << c.controlVariable;
    }
}

TEST(AssembleDeclarations, FunctionResultVariableAndReturnLine) {
    Assembly a;
    a.declare("Somme", "X(I)");
    a.declare("X", "I");
    a.unit({"   VAR", "     Somme  FUNCTION ( INTEGER ) ;", "     X  INTEGER ;", "   BEGIN",
            "     X := Somme ( T ) ;", "   $FIN"});
    EXPECT_EQ(a.translator().FunctionCount, 1);
    a.nextModule();
    a.declare("T", "V(10)+I");
    a.declare("I", "I");
    a.unit({" FUNCTION Somme ( , T , ) : INTEGER ;", "   VAR", "     T  ARRAY ;", "     I  INTEGER ;",
            "   BEGIN", "     Somme := 0 ;", "     FOR I := 1 TO 10 DO",
            "       Somme := Somme + T^[I]", "       ;$retour", "  $FIN"});
    EXPECT_EQ(a.translator().ResultName, "Somme");
    const Lines pascal = a.file("Pascal.txt");
    const Lines module(pascal.begin() + 5, pascal.end()); // after the main program's lines
    EXPECT_EQ(module,
              (Lines{"", "  FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER ;",
                     "   {Partie déclaration de variables }", "   VAR", "     Somme2 : INTEGER ;",
                     "     I : INTEGER ;", "", "   BEGIN", "     Somme2 := 0 ;",
                     "     FOR I := 1 TO 10 DO", "       Somme2 := Somme2 + T^[I]",
                     "       ;Somme := Somme2 ;", "  END;"}));
    EXPECT_EQ(a.file("Prototypes.txt"),
              (Lines{"FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER ; FORWARD;"}));
}

TEST(AssembleDeclarations, ModuleStartAllocationsFollowItsBeginLine) {
    Assembly a;
    a.unit({"   BEGIN", "   $FIN"});
    a.nextModule();
    a.declare("S", "(I,V(5)+C)");
    a.declare("V", "V(3)+I");
    a.unit({" PROCEDURE P ;", "   VAR", "     S  STRUCT ;", "   BEGIN", "     S^.Champ1 := 1 ;",
            "  $FIN"});
    const Lines pascal = a.file("Pascal.txt");
    const Lines body(pascal.end() - 6, pascal.end());
    EXPECT_EQ(body, (Lines{"   BEGIN", "     NEW(S);", "     NEW(S^.Champ2);", "     NEW(V);",
                           "     S^.Champ1 := 1 ;", "  END;"}));
}

TEST(AssembleDeclarations, ScalarsBuffersAndExcludedParameters) {
    Assembly a;
    a.unit({"   BEGIN", "   $FIN"});
    a.nextModule();
    a.declare("A", "I");
    a.declare("B", "B");
    a.declare("C", "C");
    a.declare("S", "S");
    a.declare("K", "/I");
    a.unit({" PROCEDURE P ( , A , S , ) ;", "   BEGIN", "  $FIN"});
    EXPECT_TRUE(a.translator().NeedTypestring);
    const Lines pascal = a.file("Pascal.txt");
    const Lines vars(pascal.begin() + 6, pascal.begin() + 9);
    EXPECT_EQ(vars, (Lines{"     B : BOOLEAN ;", "     C : CHAR ;", "     K : INTEGER ;"}));
    EXPECT_EQ(pascal[3], "  PROCEDURE P (VAR A : INTEGER ; VAR S : Typestring) ;");
}

TEST(AssembleDeclarations, FiftyFirstFunctionOverflowsTheFunctionTable) {
    Assembly a;
    for (int i = 1; i <= 51; ++i) a.declare("F" + std::to_string(i), "X(I)");
    try {
        a.unit({"   BEGIN", "   $FIN"});
        FAIL() << "no overflow";
    } catch (const translator::TableOverflow& e) {
        EXPECT_EQ(e.text, "Table temporaire des fonctions saturée");
    }
    EXPECT_EQ(a.translator().FunctionCount, 50);
}

TEST(AssembleDeclarations, FiftyFunctionsFit) {
    Assembly a;
    for (int i = 1; i <= 50; ++i) a.declare("F" + std::to_string(i), "X+");
    a.unit({"   BEGIN", "   $FIN"});
    EXPECT_EQ(a.translator().FunctionCount, 50);
    EXPECT_EQ(a.translator().FunctionTable[50].name, "F50");
}

TEST(AssembleDeclarations, MalformedResStaysSafe) {
    const Lines cases[] = {
        {},
        {"   "},
        {"   VAR", "     N  INTEGER ;"},
        {"   BEGIN", "     N := 1 ;"},
        {"$FIN"},
    };
    for (const Lines& res : cases) {
        Assembly a;
        a.declare("N", "I");
        a.unit(res);
        a.nextModule();
        a.unit(res);
        const Lines prototypes = a.file("Prototypes.txt");
        ASSERT_EQ(prototypes.size(), 1u);
        EXPECT_EQ(prototypes[0], " FORWARD;");
    }
}

// ---- Implementation comments ---------------------------------------------------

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
    for (const Case& c : cases) {
        Assembly a;
        a.translator().implementationComment(c.descriptor);
        EXPECT_EQ(a.file("Machines.txt"),
                  (Lines{"", std::string("  { Implémentation : ") + c.text, ""}))
            << c.descriptor;
    }
}

TEST(ImplementationComment, OncePerDescriptorAndNotForContainedOnes) {
    Assembly a;
    a.translator().implementationComment("P+L+I");
    a.translator().implementationComment("L+I");
    a.translator().implementationComment("P+L+I");
    a.translator().implementationComment("F+I");
    EXPECT_EQ(a.file("Machines.txt"),
              (Lines{"", "  { Implémentation : PILE DE LISTES DE ENTIERS}", "", "",
                     "  { Implémentation : FILE DE ENTIERS}", ""}));
}

TEST(AssembleDeclarations, TwoListsOfTheSameTypeShareOneComment) {
    Assembly a;
    a.declare("L1", "L+I");
    a.declare("L2", "L+I");
    a.unit({"   BEGIN", "   $FIN"});
    const Lines machines = a.file("Machines.txt");
    EXPECT_EQ(std::count(machines.begin(), machines.end(),
                         "  { Implémentation : LISTE DE ENTIERS}"),
              1);
    EXPECT_EQ(std::count(machines.begin(), machines.end(), " TYPE Pointeur_LI = ^Cellule_LI;"), 1);
}

// ---- Creation routines ---------------------------------------------------------

TEST(EmitInitRoutines, StaticArrayOfOneDimensionOnce) {
    Assembly a;
    a.declare("T", "V(3)+I");
    a.declare("U", "V(3)+I");
    a.declare("T_T", "/V(3)+I");
    a.declare("T_U", "/V(3)+I");
    a.translator().InitRequests = "[INIT_TAB_V3I ( T , T_T , 3 ) ][INIT_TAB_V3I ( U , T_U , 3 ) ]";
    a.translator().emitInitRoutines();
    EXPECT_EQ(a.translator().InitRequests, "");
    EXPECT_EQ(a.translator().EmittedInits, "[INIT_TAB_V3I]");
    EXPECT_EQ(a.file("Oper.txt"),
              (Lines{" PROCEDURE INIT_TAB_V3I(VAR T : Typevect_V3I; VAR Tab : Typetab_V3I; N : INTEGER);",
                     " VAR I1, K : INTEGER;", " BEGIN", "   K := 0;", "   FOR I1 := 1 TO 3 DO",
                     "   BEGIN K := K + 1; T^[I1] := Tab[K] END;", " END;", ""}));
}

TEST(EmitInitRoutines, StaticArrayOfTwoDimensions) {
    Assembly a;
    a.declare("T", "V(2,3)+C");
    a.declare("T_T", "/V(6)+C");
    a.translator().InitRequests = "[INIT_TAB_V2_3C ( T , T_T , 6 ) ]";
    a.translator().emitInitRoutines();
    EXPECT_EQ(a.file("Oper.txt"),
              (Lines{" PROCEDURE INIT_TAB_V2_3C(VAR T : Typevect_V2_3C; VAR Tab : Typetab_V6C; N : INTEGER);",
                     " VAR I1, I2, K : INTEGER;", " BEGIN", "   K := 0;", "   FOR I1 := 1 TO 2 DO",
                     "   FOR I2 := 1 TO 3 DO", "   BEGIN K := K + 1; T^[I1, I2] := Tab[K] END;",
                     " END;", ""}));
}

TEST(EmitInitRoutines, TreesChooseTheSimpleOrStructureSection) {
    Assembly a;
    a.declare("A", "A+I");
    a.declare("B", "A+(I,S)");
    a.declare("T_A", "/V(2)+I");
    a.declare("T_B", "/V(2)+(I,S)");
    a.translator().InitRequests = "[CREER_ARB_AI ( A , T_A , 2 ) ][CREER_ARB_ATIS ( B , T_B , 2 ) ]";
    a.translator().emitInitRoutines();
    EXPECT_EQ(a.file("Oper.txt"),
              (Lines{" PROCEDURE CREER_ARB_AI(VAR A : Pointeur_AI; VAR T : Typetab_V2I; N : INTEGER);",
                     " BEGIN Inserer_AI(A, T[1]) END; { simple I }",
                     " PROCEDURE CREER_ARB_ATIS(VAR A : Pointeur_ATIS; VAR T : Typetab_V2TIS; N : INTEGER);",
                     " BEGIN Inserer_ATIS(A, T[1]^) END; { structure TIS }"}));
}

TEST(EmitInitRoutines, MAryTreeGetsItsOrder) {
    Assembly a;
    a.declare("M", "M(12)+I");
    a.declare("T_M", "/V(4)+I");
    a.translator().InitRequests = "[CREER_ARM_M12I ( M , T_M , 4 ) ]";
    a.translator().emitInitRoutines();
    EXPECT_EQ(a.file("Oper.txt"),
              (Lines{" PROCEDURE CREER_ARM_M12I(VAR A : Pointeur_M12I; VAR T : Typetab_V4I; N : INTEGER);",
                     " CONST Ordre = 12;", " BEGIN END;"}));
}

TEST(EmitInitRoutines, StructureCopiesEachValue) {
    Assembly a;
    a.declare("S", "(I,S)");
    a.declare("S_S", "/(I,S)");
    a.translator().InitRequests = "[INIT_STRUCT_TIS ( S , S_S , 2 ) ]";
    a.translator().emitInitRoutines();
    EXPECT_EQ(a.file("Oper.txt"),
              (Lines{" PROCEDURE INIT_STRUCT_TIS(VAR S : Pointeur_TIS; VAR V : Type_TIS);", " BEGIN",
                     "   S^.Champ1 := V.Champ1;", "   S^.Champ2 := V.Champ2;", " END;"}));
}

TEST(EmitInitRoutines, MissingSectionIsALibraryError) {
    Assembly a({"*** L", " TYPE X = INTEGER;", "*** Fin"});
    a.declare("P", "P+I");
    a.declare("T_P", "/V(2)+I");
    a.translator().InitRequests = "[CREER_PILE_PI ( P , T_P , 2 ) ]";
    EXPECT_THROW(a.translator().emitInitRoutines(), translator::IoFailure);
}

TEST(EmitInitRoutines, MalformedRequestsStaySafe) {
    for (const char* requests : {"[", "]", "[]", "[X]", "[X(]", "[X(a,]", "INIT_TAB_V3I ( T",
                                 "[INIT_TAB_V3I ( T , T_T , 3 ) "}) {
        Assembly a;
        a.declare("T", "V(3)+I");
        a.translator().InitRequests = requests;
        try {
            a.translator().emitInitRoutines();
        } catch (const translator::IoFailure&) {
            // a request naming no library section
        }
        EXPECT_EQ(a.translator().InitRequests, "") << requests;
    }
}

// ---- Whole runs ----------------------------------------------------------------

struct Program {
    const char* name;
    const char* source;
    const char* output;
    Lines expectedLines; // lines that Prog_Pascal.txt must hold
};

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

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class WholeRun : public ::testing::TestWithParam<Program> {};

TEST_P(WholeRun, TranslatesToAProgramThatCompilesAndRuns) {
    const Program& p = GetParam();
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(p.source);
    ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    const Lines program = ws.lines("Prog_Pascal.txt");
    for (const std::string& line : p.expectedLines)
        EXPECT_NE(std::find(program.begin(), program.end(), line), program.end()) << line;
    EXPECT_EQ(std::count(program.begin(), program.end(), "  PROGRAM Mon_programme;"), 1);

    ASSERT_TRUE(translator::test::haveFpc()) << "fpc (Free Pascal) est introuvable";
    const translator::test::FpcProgram fpc(ws);
    ASSERT_EQ(fpc.compile(), 0) << fpc.log() << "\n" << fpc.source();
    ASSERT_EQ(fpc.run("< /dev/null > out.txt 2>&1"), 0);
    EXPECT_EQ(fpc.output(), p.output);
}

INSTANTIATE_TEST_SUITE_P(Modules, WholeRun, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
