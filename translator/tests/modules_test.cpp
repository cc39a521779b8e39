// Module headers with typed parameters, function results, and the NEW
// lines that open a body or follow INIT_STRUCT and ALLOC_STRUCT.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "test_support.h"
#include "translator.h"

namespace {

using Lines = std::vector<std::string>;

// A Translator with its part files open, as during the assembly of a unit.
// Globals are declared first; module() marks where the module's own names start.
class ModuleUnit {
public:
    ModuleUnit() : started_(settings()), t_(*started_) {
        t_.openPartFiles();
        // Var and Res get an explicit open() on their own paths, since the result variables are
        // read back from Var.txt and the allocations made inside statements from Res.txt.
        t_.parts()[translator::Part::Var].open(t_.parts().path("Var.txt"));
        t_.parts()[translator::Part::Res].open(t_.parts().path("Res.txt"));
    }

    translator::test::Probe& translator() { return t_; }

    // Whether an entry is a global or belongs to the module depends only on the order of calls:
    // names declared before module() are globals, later ones are the module's own. A test that
    // never calls module() works on the main program's names.
    void declare(const std::string& name, const std::string& descriptor) {
        t_.symbols().add(name, descriptor);
    }
    void module() { t_.symbols().keepAsGlobals(); }
    void declareFunction(const std::string& name, const std::string& descriptor) {
        t_.functions().add(name, descriptor);
    }

    // Closes the parts first, so that buffered text has reached the disk before the lines are
    // read. Call it after the last emission of a test. It may be called twice in one test, and the
    // second call then closes parts that are already closed.
    Lines file(const std::string& name) {
        for (translator::Part part : {translator::Part::Var, translator::Part::Res,
                                      translator::Part::Pascal, translator::Part::Principal})
            t_.parts()[part].close();
        return workspace_.lines(name);
    }

private:
    // Runs inside the constructor's initializer list, before started_ exists, so it may use
    // workspace_ only. The library text has to be in place before the settings are made; a single
    // comment line is enough here because these tests check headers and allocations, not library
    // routines.
    translator::RunSettings settings() {
        workspace_.useLibraryText("* bibliothèque vide\n");
        return translator::RunSettings::fromArgument(workspace_.sourcePath().string());
    }

    // The order of these three members matters. Members are initialized in order of declaration:
    // settings() needs workspace_, started_ needs the settings, and t_ refers to the object that
    // started_ holds. Moving workspace_ down would make settings() use it before its construction.
    translator::test::Workspace workspace_;
    translator::test::Workspace::Started started_;
    translator::test::Probe& t_;
};

// ---- Headers -------------------------------------------------------------------

TEST(ProcedureHeader, TypesEachParameterFromTheModulesOwnDeclaration) {
    ModuleUnit unit;
    unit.declare("T", "I"); // a global of the same name is not the parameter
    unit.module();
    unit.declare("T", "V(10)+I");
    unit.declare("N", "I");
    unit.declare("I", "I");
    unit.translator().procedureHeader(" PROCEDURE Tri ( , T , N , ) ;");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER) ;");
    // Each name has its own pair of brackets, so a search for [T] cannot match part of a longer
    // name. emitStartAllocations() leaves out the variables listed here, because parameters are
    // allocated by the caller.
    EXPECT_EQ(unit.translator().unit().excludedNames, "[T][N]");
    // A procedure has no result variable, so nothing is declared. A function header does write a
    // line there.
    EXPECT_TRUE(unit.file("Var.txt").empty());
}

TEST(ProcedureHeader, WithoutParametersKeepsItsLine) {
    ModuleUnit unit;
    unit.translator().procedureHeader(" PROCEDURE Tri ;");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "PROCEDURE Tri ;");
    // Without a semicolon in the source line, one is added directly behind the name, with no
    // blank. The Pascal header has to end its declaration in both forms.
    unit.translator().procedureHeader(" PROCEDURE Affiche");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "PROCEDURE Affiche;");
    EXPECT_EQ(unit.translator().unit().excludedNames, "");
}

TEST(ProcedureHeader, ParameterTypesByKind) {
    struct Case {
        const char* descriptor;
        const char* text;
    };
    // The expected names show how a type key is built. A comma between dimensions becomes "_", so
    // V(10,20)+C gives V10_20C. A structure starts with T, or with U when its descriptor ends in
    // D; an array marked D starts with W instead of V. Lists, stacks and the D forms are passed as
    // Pointeur_ types, and a file is a plain Thandle whatever its elements are.
    const Case cases[] = {
        {"I", "VAR P : INTEGER"},
        {"B", "VAR P : BOOLEAN"},
        {"C", "VAR P : CHAR"},
        {"S", "VAR P : Typestring"},
        {"V(10,20)+C", "VAR P : Typevect_V10_20C"},
        {"(I,V(5)+C)", "VAR P : Typestr_TIV5C"},
        {"Y+(I,S)E(I)", "VAR P : Thandle"},
        {"L+I", "VAR P : Pointeur_LI"},
        {"P+L+S", "VAR P : Pointeur_PLS"},
        {"(I,S)D", "VAR P : Pointeur_UIS"},
        {"V(8)D+B", "VAR P : Pointeur_W8B"},
    };
    for (const Case& c : cases) {
        // A new unit for each case, because needTypestring and the module's names would otherwise
        // carry over from the case before.
        ModuleUnit unit;
        unit.module();
        unit.declare("P", c.descriptor);
        unit.translator().procedureHeader(" PROCEDURE M ( , P , ) ;");
        EXPECT_EQ(unit.translator().unit().moduleHeader, std::string("PROCEDURE M (") + c.text + ") ;")
            << c.descriptor;
        // Only a parameter that is itself a string asks for Typestring. Strings inside another
        // type, as in P+L+S or (I,S)D, leave the flag down, since the header then names the outer
        // type.
        EXPECT_EQ(unit.translator().program().needTypestring, std::string(c.descriptor) == "S") << c.descriptor;
    }
}

TEST(ProcedureHeader, BufferParameterTakesItsFilesBufferType) {
    ModuleUnit unit;
    unit.module();
    unit.declare("F", "Y+(I,S)E(I)");
    // The descriptor *F holds no type of its own, only the name of the file. The type is built
    // from F's descriptor: elements (I,S) and header (I) give the key ISEI.
    unit.declare("V", "*F");
    unit.translator().procedureHeader(" PROCEDURE M ( , F , V , ) ;");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "PROCEDURE M (VAR F : Thandle ; VAR V : Typestruct_ISEI) ;");
}

TEST(ProcedureHeader, UndeclaredParameterIsReportedAtTheModuleHeader) {
    ModuleUnit unit;
    unit.declare("T", "V(10)+I"); // only a global: the module must declare it
    unit.module();
    unit.declare("N", "I");
    // A line number set by hand shows that the error takes its position from moduleLine. N is
    // declared and passes, so the error must come from the second parameter, T.
    unit.translator().unit().moduleLine = 12;
    try {
        unit.translator().procedureHeader(" PROCEDURE Tri ( , N , T , ) ;");
        FAIL() << "no error";
    } catch (const translator::SemanticFailure& e) {
        EXPECT_EQ(e.message, "Paramètre non déclaré dans le module : T");
        EXPECT_EQ(e.line, 12);
    }
}

TEST(FunctionHeader, IntegerResultKeepsTheHeadersTypeAndDeclaresTheResultVariable) {
    ModuleUnit unit;
    // Functions live in a table apart from the variables, and the descriptor X(...) holds the
    // result type between its parentheses.
    unit.declareFunction("Somme", "X(I)");
    unit.module();
    unit.declare("T", "V(10)+I");
    unit.translator().functionHeader(" FUNCTION Somme ( , T , ) : INTEGER ;");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER ;");
    // resultName keeps the name as the algorithm spells it. The 2 is added only to the variable
    // that is declared, which leaves the plain name free for calls to the function.
    EXPECT_EQ(unit.translator().unit().resultName, "Somme");
    EXPECT_EQ(unit.translator().unit().excludedNames, "[T]");
    EXPECT_EQ(unit.file("Var.txt"), (Lines{"Somme2 : INTEGER ;"}));
}

TEST(FunctionHeader, ResultTypesByKind) {
    struct Case {
        const char* descriptor;
        const char* headerEnd;
        const char* variable;
    };
    // BOOLEAN and CHAR results keep the header's own text, blanks included. For the other kinds
    // the type is written anew from the function's descriptor, without blanks: the structure case
    // receives the word Typestring in its header line and must still end in Typestr_TIS.
    const Case cases[] = {
        {"X(B)", ") : BOOLEAN ;", "F2 : BOOLEAN ;"},
        {"X(C)", ") : CHAR ;", "F2 : CHAR ;"},
        {"X(S)", ") :Typestring;", "F2 : Typestring ;"},
        {"X((I,S))", ") :Typestr_TIS;", "F2 : Typestr_TIS;"},
        {"X((I,S)D)", ") :Pointeur_UIS;", "F2 : Pointeur_UIS;"},
        {"X(L+I)", ") :Pointeur_LI;", "F2 : Pointeur_LI;"},
        {"X(V(5)+I)", ") :Typevect_V5I;", "F2 : Typevect_V5I;"},
    };
    for (const Case& c : cases) {
        ModuleUnit unit;
        unit.declareFunction("F", c.descriptor);
        unit.module();
        // The parameter has to be declared in the module, or the header would stop with the
        // undeclared parameter error before its result type could be checked.
        unit.declare("X", "I");
        // The header holds the result type in Pascal words as the scanner wrote it.
        const std::string word = std::string(c.descriptor) == "X(B)"   ? "BOOLEAN"
                                 : std::string(c.descriptor) == "X(C)" ? "CHAR"
                                                                       : "Typestring";
        unit.translator().functionHeader(" FUNCTION F ( , X , ) : " + word + " ;");
        EXPECT_EQ(unit.translator().unit().moduleHeader, std::string("FUNCTION F (VAR X : INTEGER") + c.headerEnd)
            << c.descriptor;
        EXPECT_EQ(unit.file("Var.txt"), (Lines{c.variable})) << c.descriptor;
    }
}

TEST(FunctionHeader, TheLatestDeclarationOfTheNameCounts) {
    ModuleUnit unit;
    // The two declarations differ in result type, so the header shows which one was used: X(I)
    // would have kept the words after the colon as they stand, while X(S) rewrites them as
    // :Typestring; and raises needTypestring.
    unit.declareFunction("F", "X(I)");
    unit.declareFunction("F", "X(S)");
    unit.module();
    unit.declare("X", "I");
    unit.translator().functionHeader(" FUNCTION F ( , X , ) : Typestring ;");
    EXPECT_EQ(unit.translator().unit().moduleHeader, "FUNCTION F (VAR X : INTEGER) :Typestring;");
    EXPECT_TRUE(unit.translator().program().needTypestring);
}

TEST(FunctionHeader, FunctionNeverDeclaredAsAFunctionIsReported) {
    // The empty string stands for no entry at all; X+ is an entry without a result type in
    // parentheses. Both must give the same error.
    for (const char* declared : {"", "X+"}) {
        ModuleUnit unit;
        if (*declared) unit.declareFunction("F", declared);
        // Another function with a valid result makes sure that a failed search for F does not fall
        // back on some other entry of the table.
        unit.declareFunction("G", "X(I)");
        unit.module();
        unit.declare("X", "I");
        unit.translator().unit().moduleLine = 7;
        try {
            unit.translator().functionHeader(" FUNCTION F ( , X , ) : INTEGER ;");
            FAIL() << "no error for " << declared;
        } catch (const translator::SemanticFailure& e) {
            EXPECT_EQ(e.message, "Fonction non déclarée dans l'algorithme : F");
            EXPECT_EQ(e.line, 7);
        }
    }
}

TEST(ModuleHeaders, MalformedLinesStaySafe) {
    const char* lines[] = {"", " ", ",", ",,", " , ,", "FUNCTION", "FUNCTION (", " FUNCTION ( , ) :",
                           "PROCEDURE ( , , , ) ;", "( $ , ) :"};
    for (const char* line : lines) {
        ModuleUnit unit;
        // Entries with an empty name, here and among the variables, let a line that yields an
        // empty name get past the lookup, so that the code behind it also meets the malformed
        // text.
        unit.declareFunction("", "X(I)");
        unit.module();
        unit.declare("", "I");
        // Either a clear error or a header that still ends its declaration.
        for (bool function : {false, true}) {
            try {
                if (function)
                    unit.translator().functionHeader(line);
                else
                    unit.translator().procedureHeader(line);
                // Only two outcomes pass: a header that contains a semicolon, or a SemanticFailure
                // with a message. An exception of another type is not caught here and fails the
                // test.
                EXPECT_NE(unit.translator().unit().moduleHeader.find(';'), std::string::npos) << line;
            } catch (const translator::SemanticFailure& e) {
                EXPECT_FALSE(e.message.empty()) << line;
            }
        }
    }
}

// ---- Function results ----------------------------------------------------------

TEST(RenameResult, OnlyTheFunctionsOwnNameAsAValueIsRenamed) {
    struct Case {
        const char* before;
        const char* after;
    };
    // A name is renamed when it stands as a whole identifier outside strings and comments and no
    // opening parenthesis follows it, with or without a blank between. Sommes, MaSomme and Somme_2
    // merely contain it, and Somme ( T ) is a recursive call that must still reach the function.
    const Case cases[] = {
        {"    Somme := Somme + T [ I ] ;", "    Somme2 := Somme2 + T [ I ] ;"},
        {"    Somme := 0", "    Somme2 := 0"},
        {"    X := Somme ( T ) ;", "    X := Somme ( T ) ;"},
        {"    X := Somme(T) ;", "    X := Somme(T) ;"},
        {"    Sommes := 0 ;", "    Sommes := 0 ;"},
        {"    MaSomme := 0 ;", "    MaSomme := 0 ;"},
        {"    Somme_2 := Somme1 ;", "    Somme_2 := Somme1 ;"},
        // A read at the end of the line (the last statement of a block).
        {"    X := Somme", "    X := Somme2"},
        {"    X := Somme   ", "    X := Somme2   "},
        {"Somme := 1", "Somme2 := 1"},
        {"Sommes := 1", "Sommes := 1"},
        {"Somme2 := 1", "Somme2 := 1"},
        {"    IF Somme>0 THEN Somme:=Somme-1", "    IF Somme2>0 THEN Somme2:=Somme2-1"},
        {"    WRITELN ( 'Somme = ' , Somme ) ;", "    WRITELN ( 'Somme = ' , Somme2 ) ;"},
        {"    { la Somme de l'ensemble } Somme := 1", "    { la Somme de l'ensemble } Somme2 := 1"},
        {"", ""},
        {"Somm", "Somm"},
    };
    for (const Case& c : cases) {
        std::string line = c.before;
        translator::test::Probe::renameResult("Somme", "Somme2", line);
        EXPECT_EQ(line, c.after) << c.before;
    }
    // A line cut by the scanner just before a call's arguments keeps the call.
    std::string cut = "    X := X + Somme";
    // The last argument says that the call's arguments follow on another line. Without it the
    // trailing Somme would count as a value and become Somme2, as in the "X := Somme" case above.
    translator::test::Probe::renameResult("Somme", "Somme2", cut, true);
    EXPECT_EQ(cut, "    X := X + Somme");
    // Another result variable is written whole.
    std::string other = "    Somme := Somme + 1 ; Y := Somme ( T )";
    // The new name is 24 characters long against 5, so every replacement shifts the rest of the
    // line. The second read and the call behind it show that the search continues at the right
    // place.
    translator::test::Probe::renameResult("Somme", "Somme2_renomme_en_pascal", other);
    EXPECT_EQ(other, "    Somme2_renomme_en_pascal := Somme2_renomme_en_pascal + 1 ; Y := Somme ( T )");
}

// ---- Allocations ---------------------------------------------------------------

TEST(EmitStartAllocations, LinesByKindOfVariable) {
    struct Case {
        const char* descriptor;
        Lines lines; // with V as the variable, at IndentLevel 4 (5 blanks)
    };
    // Static arrays and structures get a NEW, and a structure gets one more for each array field,
    // numbered by its place among all fields: in (V(3)+I,S,V(2)+B) these are Champ1 and Champ3.
    // NEW(V) comes first because V^ is used next. A leading "/" marks a temporary, which is a
    // record itself: its field is V.Champ2, without "^", and V needs no NEW.
    const Case cases[] = {
        {"(I,V(5)+C)", {"     NEW(V);", "     NEW(V^.Champ2);"}},
        {"(V(3)+I,S,V(2)+B)", {"     NEW(V);", "     NEW(V^.Champ1);", "     NEW(V^.Champ3);"}},
        {"(I,S)", {"     NEW(V);"}},
        {"(I,V(5)+C)D", {}},
        {"V(10)+I", {"     NEW(V);"}},
        {"V(10,20)+C", {"     NEW(V);"}},
        {"V(10)+L+I", {"     NEW(V);"}},
        {"V(8)D+B", {}},
        {"L+I", {}},
        {"M(3)+(I,S)", {}},
        {"I", {}},
        {"S", {}},
        {"X(I)", {}},
        {"/I", {}},
        {"/V(3)+I", {}},
        {"/(I,V(5)+C)", {"     NEW(V.Champ2);"}},
        {"/(I,S)", {}},
    };
    for (const Case& c : cases) {
        ModuleUnit unit;
        unit.declare("V", c.descriptor);
        unit.translator().emitStartAllocations(translator::AllocationTarget::MainProgram);
        EXPECT_EQ(unit.file("Principal.txt"), c.lines) << c.descriptor;
        EXPECT_EQ(unit.translator().scanner().indentLevel(), 4);
        EXPECT_EQ(unit.translator().unit().loopVarName, "_Izw");
        // None of these descriptors is an array of structures, so no loop is written and no loop
        // variable has to be declared.
        EXPECT_FALSE(unit.translator().unit().controlVarNeeded) << c.descriptor;
    }
}

TEST(EmitStartAllocations, TemporaryArrayOfStructuresIsAllocatedElementByElement) {
    ModuleUnit unit;
    // Only T_L leads to output. The list L starts without an allocation, and S_L is a record
    // without array fields.
    unit.declare("L", "L+(I,S)");
    unit.declare("T_L", "/V(3)+(I,S)");
    unit.declare("S_L", "/(I,S)");
    unit.translator().emitStartAllocations(translator::AllocationTarget::MainProgram);
    EXPECT_EQ(unit.file("Principal.txt"),
              (Lines{"     FOR _Izw:=1 TO 3 DO", "       NEW(T_L[_Izw]);"}));
    EXPECT_TRUE(unit.translator().unit().controlVarNeeded);
    EXPECT_EQ(unit.translator().unit().loopVarCount, 1);
}

TEST(EmitStartAllocations, TemporaryArrayOfDynamicStructuresIsAllocatedToo) {
    ModuleUnit unit;
    // The D form is skipped when it is the variable's own type, but as the element of a temporary
    // array it does get a NEW, since values are copied into each element later.
    unit.declare("T_L", "/V(2)+(I,S)D");
    unit.translator().emitStartAllocations(translator::AllocationTarget::MainProgram);
    EXPECT_EQ(unit.file("Principal.txt"),
              (Lines{"     FOR _Izw:=1 TO 2 DO", "       NEW(T_L[_Izw]);"}));
}

TEST(EmitStartAllocations, FileBuffersByElement) {
    struct Case {
        const char* file;
        Lines lines;
    };
    // The buffer is treated like a static variable of the file's element type: simple elements
    // need nothing, arrays and structures need NEW. The part from E on describes the file's header
    // and has no influence, so E(I,S) adds no line.
    const Case cases[] = {
        {"Y+I", {}},
        {"Y+S", {}},
        {"Y+C", {}},
        {"Y+IE(I)", {}},
        {"Y+V(10)+I", {"     NEW(B);"}},
        {"Y+(I,V(5)+C)E(I,S)", {"     NEW(B);", "     NEW(B^.Champ2);"}},
        {"Y+(I,S)", {"     NEW(B);"}},
    };
    for (const Case& c : cases) {
        ModuleUnit unit;
        unit.declare("F", c.file);
        unit.declare("B", "*F");
        unit.translator().emitStartAllocations(translator::AllocationTarget::MainProgram);
        EXPECT_EQ(unit.file("Principal.txt"), c.lines) << c.file;
    }
}

TEST(EmitStartAllocations, ModuleSkipsGlobalsAndParametersAndWritesToPascalFile) {
    ModuleUnit unit;
    unit.declare("G", "V(10)+I");
    unit.module();
    unit.declare("T", "V(10)+I");
    unit.declare("S", "(I,V(5)+C)");
    unit.declare("U", "V(4)+C");
    unit.translator().unit().excludedNames = "[T][S]";
    // The level is set to 2, yet the expected line has the five blanks of level 4: start
    // allocations set their own level instead of using the current one.
    unit.translator().scanner().setIndentLevel(2);
    unit.translator().emitStartAllocations(translator::AllocationTarget::Module);
    EXPECT_EQ(unit.file("Pascal.txt"), (Lines{"     NEW(U);"}));
    EXPECT_TRUE(unit.file("Principal.txt").empty());
}

TEST(AllocateStructure, NewForTheVariableAndItsArrayFields) {
    ModuleUnit unit;
    // Here the current level does count, and level 2 gives three blanks. The descriptor is passed
    // as an argument, so S and E need no entry in the symbol table.
    unit.translator().scanner().setIndentLevel(2);
    unit.translator().allocateStructure("S", "(I,V(5)+C,S,V(3)+I)");
    unit.translator().allocateStructure("E", "(I,S)");
    EXPECT_EQ(unit.file("Res.txt"), (Lines{"   NEW(S);", "   NEW(S^.Champ2);", "   NEW(S^.Champ4);",
                                           "   NEW(E);"}));
}

TEST(AllocateFields, NewForEachArrayFieldOfTheAllocatedStructure) {
    ModuleUnit unit;
    unit.declare("S", "(I,V(5)+C)D");
    unit.declare("R", "(V(2)+I,S,V(3)+B)");
    unit.declare("E", "(I,S)D");
    // The variable's name is read between the parentheses of the line, and its descriptor is
    // looked up in the symbols. The key in the routine's name plays no part: TVIS below does not
    // match R, whose fields 1 and 3 are still found. The blanks in front are taken over from the
    // line.
    unit.translator().scanner().outLine() = "      ALLOC_STRUCT_UIV5C ( S ) ;";
    unit.translator().allocateFields();
    unit.translator().scanner().outLine() = "   ALLOC_STRUCT_TVIS(R);";
    unit.translator().allocateFields();
    unit.translator().scanner().outLine() = "   ALLOC_STRUCT_UIS ( E ) ;";
    unit.translator().allocateFields();
    // An undeclared name, and below it a line without parentheses, must write nothing and raise no
    // error.
    unit.translator().scanner().outLine() = "   ALLOC_STRUCT ( Inconnu ) ;";
    unit.translator().allocateFields();
    unit.translator().scanner().outLine() = "ALLOC_STRUCT";
    unit.translator().allocateFields();
    EXPECT_EQ(unit.file("Res.txt"),
              (Lines{"      NEW(S^.Champ2);", "      NEW(R^.Champ1);", "      NEW(R^.Champ3);"}));
}

} // namespace
