// Pascal types and routines of files, checked line by line against a small
// library whose file sections use every directive.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "generator_harness.h"
#include "test_support.h"

using translator::test::GeneratorHarness;
using translator::test::joinLines;

namespace {

using Lines = std::vector<std::string>;

// A section opens with a "*" heading, and names between percent signs are filled in while copying.
// For a field V(5)+C, %Codevecteur% becomes V5C and %% the Pascal type CHAR. The line holding just
// ARRAY stands for a whole declaration with its bounds: Typetab_V5C = ARRAY[1..5] OF Typeelem_V5C.
const std::string kArrays = joinLines({
    "*** Tableaux statiques",
    "    Typeelem_%Codevecteur% = %%;",
    "    ARRAY",
});

// This section serves variables of a structure type. When a file of the same structure was
// generated before, nothing of it is written, which a test below checks through the RECORD line.
const std::string kStructures = joinLines({
    "*** Structures statiques",
    "2  %Typestruct% = RECORD",
    "1    Champ%I% : %Type_champI%;",
    "  END;",
});

// Written once per program, ahead of the types of the first file, with its heading turned into a
// Pascal comment. Its mention of Typestring has an effect of its own: it sets needTypestring even
// when no file holds strings.
const std::string kOpenFiles = joinLines({
    "*** Traitement des fichiers ouverts",
    "  VAR Ouverts : Typestring;",
    "",
    "  PROCEDURE Fermer_tout;",
});

// The first column holds the directive and is not copied. "0", "1" and "3" repeat their line per
// block field, "2" and "4" per header field. "5" to "8" repeat five lines at a time, "5" and "6"
// per header field, "7" and "8" per block field; the "saute" lines in them give way to BEGIN, END;
// and an empty line. "9" gives the typedef lines, and a line with just E or L gives copying
// statements.
const std::string kWithHeader = joinLines({
    "*** Y fichiers avec en-tete",
    "$  { Fichier %Type_fichier% : %Type_fichier% }",
    "1  %Type_fichier%_Champ%I% = %Type_champI%;",
    // the eleven lines that only a block of structures uses
    "  Typestruct_%Type_fichier%_ = RECORD",
    "0    F%I% : %Type_fichier%; { %I% }",
    "  END;",
    "  Typestruct_%Type_fichier% = ^Typestruct_%Type_fichier%_;",
    "3    C%I% : %Type_fichier% %Type_fichier%",
    "  y6",
    "  y7",
    "  y8",
    "  y9",
    "  y10",
    "  y11",
    "2  %Type_fichier%_E%I% = %Type_enteteI%; { %Types% }",
    "4  H%I%_%Type_fichier% %Type_fichier%",
    "9  TYPE LIGNE_TYPEDEF",
    "5  FUNCTION ENTETE%I%_%Type_fichier% : INTEGER;",
    "  saute",
    "      ENTETE%I%_%Type_fichier% := %I%;",
    "  saute",
    "  saute",
    "6  PROCEDURE AFF_ENTETE%I%_%Type_fichier%;",
    "  saute",
    "      { aff %I% %Type_fichier% }",
    "  saute",
    "  saute",
    "7  PROCEDURE B%I%_%Types%_%Type_fichier%;",
    "  saute",
    "      { b %I% %Types% }",
    "  saute",
    "  saute",
    "8  PROCEDURE S%I%_%Types%_%Type_fichier%;",
    "  saute",
    "      { s %I% %Types% }",
    "  saute",
    "  saute",
    "7  PROCEDURE Encore%I%;",
    "  saute",
    "      { encore }",
    "  saute",
    "  saute",
    "  PROCEDURE Liredir_%Type_fichier%(Fl : Thandle; N : INTEGER; VAR Buf : %%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "    FILESEEK(Fl, (N-1)*Sizeof(Buffer), 0);",
    "    FILEREAD(Fl, Buffer, Sizeof(Buffer));",
    "E",
    "  END;",
    "",
    "  { fin Liredir }",
    "  PROCEDURE Ecrireseq_%Type_fichier%(Fl : Thandle; VAR Buf : %%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "L",
    "    FILEWRITE(Fl, Buffer, Sizeof(Buffer));",
    "  END;",
    "",
    "  { fin Ecrireseq }",
    "  N := FILESIZE(Fl) DIV Sizeof(Typestruct_%Type_fichier%_Buf);",
});

// The digits do not mean the same as in the section with a header: "5" writes the structure
// routines and records the structure, as "8" does there, "4" writes them without recording, as "7"
// does, and "2" is refused. The eleven lines after "1" must stay eleven: for a block that is not a
// structure they are skipped by count, so one more would let a stray line through and one less
// would swallow the "9".
const std::string kWithoutHeader = joinLines({
    "*** Q fichiers sans en-tete",
    "$  { Fichier %Type_fichier% : %Type_fichier% }",
    "1  %Type_fichier%_Champ%I% = %Type_champI%;",
    "  Typestruct_%Type_fichier%_ = RECORD",
    "0    F%I% : %Type_fichier%;",
    "  END;",
    "  q4",
    "  q5",
    "  q6",
    "  q7",
    "  q8",
    "  q9",
    "  q10",
    "  q11",
    "9  TYPE LIGNE_TYPEDEF",
    "5  PROCEDURE S%I%_%Types%;",
    "  saute",
    "      { s %I% %Types% }",
    "  saute",
    "  saute",
    "4  PROCEDURE Encore%I%;",
    "  saute",
    "      { encore }",
    "  saute",
    "  saute",
    "3    C%I% : %Type_fichier%",
    "  PROCEDURE Liredir_%Type_fichier%(Fl : Thandle; N : INTEGER; VAR Buf : Typestruct_%%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "    FILESEEK(Fl, (N-1)*Sizeof(Buffer), 0);",
    "    FILEREAD(Fl, Buffer, Sizeof(Buffer));",
    "E",
    "  END;",
    "",
    "  { fin Liredir }",
    "  PROCEDURE Lireseq_%Type_fichier%(Fl : Thandle; VAR Buf : Typestruct_%%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "    FILEREAD(Fl, Buffer, Sizeof(Buffer));",
    "E",
    "  END;",
    "",
    "  { fin Lireseq }",
    "  PROCEDURE Ecriredir_%Type_fichier%(Fl : Thandle; N : INTEGER; VAR Buf : Typestruct_%%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "L",
    "    FILESEEK(Fl, (N-1)*Sizeof(Buffer), 0);",
    "    FILEWRITE(Fl, Buffer, Sizeof(Buffer));",
    "  END;",
    "",
    "  { fin Ecriredir }",
    "  PROCEDURE Ecrireseq_%Type_fichier%(Fl : Thandle; VAR Buf : Typestruct_%%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "L",
    "    FILEWRITE(Fl, Buffer, Sizeof(Buffer));",
    "  END;",
    "",
    "  { fin Ecrireseq }",
    "  PROCEDURE Rajouter_%Type_fichier%(Fl : Thandle; VAR Buf : Typestruct_%%);",
    "  VAR Buffer : Typestruct_%Type_fichier%_Buf;",
    "  BEGIN",
    "L",
    "    FILESEEK(Fl, 0, 2);",
    "    FILEWRITE(Fl, Buffer, Sizeof(Buffer));",
    "  END;",
    "",
    "  { fin Rajouter }",
    "  FUNCTION Taille_%Type_fichier% : INTEGER; BEGIN Taille_%Type_fichier% := FILESIZE(Fl) DIV Sizeof(Typestruct_%Type_fichier%_Buf) END;",
});

// The pieces are joined end to end, so each has to finish with a line break for the next heading
// to begin a line. The closing "****" line ends the last section.
const std::string kLibrary =
    kArrays + kStructures + kOpenFiles + kWithHeader + kWithoutHeader + "**** Fin\n";

const Lines kOpenFilesOutput = {
    "  { Traitement des fichiers ouverts }",
    "  VAR Ouverts : Typestring;",
    "",
    "  PROCEDURE Fermer_tout;",
};

Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Whole lines are compared, blanks included, so a line with another indentation is not counted.
long count(const Lines& lines, const std::string& line) {
    return static_cast<long>(std::count(lines.begin(), lines.end(), line));
}

// The file key is built from block and header: (I,V(5)+C) gives IV5C, then comes E, then IS for
// (I,S), hence IV5CEIS in the names below. The structure has a key of its own, TIV5C, which fills
// %Types% in the structure routines; in the header lines %Types% is the header's key IS.
TEST(FileTypes, FileOfStructuresWithHeader) {
    GeneratorHarness h(kLibrary);
    h.declare("F", "Y+(I,V(5)+C)E(I,S)");
    h.translator().emitFileType("F", "(I,V(5)+C)", "(I,S)");
    EXPECT_TRUE(h.translator().program().needSysutils);
    EXPECT_TRUE(h.translator().program().openFilesEmitted);
    // The keys stand in the order of recording: the file, then the array that its second field
    // needs, and last the structure, recorded when directive "8" is reached.
    EXPECT_EQ(h.translator().program().emittedTypes, "[YIV5CEIS][V5C][TIV5C]");
    // Doubled placeholders in the library show how far each directive replaces: "$" fills in both,
    // "3" and "4" the first alone, so the second %Type_fichier% of their lines is expected as it
    // stands.
    EXPECT_EQ(h.machines(),
              concat({kOpenFilesOutput,
                      {
                          // the array field, element CHAR
                          "    Typeelem_V5C = CHAR;",
                          "    Typetab_V5C = ARRAY[1..5] OF Typeelem_V5C;",
                          // "$": every file key
                          "  { Fichier IV5CEIS : IV5CEIS }",
                          // "1": the field types, the array field twice
                          "    { Types des champs du bloc}",
                          "    IV5CEIS_Champ1 = INTEGER;",
                          "    IV5CEIS_Champ2 = Typevect_V5C;",
                          "    IV5CEIS_Champ2_Buf = Typetab_V5C;",
                          // the eleven lines of structure blocks, "0" and "3" among them
                          "  Typestruct_IV5CEIS_ = RECORD",
                          "    F1 : IV5CEIS; { 1 }",
                          "    F2 : IV5CEIS_Buf; { 2 }",
                          "  END;",
                          "  Typestruct_IV5CEIS = ^Typestruct_IV5CEIS_;",
                          "    C1 : IV5CEIS %Type_fichier%",
                          "    C2 : IV5CEIS %Type_fichier%",
                          "  y6",
                          "  y7",
                          "  y8",
                          "  y9",
                          "  y10",
                          "  y11",
                          // "2": header field types
                          "",
                          "    { Types des champs de l'en-tête}",
                          "    IV5CEIS_E1 = INTEGER; { IS }",
                          "    IV5CEIS_E2 = Typestring; { IS }",
                          // "4": per header field
                          "  H1_IV5CEIS %Type_fichier%",
                          "  H2_IV5CEIS %Type_fichier%",
                          // "9": the typedef lines
                          "  TYPE Typestr_TIV5C = Typestruct_IV5CEIS;",
                          "    Type_TIV5C = Typestruct_IV5CEIS_;    { Utilisation probable } ",
                          "",
                          // "5" and "6": header routines
                          "  FUNCTION ENTETE1_IV5CEIS : INTEGER;",
                          "    BEGIN",
                          "      ENTETE1_IV5CEIS := 1;",
                          "    END;",
                          "",
                          "  FUNCTION ENTETE2_IV5CEIS : INTEGER;",
                          "    BEGIN",
                          "      ENTETE2_IV5CEIS := 2;",
                          "    END;",
                          "",
                          "  PROCEDURE AFF_ENTETE1_IV5CEIS;",
                          "    BEGIN",
                          "      { aff 1 IV5CEIS }",
                          "    END;",
                          "",
                          "  PROCEDURE AFF_ENTETE2_IV5CEIS;",
                          "    BEGIN",
                          "      { aff 2 IV5CEIS }",
                          "    END;",
                          "",
                          // "7": structure routines with their comment
                          "  { Manipulation de la structure (Buffer) }",
                          "  PROCEDURE B1_TIV5C_IV5CEIS;",
                          "    BEGIN",
                          "      { b 1 TIV5C }",
                          "    END;",
                          "",
                          "  PROCEDURE B2_TIV5C_IV5CEIS;",
                          "    BEGIN",
                          "      { b 2 TIV5C }",
                          "    END;",
                          "",
                          // "8": records the structure, no comment
                          "  PROCEDURE S1_TIV5C_IV5CEIS;",
                          "    BEGIN",
                          "      { s 1 TIV5C }",
                          "    END;",
                          "",
                          "  PROCEDURE S2_TIV5C_IV5CEIS;",
                          "    BEGIN",
                          "      { s 2 TIV5C }",
                          "    END;",
                          "",
                          // the second "7" group writes nothing once the structure is recorded
                          "  PROCEDURE Liredir_IV5CEIS(Fl : Thandle; N : INTEGER; VAR Buf : IV5CEIS);",
                          "  VAR Buffer : Typestruct_IV5CEIS_Buf;",
                          "  BEGIN",
                          "    FILESEEK(Fl, (N-1)*Sizeof(Buffer), 0);",
                          "    FILEREAD(Fl, Buffer, Sizeof(Buffer));",
                          // "E"
                          "      Buffer.Champ1:= Buf^.Champ1;",
                          "      FOR I:=1 TO 5 DO ",
                          "        Buffer.Champ2[I]:= Buf^.Champ2^[I];",
                          "  END;",
                          "",
                          "  { fin Liredir }",
                          "  PROCEDURE Ecrireseq_IV5CEIS(Fl : Thandle; VAR Buf : IV5CEIS);",
                          "  VAR Buffer : Typestruct_IV5CEIS_Buf;",
                          "  BEGIN",
                          // "L"
                          "      Buf^.Champ1:= Buffer.Champ1;",
                          "      FOR I:=1 TO 5 DO ",
                          "        Buf^.Champ2^[I]:= Buffer.Champ2[I];",
                          "    FILEWRITE(Fl, Buffer, Sizeof(Buffer));",
                          "  END;",
                          "",
                          "  { fin Ecrireseq }",
                          "  N := FILESIZE(Fl) DIV Sizeof(Typestruct_IV5CEIS_Buf);",
                      }}));
    EXPECT_EQ(h.vars(), (Lines{"F :  Thandle;"}));
    EXPECT_TRUE(h.translator().program().needTypestring); // a string header field
}

// ---- Files of scalars and of arrays, in whole algorithms ----------------------

// Prog_Pascal.txt of the algorithm, translated with the library of the
// source tree, then compiled by Free Pascal and run in its folder: what it
// printed.
struct FileRun {
    Lines program;
    std::string output;
};

// Translation, compilation and execution must run in this order, as each works on what the one
// before left in the workspace. A failed expectation is noted and the function goes on. Without a
// compiler it returns the program lines and an empty output, so the checks of the text still run
// while the test fails.
FileRun translateCompileRun(const std::string& algorithm) {
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(algorithm);
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText;
    FileRun run{ws.lines("Prog_Pascal.txt"), ""};
    if (!translator::test::haveFpc()) {
        // FAIL() would return without a value, which a function with a result does not allow.
        ADD_FAILURE() << "fpc (Free Pascal) est introuvable";
        return run;
    }
    const translator::test::FpcProgram fpc(ws);
    EXPECT_EQ(fpc.compile(), 0) << fpc.log() << "\n" << fpc.source();
    // Input comes from /dev/null, so a program that waits for a key meets the end of the input and
    // does not hang the test.
    EXPECT_EQ(fpc.run("< /dev/null > out.txt 2>&1"), 0);
    run.output = fpc.output();
    return run;
}

// "" when the lines stand one after the other in the program.
std::string missing(const Lines& program, const Lines& expected) {
    // The answer is a text and not a bool, so that comparing it with "" prints the lines that were
    // looked for.
    if (std::search(program.begin(), program.end(), expected.begin(), expected.end()) != program.end())
        return "";
    std::string text = "absent :\n";
    for (const std::string& line : expected) text += line + "\n";
    return text;
}

// Running the program shows that the routines work together; the checks of the text show which
// bodies were used, since other bodies could print the same numbers.
TEST(FileTypes, FileOfIntegersGetsDirectBodiesInPlaceOfTheLibrarysOnes) {
    const FileRun run = translateCompileRun(
        "SOIT F UN FICHIER DE ENTIERS BUFFER B;\n"
        "DEBUT\n"
        "  OUVRIR(F, 'entiers.dat', 'N');\n"
        "  B := 10; ECRIRESEQ(F, B);\n"
        "  B := 20; ECRIRESEQ(F, B);\n"
        "  B := 30; RAJOUTER(F, B);\n"
        "  B := 25; ECRIREDIR(F, 2, B);\n"
        "  LIREDIR(F, 3, B); ECRIRE(B);\n"
        "  ECRIRE(ALLOC_BLOC(F));\n"
        "  FERMER(F);\n"
        "  OUVRIR(F, 'entiers.dat', 'A');\n"
        "  TANTQUE NON FINFICH(F) LIRESEQ(F, B); ECRIRE(B) FTQ;\n"
        "  FERMER(F)\n"
        "FIN\n");
    // Records count from one. After three writes the file holds 10, 20, 30, and ECRIREDIR at 2
    // makes it 10, 25, 30. LIREDIR at 3 prints 30, ALLOC_BLOC gives the number after the last
    // record, 3 + 1 = 4, and the loop prints the three records.
    EXPECT_EQ(run.output, "30\n4\n10\n25\n30\n");
    EXPECT_EQ(missing(run.program, {"  Uses Sysutils;"}), "");
    EXPECT_EQ(missing(run.program, {"    Typestruct_I = INTEGER ;"}), "");
    // Each routine gets its generated body: the record is the buffer itself.
    EXPECT_EQ(missing(run.program, {"  PROCEDURE Liredir_I (Fl : Thandle; N : INTEGER; VAR Buf : Typestruct_I);",
                                    "    BEGIN", "      FILESEEK(Fl, (N-1)*Sizeof(Buf), 0);",
                                    "      FILEREAD(Fl, Buf, Sizeof(Buf));", "    END;"}),
              "");
    EXPECT_EQ(missing(run.program, {"  PROCEDURE Lireseq_I (Fl : Thandle; VAR Buf : Typestruct_I);",
                                    "    BEGIN", "      FILEREAD(Fl, Buf, Sizeof(Buf));", "    END;"}),
              "");
    // Rajouter takes Buf by value, since it just writes it to the file; the reading routines need
    // VAR to hand the record back.
    EXPECT_EQ(missing(run.program, {"  PROCEDURE Rajouter_I (Fl : Thandle; Buf : Typestruct_I);",
                                    "    BEGIN", "      FILESEEK(Fl, 0, 2); {Fin de fichier}",
                                    "      FILEWRITE(Fl, Buf, Sizeof(Buf));", "    END;"}),
              "");
    // The size of a record is the size of the scalar, not of a buffer type.
    EXPECT_EQ(missing(run.program, {"    ALLOC_BLOC_I := Taille_fichier_w(Fl) DIV Sizeof(Typestruct_I) + 1;"}), "");
    EXPECT_EQ(count(run.program, "    F :  Thandle;"), 1);
}

TEST(FileTypes, FileOfArraysCopiesTheWholeBuffer) {
    const FileRun run = translateCompileRun(
        "SOIENT G UN FICHIER DE VECTEUR(3) DE ENTIERS BUFFER W; I UN ENTIER;\n"
        "DEBUT\n"
        "  OUVRIR(G, 'tableaux.dat', 'N');\n"
        "  POUR I := 1, 3 AFF_ELEMENT(W[I], I * 10) FPOUR;\n"
        "  ECRIRESEQ(G, W);\n"
        "  AFF_ELEMENT(W[2], 7);\n"
        "  RAJOUTER(G, W);\n"
        "  FERMER(G);\n"
        "  OUVRIR(G, 'tableaux.dat', 'A');\n"
        "  TANTQUE NON FINFICH(G) LIRESEQ(G, W); ECRIRE(ELEMENT(W[2])) FTQ;\n"
        "  LIREDIR(G, 1, W); ECRIRE(ELEMENT(W[3]));\n"
        "  FERMER(G)\n"
        "FIN\n");
    // W holds 10, 20, 30 when it is first written and 10, 7, 30 when it is appended. The loop
    // prints the second element of both records, 20 and 7; the last 30 is the third element of
    // record 1.
    EXPECT_EQ(run.output, "20\n7\n30\n");
    // The buffer variable is reached through ^, while the _Buf type is the array itself. Records
    // have to be of the second type: a record of the first would store an address in place of the
    // values.
    EXPECT_EQ(missing(run.program, {"    Typestruct_V3I = Typevect_V3I;", "    Typestruct_V3I_Buf = Typetab_V3I;"}),
              "");
    // The three writing routines copy the whole array into the record, the
    // two reading ones the record into the array.
    EXPECT_EQ(count(run.program, "      Buffer := Buf^;"), 3);
    EXPECT_EQ(count(run.program, "      Buf^ := Buffer;"), 2);
}

// A second file of a known type takes a shorter way: its types and routines are left out and its
// variable alone is declared. F and G share the key YI and H has YS, so three files give two sets
// of types.
TEST(FileTypes, TwoFilesOfOneTypeAndTheOpenFilesSectionOnce) {
    GeneratorHarness h(kLibrary);
    h.declare("F", "Y+I");
    h.declare("G", "Y+I");
    h.declare("H", "Y+S");
    h.translator().emitFileType("F", "I", "");
    h.translator().emitFileType("G", "I", "");
    h.translator().emitFileType("H", "S", "");
    const Lines lines = h.machines();
    EXPECT_EQ(count(lines, "  { Traitement des fichiers ouverts }"), 1);
    EXPECT_EQ(lines.front(), "  { Traitement des fichiers ouverts }");
    EXPECT_EQ(count(lines, "    Typestruct_I = INTEGER ;"), 1);
    EXPECT_EQ(count(lines, "    Typestruct_S = Typestring ;"), 1);
    // The line of a file that brings a new type has two blanks after the colon, that of a repeated
    // type has one; the comparison is exact.
    EXPECT_EQ(h.vars(), (Lines{"F :  Thandle;", "G : Thandle;", "H :  Thandle;"}));
    EXPECT_EQ(h.translator().program().emittedTypes, "[YI][YS]");
}

// F holds integers, so nothing but the open-files section can ask for the string type here.
TEST(FileTypes, TheOpenFilesSectionNamingTypestringDeclaresIt) {
    GeneratorHarness h(kLibrary);
    h.declare("F", "Y+I");
    h.translator().emitFileType("F", "I", "");
    EXPECT_TRUE(h.translator().program().needTypestring); // from "VAR Ouverts : Typestring;"
}

// emitStructureType records TIS first. The file still gets types of its own, as its key YIS is
// new, but directives "9" and "5" find the structure recorded and write nothing.
TEST(FileTypes, AStructureVariableBeforeAFileOfItsStructure) {
    GeneratorHarness h(kLibrary);
    h.declare("E", "(I,S)");
    h.declare("F", "Y+(I,S)");
    h.translator().emitStructureType("E", "(I,S)", false);
    h.translator().emitFileType("F", "(I,S)", "");
    const Lines lines = h.machines();
    // No typedef lines and no structure routines: the structure exists.
    EXPECT_EQ(count(lines, "  TYPE Typestr_TIS = Typestruct_IS;"), 0);
    EXPECT_EQ(count(lines, "  PROCEDURE S1_TIS;"), 0);
    EXPECT_EQ(count(lines, "  { Manipulation de la structure }"), 0);
    EXPECT_EQ(h.vars(), (Lines{"E : Typestr_TIS;", "F :  Thandle;"}));
}

// Here the file is the first to need the structure, so "9" defines Typestr_TIS from the file's own
// record type, and "5" writes the routines and records TIS. The later emitStructureType finds the
// key and adds just the variable E.
TEST(FileTypes, AFileOfStructuresBeforeAStructureVariable) {
    GeneratorHarness h(kLibrary);
    h.declare("F", "Y+(I,S)");
    h.declare("E", "(I,S)");
    h.translator().emitFileType("F", "(I,S)", "");
    h.translator().emitStructureType("E", "(I,S)", false);
    const Lines lines = h.machines();
    const Lines expected = {
        "  TYPE Typestr_TIS = Typestruct_IS;",
        "    Type_TIS = Typestruct_IS_;    { Utilisation probable } ",
        "",
        "  { Manipulation de la structure }",
        "  PROCEDURE S1_TIS;",
        "    BEGIN",
        "      { s 1 TIS }",
        "    END;",
        "",
        "  PROCEDURE S2_TIS;",
        "    BEGIN",
        "      { s 2 TIS }",
        "    END;",
        "",
        // "4" does not record and finds the structure recorded: nothing
        "    C1 : IS",
        "    C2 : IS",
    };
    // The block is looked up by its first line. The asserts come before the slice, because a
    // missing or shortened block would put the iterators past the end.
    auto at = std::find(lines.begin(), lines.end(), expected.front());
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, static_cast<long>(expected.size()));
    EXPECT_EQ(Lines(at, at + static_cast<long>(expected.size())), expected);
    // The structure variable's own generation writes nothing.
    EXPECT_EQ(count(lines, "  Type_TIS = RECORD"), 0);
    EXPECT_EQ(h.translator().program().emittedTypes, "[YIS][TIS]");
    EXPECT_EQ(h.vars(), (Lines{"F :  Thandle;", "E : Typestr_TIS;"}));
}

// F brings a new type and G repeats it, so both ways of writing a variable line are checked
// against excludedNames. Exclusion concerns the variable alone: the types and routines still have
// to be in the program.
TEST(FileTypes, AParameterFileGetsItsTypesButNoVariableLine) {
    GeneratorHarness h(kLibrary);
    h.declare("F", "Y+I");
    h.declare("G", "Y+I");
    h.translator().unit().excludedNames = "[F][G]";
    h.translator().emitFileType("F", "I", "");
    h.translator().emitFileType("G", "I", "");
    const Lines machines = h.machines();
    EXPECT_EQ(count(machines, "    Typestruct_I = INTEGER ;"), 1);
    EXPECT_EQ(count(machines, "  FUNCTION Taille_I : INTEGER; BEGIN Taille_I := FILESIZE(Fl) DIV Sizeof(Typestruct_I) END;"), 1);
    EXPECT_TRUE(h.vars().empty());
}

TEST(FileTypes, FiftyFirstBlockOrHeaderFieldOverflows) {
    std::string fiftyOne = "(I";
    // The text starts with one field, and fifty turns bring it to 51, one more than the table
    // takes.
    for (int i = 2; i <= 51; ++i) fiftyOne += ",I";
    fiftyOne += ")";
    for (const bool inHeader : {false, true}) {
        GeneratorHarness h(kLibrary);
        h.declare("F", inHeader ? "Y+I" + std::string("E") + fiftyOne : "Y+" + fiftyOne);
        try {
            if (inHeader)
                h.translator().emitFileType("F", "I", fiftyOne);
            else
                h.translator().emitFileType("F", fiftyOne, "");
            // FAIL would leave the test at once; this notes the failure and lets the other round
            // run.
            ADD_FAILURE() << "no overflow";
        } catch (const translator::TableOverflow& e) {
            EXPECT_EQ(e.text, "Table des types saturée");
        }
    }
}

// A library that is cut short or wrongly marked has to end in an IoFailure that names the section,
// not in an incomplete program or a read past the last line.
TEST(FileTypes, MalformedSectionsAreClearErrors) {
    struct Case {
        std::string section;
        std::string block;
    };
    const Case cases[] = {
        {"*** Q \n2  ligne d'en-tete\n", "I"},        // "2" belongs to files with a header
        {"*** Q \nZ  inconnue\n", "I"},               // no such directive
        {"*** Q \n1  type\n  a\n  b\n", "I"},         // eleven lines to skip, the library ends
        {"*** Q \n5  PROCEDURE X;\n  a\n*** R\n", "(I,S)"}, // a group cut by a "*" line
        {"*** Q \n  PROCEDURE Liredir;\n  a\n  b\n", "I"},  // a body shorter than 8 lines
    };
    for (const Case& c : cases) {
        // kOpenFiles comes first because the generation of a file begins with that section;
        // without it the error would not be about the section under test.
        GeneratorHarness h(kOpenFiles + c.section);
        h.declare("F", "Y+" + c.block);
        try {
            h.translator().emitFileType("F", c.block, "");
            ADD_FAILURE() << "no error for " << c.section;
        } catch (const translator::IoFailure& e) {
            // The rows share just the beginning of the message. The two blanks before the closing
            // quote belong there, as the section name itself ends with one.
            EXPECT_NE(e.text.find("Bibliothèque lw_pascal/implementations_pascal.txt : "
                                  "section « *** Q  »"),
                      std::string::npos)
                << e.text;
        }
    }
}

// Empty, unclosed and misplaced brackets may be translated or refused with an IoFailure; both
// count as clean. Any other exception, such as std::out_of_range from a position beyond the end of
// a string, makes the row fail.
TEST(FileTypes, MalformedBlocksAndHeadersDoNotCrash) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"(", ""}, {"()", "()"}, {"V", ""}, {"(V,)", "("}, {"(,)", "(,)"},
        {"V(", ""}, {"T)", ""}, {"(I,V(5)+C)", ")"},
    };
    for (const auto& [block, header] : cases) {
        GeneratorHarness h(kLibrary);
        h.declare("F", std::string("Y+") + block);
        bool clean = true;
        try {
            h.translator().emitFileType("F", block, header);
        } catch (const translator::IoFailure&) {
        } catch (...) {
            // Catching everything keeps one bad row from ending the loop, and the message below
            // names the row.
            clean = false;
        }
        EXPECT_TRUE(clean) << block << " / " << header;
    }
}

// The library has the open-files section, so the generation gets past it and stops at "*** Q ",
// the section for files without a header such as F.
TEST(FileTypes, AMissingFileSectionNamesIt) {
    GeneratorHarness h(kOpenFiles + "**** Fin\n");
    h.declare("F", "Y+I");
    try {
        h.translator().emitFileType("F", "I", "");
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** Q  » introuvable");
    }
}

} // namespace
