// Statement sequences, assignment, TANTQUE, SI, POUR and APPEL: the Pascal
// lines they leave in Res.txt, their syntax errors, and whole programs that
// Free Pascal compiles and runs.
#include "errors.h"
#include "test_support.h"
#include "text.h"

namespace {

// Checks statements in two ways: by the exact Pascal lines they give, and by what the compiled
// program prints. For the lines, a fragment is set between DEBUT and FIN behind a declaration
// text, by default this one, and only the main program is translated; the body is then compared
// blank for blank, or the number of the syntax error is taken. For the behaviour, a complete
// algorithm goes through a full run, Free Pascal and the resulting program. Each helper makes its
// own Workspace, so no table or temporary carries over from one call to the next.
const char* const kDeclarations =
    "SOIENT N, I, S, X, A, B DES ENTIERS;\n"
    "  C UNE CHAINE;\n"
    "  T UN VECTEUR(10) DE ENTIERS;\n"
    "  Trier UNE ACTION;\n";

// Errors are not caught here, so a fragment that fails to translate fails its test with the
// exception. A name missing from the declarations does not always stop the translation: the
// Assignment case uses an undeclared Y, which comes out unchanged.
std::vector<std::string> statements(const std::string& statements,
                                    const std::string& declarations = kDeclarations) {
    translator::test::Workspace ws;
    return translator::test::mainBody(
        ws.mainProgramRes(declarations + std::string("DEBUT\n") + statements + "\nFIN\n"));
}

// Gives -1 when there is no syntax error, because 0 is itself an error number, as "3 := 4" shows
// below. Only SyntaxFailure is turned into a number; an unrelated exception goes on to the test.
int syntaxNumber(const std::string& statements) {
    translator::test::Workspace ws;
    try {
        ws.mainProgramRes(std::string(kDeclarations) + "DEBUT\n" + statements + "\nFIN\n");
    } catch (const translator::SyntaxFailure& e) {
        return e.number;
    }
    return -1;
}

using Lines = std::vector<std::string>;

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct ShapeCase {
    const char* name;
    const char* statements;
    Lines expected;
};

class ControlShapes : public ::testing::TestWithParam<ShapeCase> {};

// The whole list of lines is compared, blanks included. The ":" after a condition or after the
// bounds is optional; when present it is dropped but leaves blanks behind, so the two spellings
// give different spacing. In the SI cases the first branch is wrapped in BEGIN and END, which
// keeps a ";" from the source inside the block: directly before ELSE, Pascal would reject it.
TEST_P(ControlShapes, GiveTheExpectedLines) {
    EXPECT_EQ(statements(GetParam().statements), GetParam().expected);
}

// The main program's statements stand at indentation 4: one blank more for
// the token, so five blanks before a statement.
INSTANTIATE_TEST_SUITE_P(
    Statements, ControlShapes,
    ::testing::Values(
        ShapeCase{"For", "POUR I := 1, N S := S + I FPOUR",
                  {"     FOR I := 1  TO  N DO BEGIN", "       S := S + I", "     END"}},
        ShapeCase{"ForWithColonKeepsTheBlank", "POUR I := 1, N : S := S + I FPOUR",
                  {"     FOR I := 1  TO  N DO BEGIN ", "       S := S + I", "     END"}},
        ShapeCase{"Downto", "POUR I := 1, N, -1 S := S + I FPOUR",
                  {"      FOR I := 1  DOWNTO  N  DO BEGIN", "       S := S + I", "     END"}},
        ShapeCase{"StepPlusOneIsAFor", "POUR I := 1, N, +1 S := 0 FPOUR",
                  {"      FOR I := 1  TO  N  DO BEGIN", "       S := 0", "     END"}},
        ShapeCase{"SteppedWhile", "POUR I := 1, N, 2 S := S + I FPOUR",
                  {"      I := 1  ;", "      WHILE I <=  N  DO BEGIN", "       S := S + I ;",
                   "      I := I + 2 ;", " END"}},
        ShapeCase{"SteppedWhileDown", "POUR I := N, 1, -2 S := S + I; FPOUR",
                  {"      I := N  ;", "      WHILE I >=  1  DO BEGIN", "       S := S + I ;",
                   "      ", "      I := I - 2 ;", " END"}},
        // A step that only contains a minus sign counts upwards.
        ShapeCase{"SteppedWhileByAnExpression", "POUR I := 1, N, A - 1 S := 0 FPOUR",
                  {"      I := 1  ;", "      WHILE I <=  N  DO BEGIN", "       S := 0 ;",
                   "      I := I + A-1 ;", " END"}},
        ShapeCase{"SteppedWhileByANegatedSum", "POUR I := N, 1, -A - 1 S := 0 FPOUR",
                  {"      I := N  ;", "      WHILE I >=  1  DO BEGIN", "       S := 0 ;",
                   "      I := I + (-A-1) ;", " END"}},
        // The "," inside the start value is not the one that ends it.
        ShapeCase{"StartValueWithAComma", "POUR I := MAX(A, B), N S := 0 FPOUR",
                  {"     FOR I := MAX(A , B )  TO  N DO BEGIN", "       S := 0", "     END"}},
        // A comment after a ";" stays in front of the loop.
        ShapeCase{"SteppedWhileKeepsAComment", "X := 1; { boucle } POUR I := 1, N, 2 S := 0 FPOUR",
                  {"     X := 1 ;", "    { boucle }", "      I := 1  ;", "      WHILE I <=  N  DO BEGIN",
                   "       S := 0 ;", "      I := I + 2 ;", " END"}},
        ShapeCase{"While", "TANTQUE I < N : I := I + 1 FTQ",
                  {"     WHILE I < N  DO BEGIN", "       I := I + 1", "     END"}},
        ShapeCase{"WhileWithoutColon", "TANTQUE I < N I := I + 1; X := I FTQ",
                  {"     WHILE I < N DO BEGIN", "       I := I + 1 ;", "       X := I", "     END"}},
        ShapeCase{"IfElse", "SI A > B : X := A SINON X := B FSI",
                  {"     IF A > B   THEN BEGIN", "       X := A END", "     ELSE", "       BEGIN",
                   "       X := B", "     END"}},
        ShapeCase{"IfElseEndsOnTheirOwnLineAfterSemicolon", "SI A > B X := A; SINON X := B; FSI",
                  {"     IF A > B THEN BEGIN", "       X := A ;", "       END", "     ELSE",
                   "       BEGIN", "       X := B ;", "      ", "     END"}},
        // The ":" inside the string constant stays; the one after the
        // condition goes.
        ShapeCase{"IfKeepsColonsOfStrings", "SI C = 'a:b' : X := 1 FSI",
                  {"     IF C = 'a:b'   THEN BEGIN", "       X := 1", "     END"}},
        ShapeCase{"IfWithoutColonKeepsStringColon", "SI C = 'a:b' X := 1 FSI",
                  {"     IF C = 'a:b' THEN BEGIN", "       X := 1", "     END"}},
        ShapeCase{"EmptyIf", "SI A > B : FSI", {"     IF A > B   THEN BEGIN", "      ", "     END"}},
        ShapeCase{"EmptyStatementBetweenSemicolons", "X := 1;; X := 2",
                  {"     X := 1 ;", "     ;", "     X := 2"}},
        ShapeCase{"NestedBlocks", "TANTQUE I < N SI I > 2 : I := I + 2 FSI FTQ",
                  {"     WHILE I < N DO BEGIN", "       IF I > 2   THEN BEGIN", "         I := I + 2",
                   "       END", "     END"}},
        ShapeCase{"CallWithTemporary", "APPEL Trier(T, N+1)",
                  {"     _Px1 :=  N + 1 ;", "     Trier ( T ,_Px1)"}},
        ShapeCase{"CallTemporariesInOrder", "APPEL Trier(3, C, 'x, y', N)",
                  {"     _Px1 :=  3 ;", "     _Px2 :=  'x, y' ;", "     Trier (_Px1, C ,_Px2, N )"}},
        // Pascal forbids passing a FOR variable by reference: a copy goes.
        ShapeCase{"CallInForPassesACopyOfItsVariable", "POUR I := 1, N APPEL Trier(T, I) FPOUR",
                  {"     FOR I := 1  TO  N DO BEGIN", "       _Px1 :=  I ;", "       Trier ( T ,_Px1)",
                   "     END"}},
        ShapeCase{"CallWithoutArguments", "APPEL Trier", {"     Trier"}},
        ShapeCase{"Assignment", "X := Y + 1", {"     X := Y + 1"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// The expected lines treat all these variables as pointers. For the static ones the "^" on both
// sides copies the contents, so S1 and S2 stay independent. For the dynamic ones the pointer
// itself is assigned, so afterwards D1 and D2 refer to the same storage.
TEST(Assignment, CopiesTheValuesOfStaticStructuresAndArrays) {
    const std::string declarations =
        "SOIENT S1, S2 DES STRUCTURES (ENTIER, CHAINE);\n"
        "  D1, D2 DES STRUCTURES (ENTIER, CHAINE) DYNAMIQUES;\n"
        "  T1, T2 DES VECTEURS(5) DE ENTIERS;\n"
        "  U1, U2 DES VECTEURS(5) DYNAMIQUES DE ENTIERS;\n";
    EXPECT_EQ(statements("S1 := S2; T1 := T2; D1 := D2; U1 := U2", declarations),
              (Lines{"     S1^ := S2^ ;", "     T1^ := T2^ ;", "     D1 := D2 ;", "     U1 := U2"}));
}

// An argument that is an expression has no address to pass by reference, so its value is first put
// in a temporary, in a statement of its own before the call. The numbers run on through the
// module: the second call takes _Px2 and does not start again at _Px1.
TEST(Call, ReusesTheTemporaryEntryOfTheModule) {
    translator::test::Workspace ws;
    const std::string source = std::string(kDeclarations) +
                               "DEBUT\n APPEL Trier(N+1); APPEL Trier(N+2)\nFIN\n";
    const Lines body = translator::test::mainBody(ws.mainProgramRes(source));
    EXPECT_EQ(body, (Lines{"     _Px1 :=  N + 1 ;", "     Trier (_Px1) ;", "     _Px2 :=  N + 2 ;",
                           "     Trier (_Px2)"}));
}

TEST(Call, MoreThanFiftyArgumentsIsAClearError) {
    // Builds "1, 2, ..., 51". Constants also need temporaries, so each argument here asks for one.
    std::string arguments = "1";
    for (int i = 2; i <= 51; ++i) arguments += ", " + std::to_string(i);
    translator::test::Workspace ws;
    try {
        ws.mainProgramRes(std::string(kDeclarations) + "DEBUT\n APPEL Trier(" + arguments +
                          ")\nFIN\n");
        // FAIL() records the failure and returns from the test; it throws nothing, so the handler
        // below does not see it.
        FAIL() << "51 arguments were accepted";
    } catch (const translator::SemanticFailure& e) {
        // Only the limit itself is looked for, so the wording of the message can change freely.
        EXPECT_TRUE(translator::contains(e.message, "50")) << e.message;
    }
}

// The number names what the parser was waiting for, so different mistakes can share one.
// "Trier(T)" and "POUR I = 1" both give 8, because a name was read and ":=" had to follow. "POUR
// 3" and "APPEL 3" both give 7, because a name was due and a number came.
TEST(StatementErrors, HaveTheirNumbers) {
    EXPECT_EQ(syntaxNumber("Trier(T)"), 8);                  // a call without APPEL
    EXPECT_EQ(syntaxNumber("TANTQUE I < N I := 1 FIN"), 4);  // FTQ missing
    EXPECT_EQ(syntaxNumber("SI I < N I := 1 FIN"), 5);       // FSI missing
    EXPECT_EQ(syntaxNumber("POUR I := 1, N I := 1 FIN"), 10); // FPOUR missing
    // The "," between the start and the end value is missing.
    EXPECT_EQ(syntaxNumber("POUR I := 1 N FPOUR"), 6);
    EXPECT_EQ(syntaxNumber("POUR 3 := 1, N FPOUR"), 7);
    EXPECT_EQ(syntaxNumber("POUR I = 1, N FPOUR"), 8);
    EXPECT_EQ(syntaxNumber("APPEL 3"), 7);
    EXPECT_EQ(syntaxNumber("APPEL Trier(T"), 3);
    // A number cannot begin a statement. This is the case that uses error number 0.
    EXPECT_EQ(syntaxNumber("3 := 4"), 0);
}

// An array field is itself a pointer inside the structure, so it needs its own NEW. That line must
// come after the structure's allocation, because Q^ does not exist before it. The array is the
// second field here, hence Champ2.
TEST(AllocStruct, AllocatesTheArrayFieldsAfterTheStatement) {
    const std::string declarations =
        "SOIENT Q UNE STRUCTURE (ENTIER, VECTEUR(3) DE ENTIERS) DYNAMIQUE;\n"
        "  X UN ENTIER;\n";
    // Followed by ";", by ";" and a comment, and as the last statement of a block.
    EXPECT_EQ(statements("ALLOC_STRUCT(Q); X := 1", declarations),
              (Lines{"     ALLOC_STRUCT_UIV3I(Q ) ;", "      NEW(Q^.Champ2);", "     X := 1"}));
    // The comment is written as soon as it is scanned, so it comes between the two allocations;
    // NEW still precedes the next statement.
    const Lines withComment = statements("ALLOC_STRUCT(Q); { prise } X := 1", declarations);
    EXPECT_EQ(withComment, (Lines{"     ALLOC_STRUCT_UIV3I(Q ) ;", "    { prise }",
                                  "      NEW(Q^.Champ2);", "     X := 1"}));
    // The source has no ";" after the call when FSI follows, so one is supplied to separate it
    // from NEW. The NEW line keeps its six blanks, however deep the block is.
    EXPECT_EQ(statements("SI X > 0 : ALLOC_STRUCT(Q) FSI", declarations),
              (Lines{"     IF X > 0   THEN BEGIN", "       ALLOC_STRUCT_UIV3I(Q ) ;",
                     "      NEW(Q^.Champ2);", "      ", "     END"}));
}

// ---- Whole programs through Free Pascal -------------------------------------

// Translates, compiles and runs the algorithm on the input; gives its output.
std::string compileAndRun(const std::string& algorithm, const std::string& input) {
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    // ASSERT macros work only in functions that return void, so this one checks with EXPECT and
    // leaves by hand. Without the return, a failed translation would go on to the compiler and
    // bury the real cause under further errors.
    if (outcome.kind != translator::RunOutcome::Kind::Success) return {};
    const translator::test::FpcProgram program(ws);
    // The file goes into the program's own folder because the redirections below use bare names.
    // It is written even when the input is empty: the translated program ends with READLN, which
    // then meets the end of the file at once and does not wait for a key.
    translator::test::writeText(program.dir() / "input.txt", input);
    // On a failure the compiler's log and the Pascal source are printed, since the workspace is
    // local to this call.
    EXPECT_EQ(program.compile(), 0) << program.log() << "\n" << program.source();
    EXPECT_EQ(program.run("< input.txt > out.txt"), 0);
    return program.output();
}

TEST(WholePrograms, ControlStatementsCompileAndRun) {
    // Without the compiler the test is reported as skipped, not as failed.
    if (!translator::test::haveFpc()) GTEST_SKIP() << "fpc absent";
    const std::string algorithm =
        "SOIENT N, I, S DES ENTIERS;\n"
        "  T UN VECTEUR(3) DE ENTIERS;\n"
        "  C UNE CHAINE;\n"
        "  Afficher UNE ACTION;\n"
        "DEBUT\n"
        "  N := 5; S := 0;\n"
        "  POUR I := 1, N S := S + I FPOUR;\n"
        "  ECRIRE(S);\n"
        "  POUR I := N, 1, -1 : S := S - I FPOUR;\n"
        "  ECRIRE(S);\n"
        "  POUR I := 1, 10, 3 S := S + I FPOUR;\n"
        "  ECRIRE(S, I);\n"
        "  POUR I := 10, 1, -4 S := S + 1 FPOUR;\n"
        "  ECRIRE(S, I);\n"
        "  POUR I := MAX(1, 2), N, N - 2 S := S + 100 FPOUR;\n"
        "  ECRIRE(S);\n"
        "  C := 'x:y';\n"
        "  SI C = 'x:y' : ECRIRE('oui') SINON ECRIRE('non') FSI;\n"
        "  TANTQUE S > 200 : S := S - 7 FTQ;\n"
        "  ECRIRE(S, S / 2);\n"
        "  AFF_ELEMENT(T[1], 4); AFF_ELEMENT(T[2], 5); AFF_ELEMENT(T[3], 6);\n"
        "  POUR I := 1, 2 APPEL Afficher(T, I) FPOUR;\n"
        "  APPEL Afficher(T, N - 2)\n"
        "FIN\n"
        "ACTION Afficher(V, M)\n"
        "SOIENT V UN VECTEUR(3) DE ENTIERS; M, J DES ENTIERS;\n"
        "DEBUT\n"
        "  POUR J := 1, M ECRIRE(ELEMENT(V[J])) FPOUR\n"
        "FIN\n";
    // 15; 0; 1+4+7+10 = 22 with I = 13; 22+3 = 25 with I = -2;
    // I = 2 and 5: 225; 225 - 4 * 7 = 197.
    EXPECT_EQ(compileAndRun(algorithm, ""),
              "15\n0\n22\n13\n25\n-2\n225\noui\n197\n98\n4\n4\n5\n4\n5\n6\n");
}

} // namespace
