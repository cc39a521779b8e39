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
// Globals are declared first; Module() marks where the module's own names start.
class ModuleUnit {
public:
    ModuleUnit() {
        workspace_.UseLibraryText("* bibliothèque vide\n");
        t_ = std::make_unique<lw::Translator>(
            lw::RunSettings::FromArgument(workspace_.SourcePath().string()));
        t_->OpenPartFiles();
        t_->VarFile.Open(t_->Exchange("Var.txt"));
        t_->ResFile.Open(t_->Exchange("Res.txt"));
    }

    lw::Translator& T() { return *t_; }

    void Declare(const std::string& name, const std::string& descriptor) {
        ++t_->SymbolCount;
        t_->SymbolTable[static_cast<size_t>(t_->SymbolCount)] = {name, descriptor};
    }
    void Module() { t_->FirstLocal = t_->SymbolCount + 1; }
    void DeclareFunction(const std::string& name, const std::string& descriptor) {
        ++t_->FunctionCount;
        t_->FunctionTable[static_cast<size_t>(t_->FunctionCount)] = {name, descriptor};
    }

    Lines File(const std::string& name) {
        for (lw::OutFile* f : {&t_->VarFile, &t_->ResFile, &t_->PascalFile, &t_->PrincipalFile})
            f->Close();
        return workspace_.Lines(name);
    }

private:
    lwtest::Workspace workspace_;
    std::unique_ptr<lw::Translator> t_;
};

// ---- Headers -------------------------------------------------------------------

TEST(ProcedureHeader, TypesEachParameterFromTheModulesOwnDeclaration) {
    ModuleUnit unit;
    unit.Declare("T", "I"); // a global of the same name is not the parameter
    unit.Module();
    unit.Declare("T", "V(10)+I");
    unit.Declare("N", "I");
    unit.Declare("I", "I");
    unit.T().ProcedureHeader(" PROCEDURE Tri ( , T , N , ) ;");
    EXPECT_EQ(unit.T().ModuleHeader, "PROCEDURE Tri (VAR T : Typevect_V10I ; VAR N : INTEGER) ;");
    EXPECT_EQ(unit.T().ExcludedNames, "[T][N]");
    EXPECT_TRUE(unit.File("Var.txt").empty());
}

TEST(ProcedureHeader, WithoutParametersKeepsItsLine) {
    ModuleUnit unit;
    unit.T().ProcedureHeader(" PROCEDURE Tri ;");
    EXPECT_EQ(unit.T().ModuleHeader, "PROCEDURE Tri ;");
    unit.T().ProcedureHeader(" PROCEDURE Affiche");
    EXPECT_EQ(unit.T().ModuleHeader, "PROCEDURE Affiche;");
    EXPECT_EQ(unit.T().ExcludedNames, "");
}

TEST(ProcedureHeader, ParameterTypesByKind) {
    struct Case {
        const char* descriptor;
        const char* text;
    };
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
        ModuleUnit unit;
        unit.Module();
        unit.Declare("P", c.descriptor);
        unit.T().ProcedureHeader(" PROCEDURE M ( , P , ) ;");
        EXPECT_EQ(unit.T().ModuleHeader, std::string("PROCEDURE M (") + c.text + ") ;")
            << c.descriptor;
        EXPECT_EQ(unit.T().NeedTypestring, std::string(c.descriptor) == "S") << c.descriptor;
    }
}

TEST(ProcedureHeader, BufferParameterTakesItsFilesBufferType) {
    ModuleUnit unit;
    unit.Module();
    unit.Declare("F", "Y+(I,S)E(I)");
    unit.Declare("V", "*F");
    unit.T().ProcedureHeader(" PROCEDURE M ( , F , V , ) ;");
    EXPECT_EQ(unit.T().ModuleHeader, "PROCEDURE M (VAR F : Thandle ; VAR V : Typestruct_ISEI) ;");
}

TEST(ProcedureHeader, UndeclaredParameterIsReportedAtTheModuleHeader) {
    ModuleUnit unit;
    unit.Declare("T", "V(10)+I"); // only a global: the module must declare it
    unit.Module();
    unit.Declare("N", "I");
    unit.T().ModuleLine = 12;
    unit.T().LineNumber = 30;
    try {
        unit.T().ProcedureHeader(" PROCEDURE Tri ( , N , T , ) ;");
        FAIL() << "no error";
    } catch (const lw::SemanticFailure& e) {
        EXPECT_EQ(e.message, "Paramètre non déclaré dans le module : T");
        EXPECT_EQ(e.line, 12);
    }
}

TEST(FunctionHeader, IntegerResultKeepsTheHeadersTypeAndDeclaresTheResultVariable) {
    ModuleUnit unit;
    unit.DeclareFunction("Somme", "X(I)");
    unit.Module();
    unit.Declare("T", "V(10)+I");
    unit.T().FunctionHeader(" FUNCTION Somme ( , T , ) : INTEGER ;");
    EXPECT_EQ(unit.T().ModuleHeader, "FUNCTION Somme (VAR T : Typevect_V10I) : INTEGER ;");
    EXPECT_EQ(unit.T().ResultName, "Somme");
    EXPECT_EQ(unit.T().ExcludedNames, "[T]");
    EXPECT_EQ(unit.File("Var.txt"), (Lines{"Somme2 : INTEGER ;"}));
}

TEST(FunctionHeader, ResultTypesByKind) {
    struct Case {
        const char* descriptor;
        const char* headerEnd;
        const char* variable;
    };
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
        unit.DeclareFunction("F", c.descriptor);
        unit.Module();
        unit.Declare("X", "I");
        // The header holds the result type in Pascal words as the scanner wrote it.
        const std::string word = std::string(c.descriptor) == "X(B)"   ? "BOOLEAN"
                                 : std::string(c.descriptor) == "X(C)" ? "CHAR"
                                                                       : "Typestring";
        unit.T().FunctionHeader(" FUNCTION F ( , X , ) : " + word + " ;");
        EXPECT_EQ(unit.T().ModuleHeader, std::string("FUNCTION F (VAR X : INTEGER") + c.headerEnd)
            << c.descriptor;
        EXPECT_EQ(unit.File("Var.txt"), (Lines{c.variable})) << c.descriptor;
    }
}

TEST(FunctionHeader, TheLatestDeclarationOfTheNameCounts) {
    ModuleUnit unit;
    unit.DeclareFunction("F", "X(I)");
    unit.DeclareFunction("F", "X(S)");
    unit.Module();
    unit.Declare("X", "I");
    unit.T().FunctionHeader(" FUNCTION F ( , X , ) : Typestring ;");
    EXPECT_EQ(unit.T().ModuleHeader, "FUNCTION F (VAR X : INTEGER) :Typestring;");
    EXPECT_TRUE(unit.T().NeedTypestring);
}

TEST(FunctionHeader, FunctionNeverDeclaredAsAFunctionIsReported) {
    for (const char* declared : {"", "X+"}) {
        ModuleUnit unit;
        if (*declared) unit.DeclareFunction("F", declared);
        unit.DeclareFunction("G", "X(I)");
        unit.Module();
        unit.Declare("X", "I");
        unit.T().ModuleLine = 7;
        try {
            unit.T().FunctionHeader(" FUNCTION F ( , X , ) : INTEGER ;");
            FAIL() << "no error for " << declared;
        } catch (const lw::SemanticFailure& e) {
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
        unit.DeclareFunction("", "X(I)");
        unit.Module();
        unit.Declare("", "I");
        // Either a clear error or a header that still ends its declaration.
        for (bool function : {false, true}) {
            try {
                if (function)
                    unit.T().FunctionHeader(line);
                else
                    unit.T().ProcedureHeader(line);
                EXPECT_NE(unit.T().ModuleHeader.find(';'), std::string::npos) << line;
            } catch (const lw::SemanticFailure& e) {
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
        lw::Translator::RenameResult("Somme", "Somme2", line);
        EXPECT_EQ(line, c.after) << c.before;
    }
    // A line cut by the scanner just before a call's arguments keeps the call.
    std::string cut = "    X := X + Somme";
    lw::Translator::RenameResult("Somme", "Somme2", cut, true);
    EXPECT_EQ(cut, "    X := X + Somme");
    // Another result variable is written whole.
    std::string other = "    Somme := Somme + 1 ; Y := Somme ( T )";
    lw::Translator::RenameResult("Somme", "Somme2_renomme_en_pascal", other);
    EXPECT_EQ(other, "    Somme2_renomme_en_pascal := Somme2_renomme_en_pascal + 1 ; Y := Somme ( T )");
}

// ---- Allocations ---------------------------------------------------------------

TEST(EmitStartAllocations, LinesByKindOfVariable) {
    struct Case {
        const char* descriptor;
        Lines lines; // with V as the variable, at IndentLevel 4 (5 blanks)
    };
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
        unit.Declare("V", c.descriptor);
        unit.T().EmitStartAllocations(lw::Translator::AllocationTarget::MainProgram);
        EXPECT_EQ(unit.File("Principal.txt"), c.lines) << c.descriptor;
        EXPECT_EQ(unit.T().IndentLevel, 4);
        EXPECT_EQ(unit.T().LoopVarName, "_Izw");
        EXPECT_FALSE(unit.T().ControlVarNeeded) << c.descriptor;
    }
}

TEST(EmitStartAllocations, TemporaryArrayOfStructuresIsAllocatedElementByElement) {
    ModuleUnit unit;
    unit.Declare("L", "L+(I,S)");
    unit.Declare("T_L", "/V(3)+(I,S)");
    unit.Declare("S_L", "/(I,S)");
    unit.T().EmitStartAllocations(lw::Translator::AllocationTarget::MainProgram);
    EXPECT_EQ(unit.File("Principal.txt"),
              (Lines{"     FOR _Izw:=1 TO 3 DO", "       NEW(T_L[_Izw]);"}));
    EXPECT_TRUE(unit.T().ControlVarNeeded);
    EXPECT_EQ(unit.T().LoopVarCount, 1);
}

TEST(EmitStartAllocations, TemporaryArrayOfDynamicStructuresIsAllocatedToo) {
    ModuleUnit unit;
    unit.Declare("T_L", "/V(2)+(I,S)D");
    unit.T().EmitStartAllocations(lw::Translator::AllocationTarget::MainProgram);
    EXPECT_EQ(unit.File("Principal.txt"),
              (Lines{"     FOR _Izw:=1 TO 2 DO", "       NEW(T_L[_Izw]);"}));
}

TEST(EmitStartAllocations, FileBuffersByElement) {
    struct Case {
        const char* file;
        Lines lines;
    };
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
        unit.Declare("F", c.file);
        unit.Declare("B", "*F");
        unit.T().EmitStartAllocations(lw::Translator::AllocationTarget::MainProgram);
        EXPECT_EQ(unit.File("Principal.txt"), c.lines) << c.file;
    }
}

TEST(EmitStartAllocations, ModuleSkipsGlobalsAndParametersAndWritesToPascalFile) {
    ModuleUnit unit;
    unit.Declare("G", "V(10)+I");
    unit.Module();
    unit.Declare("T", "V(10)+I");
    unit.Declare("S", "(I,V(5)+C)");
    unit.Declare("U", "V(4)+C");
    unit.T().ExcludedNames = "[T][S]";
    unit.T().IndentLevel = 2;
    unit.T().IndentStep = 2;
    unit.T().EmitStartAllocations(lw::Translator::AllocationTarget::Module);
    EXPECT_EQ(unit.File("Pascal.txt"), (Lines{"     NEW(U);"}));
    EXPECT_TRUE(unit.File("Principal.txt").empty());
}

TEST(AllocateStructure, NewForTheVariableAndItsArrayFields) {
    ModuleUnit unit;
    unit.T().IndentLevel = 2;
    unit.T().AllocateStructure("S", "(I,V(5)+C,S,V(3)+I)");
    unit.T().AllocateStructure("E", "(I,S)");
    EXPECT_EQ(unit.File("Res.txt"), (Lines{"   NEW(S);", "   NEW(S^.Champ2);", "   NEW(S^.Champ4);",
                                           "   NEW(E);"}));
}

TEST(AllocateFields, NewForEachArrayFieldOfTheAllocatedStructure) {
    ModuleUnit unit;
    unit.Declare("S", "(I,V(5)+C)D");
    unit.Declare("R", "(V(2)+I,S,V(3)+B)");
    unit.Declare("E", "(I,S)D");
    unit.T().OutLine = "      ALLOC_STRUCT_UIV5C ( S ) ;";
    unit.T().AllocateFields();
    unit.T().OutLine = "   ALLOC_STRUCT_TVIS(R);";
    unit.T().AllocateFields();
    unit.T().OutLine = "   ALLOC_STRUCT_UIS ( E ) ;";
    unit.T().AllocateFields();
    unit.T().OutLine = "   ALLOC_STRUCT ( Inconnu ) ;";
    unit.T().AllocateFields();
    unit.T().OutLine = "ALLOC_STRUCT";
    unit.T().AllocateFields();
    EXPECT_EQ(unit.File("Res.txt"),
              (Lines{"      NEW(S^.Champ2);", "      NEW(R^.Champ1);", "      NEW(R^.Champ3);"}));
}

} // namespace
