// LIRE and ECRIRE: the lines they generate for scalars, booleans, whole
// arrays, structures and copies of computed values, their limits, and a
// whole program that reads and writes through Free Pascal.
#include "errors.h"
#include "test_support.h"
#include "text.h"

namespace {

using Lines = std::vector<std::string>;

// The list ends with a semicolon and without DEBUT, so a test can append its own declarations
// before the body. The expected lines depend on these types: the 3 of T and the 2, 4 of M become
// loop bounds, the fields of S become Champ1 to Champ4, and V, the buffer of F, is read as a
// structure of two fields. A change here means changing the expected lines too.
const char* const kDeclarations =
    "SOIENT A, B, C DES ENTIERS;\n"
    "  Ok, Ko DES BOOLEENS;\n"
    "  Nom UNE CHAINE;\n"
    "  T UN VECTEUR(3) DE ENTIERS;\n"
    "  M UN TABLEAU(2, 4) DE CAR;\n"
    "  Tb UN VECTEUR(2) DE BOOLEENS;\n"
    "  S UNE STRUCTURE (ENTIER, VECTEUR(5) DE ENTIERS, BOOLEEN, CHAINE);\n"
    "  Sb UNE STRUCTURE (VECTEUR(2) DE BOOLEENS) DYNAMIQUE;\n"
    "  P UNE LISTE DE (ENTIER, CHAINE);\n"
    "  F UN FICHIER DE (ENTIER, CHAINE) BUFFER V;\n";

// Each call works in a new workspace, so loop and temporary numbers start again at 1 whatever ran
// before. The statements stand on their own lines between DEBUT and FIN, and only the body lines
// of the main program come back.
Lines statements(const std::string& statements) {
    translator::test::Workspace ws;
    return translator::test::mainBody(
        ws.mainProgramRes(std::string(kDeclarations) + "DEBUT\n" + statements + "\nFIN\n"));
}

// A boolean is read as text in three steps: these two lines, then a comparison with 'TRUE' that
// each case spells out because the target differs. Upper-casing makes "FaLsE" and "true"
// acceptable, and any other word, such as "vrai", gives FALSE.
const std::string kRead = "READLN (_Xb); {Pour lire TRUE ou FALSE}";
const std::string kUpcase = "For _Ixb:=1 to LENGTH(_Xb) do _Xb[_Ixb]:= Upcase(_Xb[_Ixb]);";

// The name becomes the suffix of the test's name, so it must be unique and hold only letters and
// digits. The expected lines are exact, with their indentation and separators.
struct IoCase {
    const char* name;
    const char* statements;
    Lines expected;
};

class IoLines : public ::testing::TestWithParam<IoCase> {};

// Whole vectors are compared, so a surplus or missing line fails as much as a wrong one.
TEST_P(IoLines, AreGenerated) { EXPECT_EQ(statements(GetParam().statements), GetParam().expected); }

// Semicolons are the subtle part: lines made by one LIRE or ECRIRE are joined by ";", a following
// statement of the source adds " ;" after a blank, and the last line has none. Loop variables go
// on counting through one statement: in LIRE(M, T), M takes _Izw1 and _Izw2, so T takes _Izw3.
// Array fields of a structure use the unnumbered _Izw. A boolean read inside a loop needs BEGIN
// and END, because it takes three statements. The comma inside 'a, b' must not split the item.
INSTANTIATE_TEST_SUITE_P(
    Statements, IoLines,
    ::testing::Values(
        IoCase{"ReadScalars", "LIRE(A, B, Nom); C := 1",
               {"     READLN ( A );", "     READLN ( B );", "     READLN ( Nom ) ;", "     C := 1"}},
        IoCase{"ReadArray", "LIRE(T)",
               {"     { Lecture d'un tableau de scalaires }", "     For _Izw1 := 1 TO 3 DO",
                "       READLN (T^[ _Izw1  ] )"}},
        IoCase{"ReadArraysNumberTheirLoopVariables", "LIRE(M, T)",
               {"     { Lecture d'un tableau de scalaires }", "     For _Izw1 := 1 TO 2 DO",
                "       For _Izw2 := 1 TO 4 DO", "         READLN (M^[ _Izw1 ,_Izw2  ] );",
                "     { Lecture d'un tableau de scalaires }", "     For _Izw3 := 1 TO 3 DO",
                "       READLN (T^[ _Izw3  ] )"}},
        IoCase{"ReadBooleans", "LIRE(Ok, Ko)",
               {"     " + kRead, "     " + kUpcase, "     Ok :=  (_Xb = 'TRUE');", "     " + kRead,
                "     " + kUpcase, "     Ko :=  (_Xb = 'TRUE')"}},
        IoCase{"ReadBooleanArray", "LIRE(Tb)",
               {"     { Lecture d'un tableau de scalaires }", "     For _Izw1 := 1 TO 2 DO",
                "       BEGIN", "         " + kRead, "         " + kUpcase,
                "         Tb^[ _Izw1  ]  :=  (_Xb = 'TRUE')", "       END"}},
        IoCase{"ReadStructure", "LIRE(S)",
               {"     { Lecture d'une structure }", "     READLN ( S^.Champ1 );",
                "     For _Izw := 1 TO 5 DO", "       READLN ( S^.Champ2^[_Izw]);", "     " + kRead,
                "     " + kUpcase, "     S^.Champ3 :=  (_Xb = 'TRUE');", "     READLN ( S^.Champ4 )"}},
        IoCase{"ReadBooleanArrayField", "LIRE(Sb)",
               {"     { Lecture d'une structure }", "     For _Izw := 1 TO 2 DO", "       BEGIN",
                "         " + kRead, "         " + kUpcase,
                "         Sb^.Champ1^[_Izw] :=  (_Xb = 'TRUE')", "       END"}},
        IoCase{"ReadBuffer", "LIRE(V)",
               {"     { Lecture d'une structure }", "     READLN ( V^.Champ1 );",
                "     READLN ( V^.Champ2 )"}},
        IoCase{"ReadKeepsACommentInFront", "A := 1; { saisie } LIRE(B)",
               {"     A := 1 ;", "    { saisie }", "     READLN ( B )"}},
        IoCase{"WriteTwoItems", "ECRIRE(A, B)", {"     WRITELN ( A );", "     WRITELN ( B )"}},
        IoCase{"WriteStringWithCommaAndBlank", "ECRIRE('a, b')", {"     WRITELN ( 'a, b' )"}},
        IoCase{"WriteKeepsBlanksBetweenWords", "ECRIRE(A / 2, NON Ok, A + 1)",
               {"     WRITELN ( A DIV 2 );", "     WRITELN ( NOT Ok );", "     WRITELN ( A+1 )"}},
        IoCase{"WriteArray", "ECRIRE(M)",
               {"     { Ecriture d'un tableau de scalaires }", "     For _Izw1 := 1 TO 2 DO",
                "       For _Izw2 := 1 TO 4 DO", "         WRITELN (M^[ _Izw1 ,_Izw2  ] )"}},
        IoCase{"WriteStructure", "ECRIRE(S)",
               {"     { Ecriture d'une structure }", "     WRITELN ( S^.Champ1 );",
                "     For _Izw := 1 TO 5 DO", "      WRITELN ( S^.Champ2^[_Izw]);",
                "     WRITELN ( S^.Champ3 );", "     WRITELN ( S^.Champ4 )"}},
        IoCase{"WriteComputedStructure", "ECRIRE(VALEUR(P), A)",
               {"     { Ecriture d'une structure }", "     _Struct_Temp1 := VALEUR_LTIS(P)^;",
                "     WRITELN ( _Struct_Temp1.Champ1 );", "     WRITELN ( _Struct_Temp1.Champ2 );",
                "     WRITELN ( A )"}},
        IoCase{"WritePointerAlone", "ECRIRE(P)", {"     WRITELN ( P )"}},
        IoCase{"WritePointerAfterOthers", "ECRIRE(A, P)",
               {"     WRITELN ( A );", "     WRITELN ( P )"}}),
    [](const ::testing::TestParamInfo<IoCase>& info) { return info.param.name; });

// A computed value goes into a temporary first, so VALEUR is called once and not again for each
// element or field. Both kinds share one counter, hence _Vect_Temp1 then _Struct_Temp2. The array
// temporary receives the pointer and is indexed through ^, while the structure is copied by value
// and its fields are reached with a plain dot.
TEST(Io, ComputedArraysAreCopiedFirst) {
    translator::test::Workspace ws;
    const std::string source = std::string(kDeclarations) +
                               "  L UNE LISTE DE VECTEURS(4) DE ENTIERS;\n"
                               "DEBUT\n ECRIRE(VALEUR(L)); ECRIRE(VALEUR(P))\nFIN\n";
    const Lines body = translator::test::mainBody(ws.mainProgramRes(source));
    EXPECT_EQ(body, (Lines{"     { Ecriture d'un tableau de scalaires }",
                           "     _Vect_Temp1 := VALEUR_LV4I(L);", "     For _Izw1 := 1 TO 4 DO",
                           "       WRITELN (_Vect_Temp1^[ _Izw1  ] ) ;",
                           "     { Ecriture d'une structure }",
                           "     _Struct_Temp2 := VALEUR_LTIS(P)^;",
                           "     WRITELN ( _Struct_Temp2.Champ1 );",
                           "     WRITELN ( _Struct_Temp2.Champ2 )"}));
}

TEST(Io, TheBooleanBufferIsDeclaredOncePerModule) {
    translator::test::Workspace ws;
    // Three booleans are read in the main program and two in the module, so a declaration made for
    // each read would give more than two in all.
    const std::string source =
        "SOIENT X, Y DES BOOLEENS; Lire2 UNE ACTION;\n"
        "DEBUT LIRE(X); LIRE(Y, X); APPEL Lire2 FIN\n"
        "ACTION Lire2\nSOIT Z UN BOOLEEN;\nDEBUT LIRE(Z); LIRE(Z) FIN\n";
    ASSERT_EQ(ws.translate(source).kind, translator::RunOutcome::Kind::Success);
    const std::string program = ws.read("Prog_Pascal.txt");
    size_t count = 0;
    // The blank after the colon makes the search find declarations only: assignments and uses have
    // no "_Xb : ", and _Ixb does not match it either.
    for (size_t at = program.find("_Xb : "); at != std::string::npos; at = program.find("_Xb : ", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << program; // one in the main program, one in the module
    count = 0;
    for (size_t at = program.find("_Ixb : "); at != std::string::npos; at = program.find("_Ixb : ", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << program;
}

// The module's loop is its first, yet it takes _Izw2, while the main program's loop has _Izw1. The
// index of U in the last check ties the second variable to the module's array.
TEST(Io, ModulesNumberLoopVariablesFromTwo) {
    translator::test::Workspace ws;
    const std::string source =
        "SOIENT T UN VECTEUR(3) DE ENTIERS; Voir UNE ACTION;\n"
        "DEBUT LIRE(T); APPEL Voir(T) FIN\n"
        "ACTION Voir(U)\nSOIT U UN VECTEUR(3) DE ENTIERS;\nDEBUT ECRIRE(U) FIN\n";
    ASSERT_EQ(ws.translate(source).kind, translator::RunOutcome::Kind::Success);
    const std::string program = ws.read("Prog_Pascal.txt");
    EXPECT_TRUE(translator::contains(program, "For _Izw1 := 1 TO 3 DO")) << program;
    EXPECT_TRUE(translator::contains(program, "For _Izw2 := 1 TO 3 DO")) << program;
    EXPECT_TRUE(translator::contains(program, "WRITELN (U^[ _Izw2  ] )")) << program;
}

// Six dimensions and 51 values are each one past what is accepted or listed as a limit here, and
// both must end in a SemanticFailure.
TEST(Io, LimitsGiveClearErrors) {
    const struct {
        const char* declarations;
        const char* statement;
    } cases[] = {
        {"SOIT H UN TABLEAU(2, 2, 2, 2, 2, 2) DE ENTIERS;\n", "LIRE(H)"},
        {"SOIT H UN TABLEAU(2, 2, 2, 2, 2, 2) DE ENTIERS;\n", "ECRIRE(H)"},
        {"SOIT H UN ENTIER;\n", nullptr}, // 51 values
    };
    for (const auto& c : cases) {
        std::string statement = c.statement ? c.statement : "";
        // A null statement stands for the long one built here: one H, then 50 more for i from 2 to
        // 51, which makes 51 values.
        if (!c.statement) {
            statement = "ECRIRE(H";
            for (int i = 2; i <= 51; ++i) statement += ", H";
            statement += ")";
        }
        translator::test::Workspace ws;
        try {
            ws.mainProgramRes(std::string(c.declarations) + "DEBUT\n" + statement + "\nFIN\n");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << statement << " was accepted";
        } catch (const translator::SemanticFailure& e) {
            // Only the presence of a message is required, so its wording can change freely.
            EXPECT_FALSE(e.message.empty());
        }
    }
    // Five dimensions are still read.
    translator::test::Workspace ws;
    const Lines body = translator::test::mainBody(ws.mainProgramRes(
        "SOIT H UN TABLEAU(2, 2, 2, 2, 3) DE ENTIERS;\nDEBUT\nLIRE(H)\nFIN\n"));
    // Must stop the test on an empty body, since back() on an empty vector is undefined.
    ASSERT_FALSE(body.empty());
    // The innermost line is enough, as it names all five loop variables; trim drops the
    // indentation of the nested loops.
    EXPECT_EQ(translator::trim(body.back()), "READLN (H^[ _Izw1 ,_Izw2 ,_Izw3 ,_Izw4 ,_Izw5  ] )");
}

// The number depends on what is wrong and where: 1 for a missing opening parenthesis, 3 for a
// missing closing one, and for a constant given to LIRE, 7 as the first item but 0 as a later one.
TEST(Io, SyntaxErrorsHaveTheirNumbers) {
    const struct {
        const char* statement;
        int number;
    } cases[] = {{"LIRE A", 1}, {"ECRIRE A", 1}, {"LIRE(A", 3}, {"ECRIRE(A", 3},
                 {"LIRE(3)", 7}, {"LIRE(A, 3)", 0}};
    for (const auto& c : cases) {
        translator::test::Workspace ws;
        try {
            ws.mainProgramRes(std::string(kDeclarations) + "DEBUT\n" + c.statement + "\nFIN\n");
            ADD_FAILURE() << c.statement << " was accepted";
        } catch (const translator::SyntaxFailure& e) {
            EXPECT_EQ(e.number, c.number) << c.statement;
        }
    }
}

// ---- A whole program through Free Pascal -------------------------------------

TEST(Io, WholeProgramReadsAndWritesThroughFreePascal) {
    if (!translator::test::haveFpc()) GTEST_SKIP() << "fpc absent";
    // Reading M after T but writing it before T shows that values reach the right variables, not
    // just that input is echoed in order.
    const std::string algorithm =
        "SOIENT B1, B2, B3 DES BOOLEENS;\n"
        "  N UN ENTIER;\n"
        "  T UN VECTEUR(3) DE ENTIERS;\n"
        "  M UN TABLEAU(2, 2) DE CAR;\n"
        "  S UNE STRUCTURE (ENTIER, VECTEUR(2) DE BOOLEENS, CHAINE);\n"
        "  L UNE LISTE DE (ENTIER, CHAINE);\n"
        "DEBUT\n"
        "  LIRE(B1, B2, B3);\n"
        "  ECRIRE(B1, B2, B3);\n"
        "  LIRE(T, M);\n"
        "  ECRIRE(M, T);\n"
        "  LIRE(S);\n"
        "  ECRIRE(S, 'a, b', ELEMENT(T[2]) / 2);\n"
        "  CREER_LISTE(L, [[7, 'sept, 7'], [8, 'huit']]);\n"
        "  ECRIRE(VALEUR(L))\n"
        "FIN\n";
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    const translator::test::FpcProgram program(ws);
    // READLN takes one line per value, so the order must follow the LIRE statements: 3 booleans, 3
    // integers for T, 4 characters for M, then 4 lines for S (9, two booleans, a word), 14 in all.
    translator::test::writeText(program.dir() / "input.txt",
                      "true\nFaLsE\nvrai\n1\n2\n3\na\nb\nc\nd\n9\nTRUE\nfalse\nmot\n");
    ASSERT_EQ(program.compile(), 0) << program.log() << "\n" << program.source();
    ASSERT_EQ(program.run("< input.txt > out.txt"), 0);
    // After the word come the string 'a, b' on one line, then 1, which is T[2] = 2 divided by 2,
    // then the two fields of the first list element; the second element, 8, is not written.
    EXPECT_EQ(program.output(),
              "TRUE\nFALSE\nFALSE\na\nb\nc\nd\n1\n2\n3\n9\nTRUE\nFALSE\nmot\na, b\n1\n7\nsept, 7\n");
}

} // namespace
