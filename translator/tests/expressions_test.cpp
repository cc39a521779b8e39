// Expressions: their types, the rewriting of machine, standard, ELEMENT,
// STRUCT, ENTETE and file calls, and the temporaries of module calls.
#include <memory>

#include "errors.h"
#include "text.h"
#include "test_support.h"

namespace {

using translator::test::Workspace;

// An operand that is not declared here gets no key, so a new row in the tables below may need a
// new name. G leaves out its element type and its vector is read as one of integers:
// ELEMENT(Bg[1]) becomes ELEMENT_V4I. The text stops before DEBUT, which assignment() adds.
const std::string kDeclarations =
    "SOIENT X, A, B, I, J, N DES ENTIERS; C UN CAR; Ch UNE CHAINE; Ok UN BOOLEEN;\n"
    "  P, Q DES LISTES DE ENTIERS; Ls UNE LISTE DE (ENTIER, CHAINE);\n"
    "  T UN VECTEUR(10) DE ENTIERS; M UN TABLEAU(10, 20) DE CAR;\n"
    "  S UNE STRUCTURE (ENTIER, CHAINE); E UNE STRUCTURE (ENTIER, VECTEUR(5) DE CAR);\n"
    "  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER Bf;\n"
    "  G UN FICHIER DE VECTEUR(4) BUFFER Bg;\n"
    "  Ar UN ARM(3) DE VECTEUR(5) DE ENTIERS; Pl UNE PILE DE LISTES DE CHAINES;\n"
    "  Sd UNE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE;\n"
    "  Fn UNE FONCTION(ENTIER); Fs UNE FONCTION(CHAINE);";

struct Translated {
    std::string line;                 // OutLine after the expression
    std::string type;                 // its descriptor
    std::string used;                 // UsedRoutines
    std::vector<std::string> res;     // lines written while it was translated
    std::vector<std::string> added;   // symbols added, as "name:descriptor"
};

// Translates «target := expression» at indentation 2, right after the
// declarations above, and returns what the expression left behind.
Translated assignment(const std::string& expression, const std::string& target = "X") {
    // A workspace per call keeps the rows independent: temporaries start again at _Px1 and no
    // routine is noted as used yet.
    Workspace ws;
    translator::test::writeText(ws.sourcePath(),
                      kDeclarations + "\nDEBUT\n" + target + " := " + expression + "\nFIN");
    translator::test::Workspace::Started started_t(translator::RunSettings::fromArgument(ws.sourcePath().string()));
    translator::test::Probe& t = *started_t;
    // The calls follow the order of the source text, declarations, DEBUT, target and ":=", so that
    // expression() begins on the first token of the expression. The target is accepted as an
    // identifier and no more, which is why Y works as a target without being declared.
    t.startRun();
    t.translateDeclarations();
    t.accept(translator::Tok::Debut, translator::Err::DeclarationError);
    t.parts()[translator::Part::Res].open(ws.exchange() / "Res.txt"); // keep only the expression's lines
    // Symbols are numbered from one, so those the expression adds run from before + 1 to the new
    // count.
    const int before = t.symbols().count();
    t.scanner().setIndentLevel(2);
    // Tokens are added with a blank in front, so two blanks here make the three that begin the
    // expected lines.
    t.scanner().outLine() = "  ";
    t.accept(translator::Tok::Identifier, translator::Err::IdentifierExpected);
    t.accept(translator::Tok::Assign, translator::Err::AssignExpected);
    Translated out;
    t.expression(out.type);
    EXPECT_EQ(t.scanner().token(), translator::Tok::Fin) << expression; // the whole expression was read
    // Closing comes before ws.lines() reads the file, as lines still held in a buffer would be
    // missing from out.res.
    t.parts()[translator::Part::Res].close();
    out.line = t.scanner().outLine();
    out.used = t.unit().usedRoutines;
    out.res = ws.lines("Res.txt");
    for (int i = before + 1; i <= t.symbols().count(); ++i)
        out.added.push_back(t.symbols().at(i).name + ":" + t.symbols().at(i).descriptor);
    return out;
}

// The syntax error number an expression raises (-1: none).
int expressionError(const std::string& expression) {
    // Zero is a real error number in the table of syntax errors below, so it cannot mean "none".
    // Exceptions of other types pass through and fail the test.
    try {
        assignment(expression);
    } catch (const translator::SyntaxFailure& e) {
        return e.number;
    }
    return -1;
}

// The whole program is translated in one run, so temporaries count on across statements: B1+1 goes
// to _Px1 and, in the next statement, A + 1 goes to _Px2. The assignment to a temporary stands
// right before the statement that uses it.
TEST(Expressions, MainProgramLinesCarryTheRewrittenCalls) {
    Workspace ws;
    const std::vector<std::string> lines = ws.mainProgramRes(
        "SOIENT P UNE LISTE DE ENTIERS; T UN VECTEUR(10) DE ENTIERS;\n"
        "  S UNE STRUCTURE (ENTIER, CHAINE);\n"
        "  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER B;\n"
        "  X, Y, A, B1, I DES ENTIERS; G UNE FONCTION(ENTIER);\n"
        "DEBUT\n"
        "  X := VALEUR(SUIVANT(P));\n"
        "  X := ELEMENT(T[I]);\n"
        "  X := MAX(A, B1);\n"
        "  X := G(A, B1+1);\n"
        "  Y := A + 1 + G(A + 1);\n"
        "  X := STRUCT(S, 2) + ENTETE(F, 1);\n"
        "  TANTQUE NON FINFICH(F) : X := LONGCHAINE('abc') FTQ\n"
        "FIN");
    const std::vector<std::string> body = {
        "   BEGIN",
        "     X := VALEUR_LI(SUIVANT_LI(P ) ) ;",
        "     X := ELEMENT_V10I(T , I   ) ;",
        "     X := MAX(A , B1 ) ;",
        "     _Px1 :=  B1 + 1 ;",
        "     X := G ( A ,_Px1) ;",
        "     _Px2 :=  A + 1 ;",
        "     Y := A + 1 + G (_Px2) ;",
        "     X := STRUCT2_TIS(S  ) + ENTETE1_ISEI ( F ) ;",
        "     WHILE NOT FINFICH_ISEI ( F )  DO BEGIN",
        "       X := LONGCHAINE('abc' )",
        "     END",
        "   $FIN",
    };
    // Asserted first, because lines.end() minus the size of the body would point before the
    // beginning of a shorter list.
    ASSERT_GE(lines.size(), body.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(body.size()), lines.end()),
              body);
}

// A machine call takes its suffix from the descriptor of its operand, and its result feeds the
// call around it: Pl is a pile of lists of strings, so the inner VALEUR gets PLS, and the outer
// one, applied to a list of strings, gets LS. Standard calls get no such key and are noted in
// usedRoutines, once even when called twice, an inner call before the outer one.
TEST(Expressions, MachineAndStandardCallsGetTheirRoutineNames) {
    struct Case {
        std::string expression, line, used;
    };
    const std::vector<Case> cases = {
        {"VALEUR(P)", "   X := VALEUR_LI(P )", ""},
        {"VALEUR(SUIVANT(P))", "   X := VALEUR_LI(SUIVANT_LI(P ) )", ""},
        {"VALEUR(Ls)", "   X := VALEUR_LTIS(Ls )", ""},
        {"VALEUR(VALEUR(Pl))", "   X := VALEUR_LS(VALEUR_PLS(Pl ) )", ""},
        {"INFOR(Ar, 2)", "   X := INFOR_M3V5I(Ar , 2 )", ""},
        {"MAX(A, B)", "   X := MAX(A , B )", "[MAX]"},
        {"MIN(A, B) + MAX(1, A) + MAX(B, 2)", "   X := MIN(A , B ) + MAX(1 , A ) + MAX(B , 2 )",
         "[MIN][MAX]"},
        {"ALEANOMBRE(100) + MOD(A, 3)", "   X := ALEANOMBRE(100 ) + MOD_W(A , 3 )",
         "[ALEANOMBRE][MOD_W]"},
        {"EXP(2, N)", "   X := EXP(2 , N )", "[EXP]"},
        {"CARACT(Ch, 2)", "   X := CARACT(Ch , 2 )", "[CARACT]"},
        {"LONGCHAINE(ALEACHAINE(5))", "   X := LONGCHAINE(ALEACHAINE(5 ) )",
         "[ALEACHAINE][LONGCHAINE]"},
        // A string constant resolves the call like a number.
        {"LONGCHAINE('abc')", "   X := LONGCHAINE('abc' )", "[LONGCHAINE]"},
        {"LONGCHAINE('l''arbre') + 1", "   X := LONGCHAINE('l''arbre' ) + 1", "[LONGCHAINE]"},
    };
    for (const Case& c : cases) {
        const Translated t = assignment(c.expression);
        EXPECT_EQ(t.line, c.line) << c.expression;
        EXPECT_EQ(t.used, c.used) << c.expression;
        EXPECT_TRUE(t.res.empty()) << c.expression;
    }
}

// The index brackets of ELEMENT become a comma and blanks, and these blanks are part of the
// expected text. STRUCT and ENTETE move the field number into the routine name and take the type
// of that field: E is (I,V(5)+C), so STRUCT(E, 2) has type V(5)+C, and an ELEMENT around it is
// keyed V5C and gives C. File calls are keyed by block and header together, ISEI for F.
TEST(Expressions, ElementStructAndHeaderCallsAreRewritten) {
    struct Case {
        std::string expression, line, type;
    };
    const std::vector<Case> cases = {
        {"ELEMENT(T[I])", "   X := ELEMENT_V10I(T , I   )", "I"},
        {"ELEMENT(M[I, J + 1])", "   X := ELEMENT_V10_20C(M , I , J + 1   )", "C"},
        {"ELEMENT(Bg[1])", "   X := ELEMENT_V4I(Bg , 1   )", "I"},
        {"ELEMENT(T[ELEMENT(T[1])])", "   X := ELEMENT_V10I(T , ELEMENT_V10I(T , 1   )   )",
         "I"},
        {"STRUCT(S, 2)", "   X := STRUCT2_TIS(S  )", "S"},
        {"STRUCT(S, 1)", "   X := STRUCT1_TIS(S  )", "I"},
        {"STRUCT(E, 2)", "   X := STRUCT2_TIV5C(E  )", "V(5)+C"},
        {"STRUCT(Sd, 2)", "   X := STRUCT2_UIS(Sd  )", "S"},
        {"STRUCT(Bf, 2)", "   X := STRUCT2_TIS(Bf  )", "S"},
        {"STRUCT(VALEUR(Ls), 2)", "   X := STRUCT2_TIS(VALEUR_LTIS(Ls )  )", "S"},
        {"ELEMENT(STRUCT(E, 2)[I])", "   X := ELEMENT_V5C(STRUCT2_TIV5C(E  ) , I   )", "C"},
        {"ELEMENT(INFOR(Ar, 1)[I])", "   X := ELEMENT_V5I(INFOR_M3V5I(Ar , 1 ) , I   )", "I"},
        {"ENTETE(F, 1)", "   X := ENTETE1_ISEI ( F )", "I"},
        {"FINFICH(F)", "   X := FINFICH_ISEI ( F )", "B"},
        {"ALLOC_BLOC(G)", "   X := ALLOC_BLOC_V4I ( G )", "I"},
        // Each file call of a line gets its own key once.
        {"NON FINFICH(F) ET NON FINFICH(G)",
         "   X := NOT FINFICH_ISEI ( F ) AND NOT FINFICH_V4I ( G )", "B"},
    };
    for (const Case& c : cases) {
        const Translated t = assignment(c.expression);
        EXPECT_EQ(t.line, c.line) << c.expression;
        EXPECT_EQ(t.type, c.type) << c.expression;
    }
}

// Eleven integers and a string make the key, and field 12 is the string. Were just the first digit
// read, both the name and the type would differ, since field 1 is an integer.
TEST(Expressions, FieldNumberOfTwoDigitsStaysInTheRoutineName) {
    Workspace ws;
    const std::string fields = "ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, "
                               "ENTIER, ENTIER, ENTIER, CHAINE";
    translator::test::writeText(ws.sourcePath(), "SOIT R UNE STRUCTURE (" + fields +
                                           ");\nDEBUT\nX := STRUCT(R, 12)\nFIN");
    translator::test::Workspace::Started started_t(translator::RunSettings::fromArgument(ws.sourcePath().string()));
    translator::test::Probe& t = *started_t;
    t.startRun();
    t.translateDeclarations();
    t.accept(translator::Tok::Debut, translator::Err::DeclarationError);
    t.scanner().outLine() = "  ";
    t.accept(translator::Tok::Identifier, translator::Err::IdentifierExpected);
    t.accept(translator::Tok::Assign, translator::Err::AssignExpected);
    std::string type;
    t.expression(type);
    EXPECT_EQ(t.scanner().outLine(), "   X := STRUCT12_TIIIIIIIIIIIS(R  )");
    EXPECT_EQ(type, "S");
}

// The first operand decides, so Fn(1) + A is I, until a comparison turns the type into B, as in
// MOD(A, 2) = 0. For a call it is the type of the result: FILS gives back the descriptor of the
// tree, INFOR and INFO that of its element.
TEST(Expressions, TypeIsTheFirstOperandsExceptForAComparison) {
    struct Case {
        std::string expression, type;
    };
    const std::vector<Case> cases = {
        {"C < 'x'", "B"},     {"NON Ok", "B"},        {"(Ch)", "S"},
        {"-A", "I"},          {"VRAI", "B"},          {"NIL", "nil"},
        {"'s' + Ch", "S"},    {"A * B / 2", "I"},   {"Fs(A)", "S"},
        {"Fn(1) + A", "I"},   {"P", "L+I"},           {"SUIVANT(P)", "L+I"},
        {"VALEUR(Pl)", "L+S"}, {"FILEVIDE(Q)", "B"},  {"PILEVIDE(Pl)", "B"},
        {"ALEACHAINE(5)", "S"}, {"DEGRE(Ar)", "I"},   {"FILS(Ar, 1)", "M(3)+V(5)+I"},
        {"INFOR(Ar, 1)", "V(5)+I"}, {"INFO(Ar)", "V(5)+I"}, {"MOD(A, 2) = 0", "B"},
        {"T = NIL", "B"}, {"S # NIL", "B"},
        {"CARACT(Ch, 1)", "S"}, {"ENTETE(F, 1)", "I"}, {"S", "(I,S)"},
    };
    for (const Case& c : cases) EXPECT_EQ(assignment(c.expression).type, c.type) << c.expression;
}

// A variable is passed as it stands; a constant, a computed value or another call is first stored
// in a _Px variable. In Fn(Fn(X)) the inner call has a variable for argument and stays as it is,
// then goes whole into _Px1. The temporary takes the type of the argument: Fn('x') adds _Px1 as S
// although Fn gives an integer.
TEST(Expressions, ModuleCallArgumentsThatAreNotVariablesGoThroughTemporaries) {
    struct Case {
        std::string expression, target, line;
        // A temporary is both assigned and added to the symbols, so res and added have the same
        // number of entries in each row.
        std::vector<std::string> res, added;
    };
    const std::vector<Case> cases = {
        {"Fn(A, B+1)", "X", "   X := Fn ( A ,_Px1)", {"   _Px1 :=  B + 1 ;"}, {"_Px1:I"}},
        {"A + 1 + Fn(A + 1)", "Y", "   Y := A + 1 + Fn (_Px1)", {"   _Px1 :=  A + 1 ;"},
         {"_Px1:I"}},
        {"Fn(A, B)", "X", "   X := Fn ( A , B )", {}, {}},
        {"Fn(Fn(X))", "X", "   X := Fn (_Px1)", {"   _Px1 :=  Fn ( X ) ;"}, {"_Px1:I"}},
        {"Fn('x')", "X", "   X := Fn (_Px1)", {"   _Px1 :=  'x' ;"}, {"_Px1:S"}},
        {"Fn(3) + Fn(ELEMENT(T[I]))", "X", "   X := Fn (_Px1) + Fn (_Px2)",
         {"   _Px1 :=  3 ;", "   _Px2 :=  ELEMENT_V10I(T , I   ) ;"}, {"_Px1:I", "_Px2:I"}},
        // Commas inside strings and brackets belong to their argument.
        {"Fn('a,b', MAX(A, B))", "X", "   X := Fn (_Px1,_Px2)",
         {"   _Px1 :=  'a,b' ;", "   _Px2 :=  MAX(A , B ) ;"}, {"_Px1:S", "_Px2:I"}},
        {"Fn('(', A)", "X", "   X := Fn (_Px1, A )", {"   _Px1 :=  '(' ;"}, {"_Px1:S"}},
        // Each argument is replaced where it stands, even when its text also
        // occurs inside another argument.
        {"Fn(B+1, 2*B+1)", "X", "   X := Fn (_Px1,_Px2)",
         {"   _Px1 :=  B + 1 ;", "   _Px2 :=  2 * B + 1 ;"}, {"_Px1:I", "_Px2:I"}},
    };
    for (const Case& c : cases) {
        const Translated t = assignment(c.expression, c.target);
        EXPECT_EQ(t.line, c.line) << c.expression;
        EXPECT_EQ(t.res, c.res) << c.expression;
        EXPECT_EQ(t.added, c.added) << c.expression;
    }
}

// Rows that lack the same sign share a number: a missing ")" gives 3, a missing comma 6. Fn(A B)
// gives 3 because a module call may have one argument or more, so its list may end after A; MAX
// needs a second argument and insists on the comma.
TEST(Expressions, SyntaxErrorsInsideExpressions) {
    struct Case {
        std::string expression;
        int error;
    };
    const std::vector<Case> cases = {
        {")", 11},
        {"A + ;", 0},
        {"(A", 3},
        {"Fn(A B)", 3},
        {"VALEUR P", 1},
        {"VALEUR(P", 3},
        {"MAX(A B)", 6},
        {"INFOR(Ar 1)", 6},
        {"ELEMENT(T I])", 17},
        {"ELEMENT(T[I)", 18},
        {"ELEMENT(T[I]", 3},
        {"FINFICH F", 1},
        {"FINFICH(3)", 7},
        {"FINFICH(F", 3},
        {"A * STRUCTURE", 0},
        // The field number of STRUCT and ENTETE must be written as a number.
        {"STRUCT(S, I)", 11},
        {"STRUCT(S, 1 + 1)", 3},
        {"ENTETE(F, N)", 11},
    };
    for (const Case& c : cases) EXPECT_EQ(expressionError(c.expression), c.error) << c.expression;
}

TEST(Expressions, UndeclaredNamesAreSafe) {
    // Nothing is known of Zz: the pending call stays as written.
    const Translated t = assignment("VALEUR(Zz) + MAX(Zz, 1) + FINFICH(Zz)");
    // The blanks before the opening brackets show that no call was rewritten, not even MAX, whose
    // name needs no key.
    EXPECT_EQ(t.line, "   X := VALEUR ( Zz ) + MAX ( Zz , 1 ) + FINFICH ( Zz )");
    EXPECT_EQ(t.type, "");
    EXPECT_EQ(assignment("STRUCT(S, 2) + A").line, "   X := STRUCT2_TIS(S  ) + A");
}

TEST(Expressions, LinesFlushedInTheMiddleOfACallAreLeftAsWritten) {
    // Enough operands that the scanner flushes the line before the call ends.
    std::string filler;
    // Each operand adds seven characters, about 10,500 in all, to the translated line. The line
    // break at every twentieth one keeps the source lines short.
    for (int i = 1; i <= 1500; ++i) filler += i % 20 == 0 ? " + VRAI\n" : " + VRAI";

    const Translated pending = assignment("VALEUR(VRAI" + filler + " + P)");
    ASSERT_FALSE(pending.res.empty());
    // The name waits for an operand that gives a key. TRUE gives none, and P comes when the start
    // of the line is already written out, so VALEUR can no longer be changed.
    EXPECT_TRUE(translator::startsWith(pending.res.front(), "   X := VALEUR ( TRUE + TRUE"));
    EXPECT_TRUE(translator::endsWith(pending.line, " + P )"));

    const Translated element = assignment("ELEMENT(T[I" + filler + "])");
    ASSERT_FALSE(element.res.empty());
    // T is read before the flush, so the routine name is complete; the closing square bracket
    // comes after it, and both brackets stay.
    EXPECT_TRUE(translator::startsWith(element.res.front(), "   X := ELEMENT_V10I(T [ I + TRUE"));
    EXPECT_TRUE(translator::endsWith(element.line, " ] )"));

    const Translated call = assignment("Fn(VRAI" + filler + ")");
    // The beginning of the argument has left the line by then, so the argument is not moved to a
    // temporary.
    EXPECT_TRUE(call.added.empty());
    EXPECT_TRUE(translator::endsWith(call.line, "TRUE )"));
}

} // namespace
