// Machine and file operations and the creation statements: routine names,
// field numbers, element indices, the temporaries and requests of the
// creation statements, and whole programs through Free Pascal.
#include <memory>

#include "errors.h"
#include "test_support.h"
#include "text.h"

namespace {

using Lines = std::vector<std::string>;

// These declarations are shared by the MainProgram tests, and the expected routine names depend on
// them: Lb gives the key RC, Lv gives LV4I, Am gives M3I and F gives ISEI. Changing a type here
// changes those keys. Big has twelve fields so that a field number of two digits can be tried, and
// V exists only as the buffer of F.
const char* const kDeclarations =
    "SOIENT P UNE LISTE DE ENTIERS;\n"
    "  Pi UNE PILE DE ENTIERS;\n"
    "  Ps UNE PILE DE CHAINES;\n"
    "  Lb UNE LISTEBI DE CAR;\n"
    "  L UNE LISTE DE ENTIERS;\n"
    "  Ls UNE LISTE DE (ENTIER, CHAINE);\n"
    "  Lv UNE LISTE DE VECTEURS(4) DE ENTIERS;\n"
    "  S UNE STRUCTURE (ENTIER, CHAINE);\n"
    "  R UNE STRUCTURE (ENTIER, VECTEUR(3) DE ENTIERS);\n"
    "  Big UNE STRUCTURE (ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER, ENTIER,"
    " ENTIER, ENTIER, ENTIER, ENTIER);\n"
    "  T UN VECTEUR(10) DE ENTIERS;\n"
    "  T3 UN VECTEUR(3) DE ENTIERS;\n"
    "  Tc UN VECTEUR(2) DE CHAINES;\n"
    "  Ts UN VECTEUR(2) DE (ENTIER, CHAINE);\n"
    "  A UN ARB DE ENTIERS;\n"
    "  Am UN ARM(3) DE ENTIERS;\n"
    "  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER V;\n"
    "  X, I, J DES ENTIERS;\n";

// The main program's pass on a translator kept for inspection.
class MainProgram {
public:
    // The whole pass runs inside the constructor, so an error in the statements leaves it as an
    // exception. The test of syntax errors relies on this.
    explicit MainProgram(const std::string& statements)
        : translator_(ws_.runMainProgram(std::string(kDeclarations) + "DEBUT\n" + statements +
                                         "\nFIN\n")) {}

    // The statement lines: after the BEGIN line, without the "$FIN" line.
    Lines body() const { return translator::test::mainBody(ws_.lines("Res.txt")); }

    translator::test::Probe& translator() { return *translator_; }

    // The descriptor of the module's entry of that name; "?" when absent.
    std::string entry(const std::string& name) {
        // Entries are numbered from 1, and 0 means that the name was not found, so at() is called
        // for a real entry only.
        const int index = translator_->symbols().lookupLocal(name);
        return index == 0 ? "?" : translator_->symbols().at(index).descriptor;
    }
    // Goes through the whole table instead of using a lookup, which would stop at one entry. This
    // is how a test notices a temporary that was added twice.
    int count(const std::string& name) {
        int count = 0;
        for (int i = 1; i <= translator_->symbols().count(); ++i)
            if (translator_->symbols().at(i).name == name) ++count;
        return count;
    }

private:
    // Must stay in front of translator_, whose initializer runs the pass in this workspace.
    translator::test::Workspace ws_;
    translator::test::Workspace::Started translator_;
};

struct CallCase {
    const char* statement;
    const char* line; // the statement's line, its five blanks left out
};

class OperationNames : public ::testing::TestWithParam<CallCase> {};

TEST_P(OperationNames, NameTheRoutineOfTheType) {
    MainProgram program(GetParam().statement);
    // The comparison covers the whole body, so a statement that wrote an additional line would
    // fail as well.
    EXPECT_EQ(program.body(), Lines{std::string("     ") + GetParam().line});
}

// The blanks are part of the expected text. Pushed names have their parenthesis directly behind
// them, keyed names have a blank on both sides of it. A field number that moves into the name
// leaves two blanks behind, and the brackets of an index give way to a comma and blanks: T[I]
// becomes T , I. The cases with ']' and 'a, b' check that brackets and commas inside a string are
// not taken for syntax.
INSTANTIATE_TEST_SUITE_P(
    Operations, OperationNames,
    ::testing::Values(
        // Pushed: the first identifier of the first argument names them.
        CallCase{"ALLOUER(P)", "ALLOUER_LI(P )"}, CallCase{"AFF_VAL(P, 5)", "AFF_VAL_LI(P , 5 )"},
        CallCase{"EMPILER(Pi, X)", "EMPILER_PI(Pi , X )"},
        CallCase{"EMPILER(Ps, 'x')", "EMPILER_PS(Ps , 'x' )"},
        CallCase{"AFF_ADRD(Lb, SUIVANT(Lb))", "AFF_ADRD_RC(Lb , SUIVANT_RC(Lb ) )"},
        CallCase{"AFF_VAL(SUIVANT(P), 1)", "AFF_VAL_LI(SUIVANT_LI(P ) , 1 )"},
        CallCase{"LIBER_STRUCT(S)", "LIBER_STRUCT_TIS(S )"},
        CallCase{"AFF_FG(A, FD(A))", "AFF_FG_AI(A , FD_AI(A ) )"},
        CallCase{"AFF_INFOR(Am, 2, X)", "AFF_INFOR_M3I(Am , 2 , X )"},
        // Keyed: the name gets the variable key of the first argument.
        CallCase{"FERMER(F)", "FERMER_ISEI ( F )"},
        CallCase{"LIRESEQ(F, X)", "LIRESEQ_ISEI ( F , X )"},
        CallCase{"ECRIRESEQ(F, V)", "ECRIRESEQ_ISEI ( F , V )"},
        CallCase{"RAJOUTER(F, V)", "RAJOUTER_ISEI ( F , V )"},
        CallCase{"OUVRIR(F, 'nom', 'N')", "OUVRIR_ISEI ( F , 'nom' , 'N' )"},
        CallCase{"LIREDIR(F, I + 1, V)", "LIREDIR_ISEI ( F , I + 1 , V )"},
        CallCase{"ECRIREDIR(F, 3, V)", "ECRIREDIR_ISEI ( F , 3 , V )"},
        // The field number goes into the name.
        CallCase{"AFF_STRUCT(S, 2, X)", "AFF_STRUCT2_TIS(S  , X )"},
        CallCase{"AFF_STRUCT(Big, 12, X)",
                 "AFF_STRUCT12_TIIIIIIIIIIII(Big  , X )"},
        CallCase{"AFF_STRUCT(V, 2, 'a, b')", "AFF_STRUCT2_TIS(V  , 'a, b' )"},
        CallCase{"AFF_ENTETE(F, 1, X)", "AFF_ENTETE1_ISEI ( F  , X )"},
        // Element indices become arguments.
        CallCase{"AFF_ELEMENT(T[I], 5)", "AFF_ELEMENT_V10I(T , I   , 5 )"},
        CallCase{"AFF_ELEMENT(T[I], ']')", "AFF_ELEMENT_V10I(T , I   , ']' )"},
        CallCase{"AFF_ELEMENT(STRUCT(R, 2)[I], 5)",
                 "AFF_ELEMENT_V3I(STRUCT2_TIV3I(R  ) , I   , 5 )"},
        CallCase{"AFF_ELEMENT(VALEUR(Lv)[J], 5)", "AFF_ELEMENT_V4I(VALEUR_LV4I(Lv ) , J   , 5 )"}),
    [](const ::testing::TestParamInfo<CallCase>& info) {
        // GoogleTest needs unique test names made of letters, digits and underscores. The index in
        // front keeps statements apart that differ only in punctuation: AFF_VAL(P, 5) becomes
        // 1_AFFVALP5.
        std::string name = std::to_string(info.index) + "_";
        for (const char c : std::string(info.param.statement))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST(Creation, InitTabWritesTheValuesAndRecordsTheRequest) {
    // A Pascal call cannot take the list of values directly, so each value is first stored in the
    // temporary T_T3, and the routine receives that array with the number of values.
    MainProgram program("INIT_TAB(T3, [1, 2, 3])");
    EXPECT_EQ(program.body(), (Lines{"     T_T3 [ 1 ] := 1 ; ", "     T_T3 [ 2 ] := 2 ; ",
                                     "     T_T3 [ 3 ] := 3 ; ",
                                     "     INIT_TAB_V3I ( T3 , T_T3 , 3 ) "}));
    // A request is the complete call between brackets, with its count, so both the routine's key
    // and the size can be read from it later.
    EXPECT_EQ(program.translator().unit().initRequests, "[INIT_TAB_V3I ( T3 , T_T3 , 3 ) ]");
    EXPECT_EQ(program.entry("T_T3"), "/V(3)+I");
}

TEST(Creation, ListsGetAnArrayOfTheirValues) {
    MainProgram program("CREER_LISTE(L, [4, 5]); CREER_LISTE(L, [6, 7, 8])");
    EXPECT_EQ(program.body(),
              (Lines{"     T_L [ 1 ] := 4 ; ", "     T_L [ 2 ] := 5 ; ",
                     "     CREER_LISTE_LI ( L , T_L , 2 )  ;", "     T_L [ 1 ] := 6 ; ",
                     "     T_L [ 2 ] := 7 ; ", "     T_L [ 3 ] := 8 ; ",
                     "     CREER_LISTE_LI ( L , T_L , 3 ) "}));
    // One temporary per variable, sized by the first statement.
    EXPECT_EQ(program.count("T_L"), 1);
    EXPECT_EQ(program.entry("T_L"), "/V(2)+I");
    // Both calls are recorded although they name the same routine, because their counts, 2 and 3,
    // differ.
    EXPECT_EQ(program.translator().unit().initRequests,
              "[CREER_LISTE_LI ( L , T_L , 2 ) ][CREER_LISTE_LI ( L , T_L , 3 ) ]");
}

TEST(Creation, InitStructDropsItsCountButRecordsIt) {
    MainProgram program("INIT_STRUCT(S, [5, 'abc'])");
    // The values go into the record S_S first, then S is allocated, and only then does the routine
    // use both. Its call has two arguments, while the request also keeps the 2 as the number of
    // fields.
    EXPECT_EQ(program.body(), (Lines{"     S_S.Champ1 := 5 ;", "     S_S.Champ2 := 'abc' ;",
                                     "     NEW(S);", "     INIT_STRUCT_TIS ( S , S_S ) "}));
    EXPECT_EQ(program.translator().unit().initRequests, "[INIT_STRUCT_TIS ( S , S_S , 2 ) ]");
    EXPECT_EQ(program.entry("S_S"), "/(I,S)");
}

TEST(Creation, InitStructFillsArrayFieldsThroughATemporary) {
    // The temporary for an array field is named after the field number, the array's key and the
    // variable: field 2 of type V3I in R gives T2V3I_R. The second statement is there to show that
    // neither this temporary nor S_R is added again.
    MainProgram program("INIT_STRUCT(R, [1, [7, 8, 9]]); INIT_STRUCT(R, [2, [1, 2, 3]])");
    const Lines body = program.body();
    // The next check builds a range of eight lines, which would run past the end of a shorter
    // body, so the test has to stop here in that case.
    ASSERT_GE(body.size(), 8u);
    EXPECT_EQ(Lines(body.begin(), body.begin() + 8),
              (Lines{"     S_R.Champ1 := 1 ;", "     T2V3I_R [ 1 ] := 7 ; ", "     T2V3I_R [ 2 ] := 8 ; ",
                     "     T2V3I_R [ 3 ] := 9 ; ", "     S_R.Champ2^ := T2V3I_R ;", "     NEW(R);",
                     "     NEW(R^.Champ2);", "     INIT_STRUCT_TIV3I ( R , S_R )  ;"}));
    EXPECT_EQ(program.entry("T2V3I_R"), "/V(3)+I");
    EXPECT_EQ(program.count("T2V3I_R"), 1);
    EXPECT_EQ(program.count("S_R"), 1);
}

TEST(Creation, StructureElementsAreNestedLists) {
    // One record, S_Ls, serves all elements. It is filled, copied by value into T_Ls [ 1 ]^, then
    // filled again for the second element. Storing a pointer to it instead would leave both
    // elements with the values of the last one.
    MainProgram program("CREER_LISTE(Ls, [[1, 'un, 1'], [2, 'deux']])");
    EXPECT_EQ(program.body(),
              (Lines{"     S_Ls.Champ1 := 1 ;", "     S_Ls.Champ2 := 'un, 1' ;", "     T_Ls [ 1 ]^ := S_Ls ; ",
                     "     S_Ls.Champ1 := 2 ;", "     S_Ls.Champ2 := 'deux' ;", "     T_Ls [ 2 ]^ := S_Ls ; ",
                     "     CREER_LISTE_LTIS ( Ls , T_Ls , 2 ) "}));
    EXPECT_EQ(program.entry("T_Ls"), "/V(2)+(I,S)");
    EXPECT_EQ(program.entry("S_Ls"), "/(I,S)");
    // T_Ls is a temporary array of structures, whose elements are allocated in a loop at the
    // start, so the loop variable must be declared.
    EXPECT_TRUE(program.translator().unit().controlVarNeeded);
}

TEST(Creation, StringValuesKeepTheirBlanksAndCommas) {
    // The comma in 'c,d' does not separate values: the count stays 2, not 3.
    MainProgram program("INIT_TAB(Tc, ['a b', 'c,d'])");
    EXPECT_EQ(program.body(), (Lines{"     T_Tc [ 1 ] := 'a b' ; ", "     T_Tc [ 2 ] := 'c,d' ; ",
                                     "     INIT_TAB_V2S ( Tc , T_Tc , 2 ) "}));
}

TEST(Creation, ExpressionValuesKeepBlanksBetweenWords) {
    // Blanks are dropped next to punctuation but kept around words, because XDIV2 or NOTX would be
    // read as a single identifier. The comma inside MAX(X, 1) belongs to the inner call, so there
    // are three values and not four.
    MainProgram program("INIT_TAB(T3, [X / 2, NON X, MAX(X, 1) + 1])");
    EXPECT_EQ(program.body(),
              (Lines{"     T_T3 [ 1 ] := X DIV 2 ; ", "     T_T3 [ 2 ] := NOT X ; ",
                     "     T_T3 [ 3 ] := MAX(X,1)+1 ; ", "     INIT_TAB_V3I ( T3 , T_T3 , 3 ) "}));
}

TEST(Creation, KeepsACommentInFront) {
    // The comment is written ahead of the assignments that the statement adds, not between them
    // and the call. The count is the number of values given, 1, while the key V3I still comes from
    // the declaration of T3.
    MainProgram program("X := 1; { valeurs } INIT_TAB(T3, [1])");
    EXPECT_EQ(program.body(), (Lines{"     X := 1 ;", "    { valeurs }", "     T_T3 [ 1 ] := 1 ; ",
                                     "     INIT_TAB_V3I ( T3 , T_T3 , 1 ) "}));
}

TEST(Operations, SyntaxAndFieldNumberErrors) {
    // Statements with the same mistake share a number: a missing "[" gives 17 both for an element
    // and for a value list, a missing "]" gives 18. The -1 cases use an expression as the field
    // number; it must be a literal, since it becomes part of the routine's name.
    const struct {
        const char* statement;
        int number; // -1: a clear error of the translator's own
    } cases[] = {
        {"ALLOUER P", 1},           {"AFF_VAL(P 5)", 6},         {"AFF_VAL(P, 5", 3},
        {"AFF_ELEMENT(T I], 5)", 17}, {"AFF_ELEMENT(T[I, 5)", 18}, {"INIT_TAB(3, [1])", 7},
        {"INIT_TAB(T, 1)", 17},     {"INIT_TAB(T, [1)", 18},     {"LIRESEQ(F, 3)", 7},
        {"OUVRIR(F 'a', 'N')", 6},  {"AFF_STRUCT(S, X, 1)", -1}, {"AFF_ENTETE(F, 1 + 1, 1)", -1},
    };
    for (const auto& c : cases) {
        try {
            // The failure is expected while this object is constructed; the line after it is
            // reached only when the statement was accepted. ADD_FAILURE does not leave the test,
            // so the remaining cases still run.
            MainProgram program(c.statement);
            ADD_FAILURE() << c.statement << " was accepted";
        } catch (const translator::SyntaxFailure& e) {
            EXPECT_EQ(e.number, c.number) << c.statement;
        } catch (const translator::SemanticFailure& e) {
            EXPECT_EQ(c.number, -1) << c.statement << ": " << e.message;
        }
    }
}

// ---- Whole programs through Free Pascal -------------------------------------

std::string compileAndRun(const std::string& algorithm) {
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    // A failed translation leaves no program to compile. Returning an empty text makes the
    // caller's comparison fail too, without a second series of compiler errors.
    if (!ws.exists("Prog_Pascal.txt")) return {};
    const translator::test::FpcProgram program(ws);
    EXPECT_EQ(program.compile(), 0) << program.log() << "\n" << program.source();
    // With empty standard input, a program that unexpectedly reads cannot leave the test waiting.
    EXPECT_EQ(program.run("< /dev/null > out.txt"), 0);
    return program.output();
}

TEST(Operations, WholeProgramsCompileAndRun) {
    if (!translator::test::haveFpc()) GTEST_SKIP() << "fpc absent";
    const std::string machines =
        "SOIENT P, Q UNE PILE DE ENTIERS; Ps UNE PILE DE CHAINES;\n"
        "  L UNE LISTE DE ENTIERS; X UN ENTIER; C UNE CHAINE;\n"
        "  S UNE STRUCTURE (ENTIER, CHAINE);\n"
        "  T UN VECTEUR(3) DE ENTIERS;\n"
        "DEBUT\n"
        "  CREERPILE(P); CREERPILE(Ps);\n"
        "  EMPILER(P, 4); EMPILER(P, 9); EMPILER(Ps, 'a, b');\n"
        "  DEPILER(P, X); DEPILER(Ps, C);\n"
        "  ECRIRE(X, C);\n"
        "  CREER_LISTE(L, [4, 5, 6]);\n"
        "  ECRIRE(VALEUR(SUIVANT(L)));\n"
        "  INIT_STRUCT(S, [5, 'c,d e']);\n"
        "  AFF_STRUCT(S, 1, STRUCT(S, 1) + 1);\n"
        "  ECRIRE(S);\n"
        "  INIT_TAB(T, [7, 8, 9]);\n"
        "  AFF_ELEMENT(T[2], ELEMENT(T[3]) * 2);\n"
        "  ECRIRE(T)\n"
        "FIN\n";
    // The stack gives back the last value pushed, 9. The second list element is 5. Field 1 of S
    // becomes 5 + 1 = 6, and T[2] becomes 9 * 2 = 18. A structure or an array is written with one
    // component on each line.
    EXPECT_EQ(compileAndRun(machines), "9\na, b\n5\n6\nc,d e\n7\n18\n9\n");

    // The file is closed and opened again between writing and reading, so the values must come
    // back from the file itself. The loop tests FINFICH before each read and therefore also
    // handles an empty file.
    const std::string files =
        "SOIENT F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER V;\n"
        "  N UN ENTIER;\n"
        "DEBUT\n"
        "  OUVRIR(F, 'essai.dat', 'N');\n"
        "  AFF_STRUCT(V, 1, 1); AFF_STRUCT(V, 2, 'un'); ECRIRESEQ(F, V);\n"
        "  AFF_STRUCT(V, 1, 2); AFF_STRUCT(V, 2, 'deux'); ECRIRESEQ(F, V);\n"
        "  AFF_ENTETE(F, 1, 2);\n"
        "  FERMER(F);\n"
        "  OUVRIR(F, 'essai.dat', 'A');\n"
        "  N := 0;\n"
        "  TANTQUE NON FINFICH(F) : LIRESEQ(F, V); N := N + STRUCT(V, 1) FTQ;\n"
        "  ECRIRE(N, ENTETE(F, 1));\n"
        "  LIREDIR(F, 2, V);\n"
        "  ECRIRE(V);\n"
        "  FERMER(F)\n"
        "FIN\n";
    // N adds the first fields, 1 + 2 = 3, and the header holds the 2 stored before closing.
    // LIREDIR then fetches record 2, which shows that records are numbered from 1.
    EXPECT_EQ(compileAndRun(files), "3\n2\n2\ndeux\n");
}

} // namespace
