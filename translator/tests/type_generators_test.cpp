// Pascal types of arrays, structures and chains of machines, checked line
// by line against small libraries whose every line shows one placeholder or
// directive.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "generator_harness.h"

using translator::test::GeneratorHarness;
using translator::test::joinLines;

namespace {

using Lines = std::vector<std::string>;

// Each "***" line heads a section. %Codevecteur% becomes the array's code, "%%" its element type,
// and the line with ARRAY is replaced whole by the Typetab_ declaration. For two dimensions
// AUTRES1 becomes ", I2" and AUTRES2 becomes " ,I2]"; the closing bracket comes with the
// replacement, which is why the template line has none. $DECL and $AFF become the copy through
// _Temp or nothing.
const std::string kArrays = joinLines({
    "*** Tableaux statiques",
    "  { Tableau %Codevecteur% }",
    "    Typeelem_%Codevecteur% = %%;",
    "    ARRAY a remplacer",
    "    Typevect_%Codevecteur% = ^Typetab_%Codevecteur%;",
    "",
    "  PROCEDURE AFF_ELEMENT_%Codevecteur%(T : %Pointeur%; Val : Typeelem_%Codevecteur%; I1AUTRES1 : INTEGER);",
    "  VAR $DECL",
    "  BEGIN",
    "    $AFF",
    "    T^[I1AUTRES2 := Val;",
    "  END;",
    "*** Tableaux dynamiques",
    "    %Pointeur% = ^Typetab_%Codevecteur%;",
    "    Typeelem_%Codevecteur% = %%;",
    "    ARRAY",
});

// A leading number is a directive and is removed from the output, while the blanks after it stay.
// Lines marked 1, 3 and 61 are repeated for each field, those marked 2 and 6 are written once, and
// 4 and 5 open a group written once per field. The "saute" lines are consumed without being
// copied: one after 3, and three around the body line of a group. In the body of group 5 only %I%
// is filled in, so %Types% comes out unchanged.
const std::string kStructures = joinLines({
    "*** Structures statiques",
    "  TYPE",
    "2    %Typestruct% = RECORD",
    "1      Champ%I% : %Type_champI%;",
    "    END;",
    "2    Typestr_%Types% = ^%Typestruct%;",
    "3    Type%I%_%Types% = F%I%;",
    "  saute 3",
    "4  FUNCTION STRUCT%I%_%Types%(S : %Typestruct%) : Type%I%_%Types%;",
    "  saute 4a",
    "      STRUCT%I%_%Types% := S^.Champ%I%;",
    "  saute 4b",
    "  saute 4c",
    "5  PROCEDURE AFF_STRUCT%I%_%Types%(S : %Pointeur%);",
    "  saute 5a",
    "      S^.Champ%I% := %Types%;",
    "  saute 5b",
    "  saute 5c",
    "6  { %Types% %Pointeur% }",
    "61 %Types%-%I%",
    "",
    "*** Structures dynamiques",
    "2    %Pointeur% = ^%Typestruct%;",
    "1      D%I% : %Type_champI%;",
});

// A section is found by the letter of the component. Names between percent signs get the
// component's code as suffix, so %Empiler% becomes Empiler_PLS. The "%%" lines here have no
// semicolon because the generator adds it, unlike in the array sections. A percent sign without a
// partner cuts the rest of its line: "{ 100% jusqu'au bout" comes out as "{ 100".
const std::string kMachines = joinLines({
    "*** L",
    "    %Pointeur% = ^%Maillon%;",
    "    %Typeelem% = %%",
    "    %Maillon% = RECORD Val : %Typeelem%; Suiv : %Pointeur% END;",
    "",
    "  PROCEDURE %Aff_val%(P : %Pointeur%; Val : %Typeelem%);",
    "  VAR $DECL",
    "  BEGIN",
    "    $AFF",
    "    P^.Val := Val;",
    "  END;",
    "  { 100% jusqu'au bout",
    "*** P",
    "    %Pointeur% = ^%Maillon%;",
    "    %Typeelem% = %%",
    "  PROCEDURE %Empiler%(VAR P : %Pointeur%; Val : %Typeelem%);",
    "  VAR Q : %Pointeur%; $DECL",
    "  BEGIN",
    "    $AFF",
    "  END;",
    "*** M",
    "  CONST %Ordre% = (Ordre_arm); { ordre (x) }",
    "    %Typeelem% = %%",
    "  VAR $DECL",
    "    $AFF",
    "*** R",
    "    %Typeelem% = %%",
    "  VAR $DECL",
    "    $AFF",
    "*** F",
    "    %Typeelem% = %%",
    "  VAR X : INTEGER; $DECL",
    "    $AFF",
});

// The closing line starts with a star, so the last machine section ends at a star line like those
// before it.
const std::string kAll = kArrays + kStructures + kMachines + "**** Fin\n";

// The lines from the first one equal to first to the end.
Lines from(const Lines& lines, const std::string& first) {
    // When first does not occur the result is empty, not an error, so callers check the size
    // before indexing or compare the whole list.
    auto at = std::find(lines.begin(), lines.end(), first);
    return Lines(at, lines.end());
}

// ---- Arrays -----------------------------------------------------------------

TEST(ArrayTypes, TwoDimensionalStaticArray) {
    GeneratorHarness h(kAll);
    h.declare("T", "V(10,20)+C");
    // The dimensions stand before the "+" and the element after it. The code joins them as
    // V10_20C, and that code is the suffix of each generated name.
    h.translator().emitMachineType("T", "V(10,20)+C");
    // For a scalar element $DECL and $AFF become empty, but their lines stay with the indentation
    // they had.
    EXPECT_EQ(h.machines(),
              (Lines{
                  "  { Tableau V10_20C }",
                  "    Typeelem_V10_20C = CHAR;",
                  "    Typetab_V10_20C = ARRAY[1..10,1..20] OF Typeelem_V10_20C;",
                  "    Typevect_V10_20C = ^Typetab_V10_20C;",
                  "",
                  "  PROCEDURE AFF_ELEMENT_V10_20C(T : Pointeur_V10_20C; Val : Typeelem_V10_20C; I1, I2 : INTEGER);",
                  "  ",
                  "  BEGIN",
                  "    ",
                  "    T^[I1 ,I2] := Val;",
                  "  END;",
              }));
    // A static array variable takes the Typevect_ name, whereas a dynamic one takes Pointeur_.
    EXPECT_EQ(h.vars(), (Lines{"T : Typevect_V10_20C;"}));
    EXPECT_EQ(h.translator().program().emittedTypes, "[V10_20C]");
    EXPECT_FALSE(h.translator().unit().controlVarNeeded);
}

TEST(ArrayTypes, OneDimensionalArrayHasNoExtraIndices) {
    GeneratorHarness h(kAll);
    // With a single dimension AUTRES1 becomes nothing and AUTRES2 only the closing bracket, which
    // gives "T^[I1]".
    h.translator().emitMachineType("T", "V(10)+I");
    EXPECT_EQ(h.machines(),
              (Lines{
                  "  { Tableau V10I }",
                  "    Typeelem_V10I = INTEGER;",
                  "    Typetab_V10I = ARRAY[1..10] OF Typeelem_V10I;",
                  "    Typevect_V10I = ^Typetab_V10I;",
                  "",
                  "  PROCEDURE AFF_ELEMENT_V10I(T : Pointeur_V10I; Val : Typeelem_V10I; I1 : INTEGER);",
                  "  ",
                  "  BEGIN",
                  "    ",
                  "    T^[I1] := Val;",
                  "  END;",
              }));
    EXPECT_EQ(h.vars(), (Lines{"T : Typevect_V10I;"}));
}

TEST(ArrayTypes, ThreeDimensionsFillEveryIndexList) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("C", "V(2,3,4)+B");
    const Lines lines = h.machines();
    // The 11 lines of the section after its heading, one output line for each. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 11u);
    // The bounds are joined with commas, but the code uses underscores, since it becomes part of
    // Pascal identifiers: (2,3,4) gives V2_3_4B.
    EXPECT_EQ(lines[2], "    Typetab_V2_3_4B = ARRAY[1..2,1..3,1..4] OF Typeelem_V2_3_4B;");
    EXPECT_EQ(lines[5], "  PROCEDURE AFF_ELEMENT_V2_3_4B(T : Pointeur_V2_3_4B; Val : "
                        "Typeelem_V2_3_4B; I1, I2, I3 : INTEGER);");
    EXPECT_EQ(lines[9], "    T^[I1 ,I2 ,I3] := Val;");
}

TEST(ArrayTypes, DynamicArrayUsesTheDynamicSection) {
    GeneratorHarness h(kAll);
    // The "D" after the parenthesis selects the dynamic section and also changes the first letter
    // of the code from V to W. A static and a dynamic array of the same shape therefore never
    // share type names.
    h.translator().emitMachineType("T", "V(8)D+B");
    EXPECT_EQ(h.machines(), (Lines{
                                "    Pointeur_W8B = ^Typetab_W8B;",
                                "    Typeelem_W8B = BOOLEAN;",
                                "    Typetab_W8B = ARRAY[1..8] OF Typeelem_W8B;",
                            }));
    EXPECT_EQ(h.vars(), (Lines{"T : Pointeur_W8B;"}));
}

TEST(ArrayTypes, ArrayOfStringsHasNoTempCopy) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("T", "V(5)+S");
    const Lines lines = h.machines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "    Typeelem_V5S = Typestring;");
    EXPECT_EQ(lines[6], "  ");
    EXPECT_EQ(lines[8], "    ");
    // Using a string element sets this flag as well as naming Typestring in the generated lines.
    EXPECT_TRUE(h.translator().program().needTypestring);
}

TEST(ArrayTypes, ArrayOfStructuresInAChainCopiesThroughTemp) {
    GeneratorHarness h(kAll);
    // The chain is worked from its right end: TIS first, then V3TIS, then LV3TIS. Each type names
    // the one to its right as its element, and that one must already be declared in the Pascal
    // text.
    h.translator().emitMachineType("X", "L+V(3)+(I,S)");
    const Lines lines = h.machines();
    EXPECT_TRUE(h.translator().unit().controlVarNeeded);
    EXPECT_EQ(h.translator().program().emittedTypes, "[TIS][V3TIS][LV3TIS]");
    const Lines array = from(lines, "  { Tableau V3TIS }");
    ASSERT_GE(array.size(), 13u);
    // The element is a pointer to a structure, so storing Val as it is would make the array share
    // the caller's record. The generated lines allocate a new record, copy the content into it and
    // store that pointer.
    EXPECT_EQ(Lines(array.begin(), array.begin() + 13),
              (Lines{
                  "  { Tableau V3TIS }",
                  "    Typeelem_V3TIS = Typestr_TIS;",
                  "    Typetab_V3TIS = ARRAY[1..3] OF Typeelem_V3TIS;",
                  "    Typevect_V3TIS = ^Typetab_V3TIS;",
                  "",
                  "  PROCEDURE AFF_ELEMENT_V3TIS(T : Pointeur_V3TIS; Val : Typeelem_V3TIS; I1 : INTEGER);",
                  "  VAR _Temp : Typeelem_V3TIS;",
                  "  BEGIN",
                  "    NEW(_Temp) ;",
                  "      _Temp^ := Val^ ;",
                  "      Val := _Temp ;",
                  "    T^[I1] := Val;",
                  "  END;",
              }));
    // The list holds static arrays: its element is the array's Typevect_ and
    // its values are copied too.
    const Lines list = from(lines, "    Pointeur_LV3TIS = ^Maillon_LV3TIS;");
    ASSERT_GE(list.size(), 7u);
    EXPECT_EQ(list[1], "    Typeelem_LV3TIS = Typevect_V3TIS;");
    EXPECT_EQ(list[5], "  VAR _Temp : Typeelem_LV3TIS;");
    // Only the outermost type gets a variable line; the array and the structure inside the chain
    // are declared as types alone.
    EXPECT_EQ(h.vars(), (Lines{"X : Pointeur_LV3TIS;"}));
}

TEST(ArrayTypes, ArrayOfScalarsInAChainNeedsNoControlVariable) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("X", "L+V(3)+I");
    EXPECT_FALSE(h.translator().unit().controlVarNeeded);
    EXPECT_EQ(h.translator().program().emittedTypes, "[V3I][LV3I]");
}

// ---- Structures -------------------------------------------------------------

TEST(StructureTypes, EveryDirectiveOfAStaticStructure) {
    GeneratorHarness h(kAll);
    // The field list is split at its outer level, so "V(5)+C" is one field, and the code is T
    // followed by the codes of the fields: TIV5C.
    h.translator().emitStructureType("E", "(I,V(5)+C)", false);
    // The structure is recorded before its array field, although the lines of the array come first
    // in the output. This list therefore does not give the order of the declarations.
    EXPECT_EQ(h.translator().program().emittedTypes, "[TIV5C][V5C]");
    // The END line after the Type2_ line, and the BEGIN, END and blank lines around each body,
    // come from the generator; the library has only "saute" lines at those places.
    EXPECT_EQ(h.machines(),
              (Lines{
                  // the array field first, element CHAR
                  "  { Tableau V5C }",
                  "    Typeelem_V5C = CHAR;",
                  "    Typetab_V5C = ARRAY[1..5] OF Typeelem_V5C;",
                  "    Typevect_V5C = ^Typetab_V5C;",
                  "",
                  "  PROCEDURE AFF_ELEMENT_V5C(T : Pointeur_V5C; Val : Typeelem_V5C; I1 : INTEGER);",
                  "  ",
                  "  BEGIN",
                  "    ",
                  "    T^[I1] := Val;",
                  "  END;",
                  // then the structure
                  "  TYPE",
                  "    Type_TIV5C = RECORD",
                  "      Champ1 : INTEGER;",
                  "      Champ2 : Typevect_V5C;",
                  "    END;",
                  "    Typestr_TIV5C = ^Type_TIV5C;",
                  "    Type1_TIV5C = F1;",
                  "    Type2_TIV5C = F2;",
                  "    END;",
                  "  FUNCTION STRUCT1_TIV5C(S : Typestr_TIV5C) : Type1_TIV5C;",
                  "    BEGIN",
                  "      STRUCT1_TIV5C := S^.Champ1;",
                  "    END;",
                  "",
                  "  FUNCTION STRUCT2_TIV5C(S : Typestr_TIV5C) : Type2_TIV5C;",
                  "    BEGIN",
                  "      STRUCT2_TIV5C := S^.Champ2;",
                  "    END;",
                  "",
                  "  PROCEDURE AFF_STRUCT1_TIV5C(S : Pointeur_TIV5C);",
                  "    BEGIN",
                  "      S^.Champ1 := %Types%;",
                  "    END;",
                  "",
                  "  PROCEDURE AFF_STRUCT2_TIV5C(S : Pointeur_TIV5C);",
                  "    BEGIN",
                  "      S^.Champ2 := %Types%;",
                  "    END;",
                  "",
                  "  { TIV5C Pointeur_TIV5C }",
                  " TIV5C-1",
                  " TIV5C-2",
                  "",
              }));
    EXPECT_EQ(h.vars(), (Lines{"E : Typestr_TIV5C;"}));
}

TEST(StructureTypes, DynamicStructure) {
    GeneratorHarness h(kAll);
    // The "D" after the closing parenthesis selects the dynamic section, and the code then begins
    // with U where a static structure has T. The output follows the order of the library lines, so
    // here the pointer line precedes the fields.
    h.translator().emitStructureType("D", "(I,S)D", false);
    EXPECT_EQ(h.machines(), (Lines{
                                "    Pointeur_UIS = ^Type_UIS;",
                                "      D1 : INTEGER;",
                                "      D2 : Typestring;",
                            }));
    EXPECT_EQ(h.vars(), (Lines{"D : Pointeur_UIS;"}));
    EXPECT_TRUE(h.translator().program().needTypestring);
}

TEST(StructureTypes, GeneratedOnceWithOneLinePerVariable) {
    GeneratorHarness h(kAll);
    h.translator().emitStructureType("A", "(I,S)", false);
    // The length of the list is enough to show that nothing is added, because a newly generated
    // type appends its bracketed code.
    const size_t once = h.translator().program().emittedTypes.size();
    h.translator().emitStructureType("B", "(I,S)", false);
    h.translator().emitStructureType("C", "(I,S)", true); // type only
    EXPECT_EQ(h.translator().program().emittedTypes.size(), once);
    const Lines lines = h.machines();
    // The unnumbered "  TYPE" line is copied once per generated structure, so counting it counts
    // the generations.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  TYPE"), 1);
    EXPECT_EQ(h.vars(), (Lines{"A : Typestr_TIS;", "B : Typestr_TIS;"}));
}

TEST(StructureTypes, FiftyFieldsFitAndTheFiftyFirstOverflows) {
    // The parenthesis is left open: the loop adds 49 fields to the first, and each use below
    // closes the list at 50 or adds a fifty-first.
    std::string fifty = "(I";
    for (int i = 2; i <= 50; ++i) fifty += ",I";
    {
        GeneratorHarness h(kAll);
        h.translator().emitStructureType("S", fifty + ")", false);
        const Lines lines = h.machines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "      Champ50 : INTEGER;"), lines.end());
    }
    GeneratorHarness h(kAll);
    try {
        h.translator().emitStructureType("S", fifty + ",B)", false);
        // FAIL leaves the test by a return and not by an exception, so the handler below cannot
        // swallow it.
        FAIL() << "no overflow";
    } catch (const translator::TableOverflow& e) {
        EXPECT_EQ(e.text, "Table des types saturée");
    }
}

TEST(StructureTypes, MalformedSectionsAreClearErrors) {
    const std::string head = "*** Structures statiques\n";
    // A complete group of 4 or 5 takes five lines: the heading line, one skipped line, the body
    // and two more skipped lines. The first body stops after three of them, the second meets a
    // star line after two.
    const std::string bodies[] = {
        "4  FUNCTION F%I%;\n  saute\n      corps\n",   // the group ends with the library
        "5  FUNCTION F%I%;\n  saute\n*** Fin\n",        // and at a "*" line
        "3    Type%I% = X;\n",                           // "3" without the line it skips
        "7    ligne inconnue\n",                         // not a directive of this section
        "X  lettre\n",
    };
    for (const std::string& body : bodies) {
        GeneratorHarness h(head + body);
        try {
            h.translator().emitStructureType("S", "(I,S)", false);
            // ADD_FAILURE records the miss and lets the loop go on to the remaining bodies, where
            // FAIL would end the test.
            ADD_FAILURE() << "no error for " << body;
        } catch (const translator::IoFailure& e) {
            // Only the quoted section title is checked, since the rest of the message depends on
            // which rule the body breaks.
            EXPECT_NE(e.text.find("« *** Structures statiques »"), std::string::npos) << e.text;
        }
    }
}

// ---- Machines ---------------------------------------------------------------

TEST(MachineTypes, StackOfListsOfStringsInnermostFirst) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("P", "P+L+S");
    // LS is written before PLS because Typeelem_PLS refers to Pointeur_LS. Strings are stored
    // directly, without the copy through _Temp, so $DECL and $AFF come out empty in both sections.
    EXPECT_EQ(h.machines(),
              (Lines{
                  "    Pointeur_LS = ^Maillon_LS;",
                  "    Typeelem_LS = Typestring;",
                  "    Maillon_LS = RECORD Val : Typeelem_LS; Suiv : Pointeur_LS END;",
                  "",
                  "  PROCEDURE Aff_val_LS(P : Pointeur_LS; Val : Typeelem_LS);",
                  "  ",
                  "  BEGIN",
                  "    ",
                  "    P^.Val := Val;",
                  "  END;",
                  "  { 100",
                  "    Pointeur_PLS = ^Maillon_PLS;",
                  "    Typeelem_PLS = Pointeur_LS;",
                  "  PROCEDURE Empiler_PLS(VAR P : Pointeur_PLS; Val : Typeelem_PLS);",
                  "  VAR Q : Pointeur_PLS; ",
                  "  BEGIN",
                  "    ",
                  "  END;",
              }));
    EXPECT_EQ(h.vars(), (Lines{"P : Pointeur_PLS;"}));
    EXPECT_EQ(h.translator().program().emittedTypes, "[LS][PLS]");
    EXPECT_TRUE(h.translator().program().needTypestring);
}

TEST(MachineTypes, AnEmittedInnerTypeIsNotGeneratedAgain) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("L", "L+I");
    // Same type as for L, so this call adds a variable line but no type lines.
    h.translator().emitMachineType("M", "L+I");
    h.translator().emitMachineType("Q", "P+L+I");
    const Lines lines = h.machines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    Pointeur_LI = ^Maillon_LI;"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    Pointeur_PLI = ^Maillon_PLI;"), 1);
    // 11 lines from section L and 7 from section P. Q adds only its outer type, as LI is already
    // recorded.
    EXPECT_EQ(lines.size(), 11u + 7u);
    EXPECT_EQ(lines[11], "    Pointeur_PLI = ^Maillon_PLI;");
    EXPECT_EQ(h.vars(), (Lines{"L : Pointeur_LI;", "M : Pointeur_LI;", "Q : Pointeur_PLI;"}));
    EXPECT_EQ(h.translator().program().emittedTypes, "[LI][PLI]");
}

TEST(MachineTypes, ListOfStructuresCopiesValuesThroughTemp) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("L", "L+(I,S)");
    EXPECT_EQ(h.translator().program().emittedTypes, "[TIS][LTIS]");
    const Lines lines = h.machines();
    // The structure has to be declared before the list, whose Typeelem_ line names Typestr_TIS.
    EXPECT_EQ(lines.front(), "  TYPE"); // the structure comes first
    EXPECT_EQ(from(lines, "    Pointeur_LTIS = ^Maillon_LTIS;"),
              (Lines{
                  "    Pointeur_LTIS = ^Maillon_LTIS;",
                  "    Typeelem_LTIS = Typestr_TIS;",
                  "    Maillon_LTIS = RECORD Val : Typeelem_LTIS; Suiv : Pointeur_LTIS END;",
                  "",
                  "  PROCEDURE Aff_val_LTIS(P : Pointeur_LTIS; Val : Typeelem_LTIS);",
                  "  VAR _Temp : Typeelem_LTIS;",
                  "  BEGIN",
                  "    NEW(_Temp) ;",
                  "      _Temp^ := Val^ ;",
                  "      Val := _Temp ;",
                  "    P^.Val := Val;",
                  "  END;",
                  "  { 100",
              }));
    // The structure at the end of the chain gets no variable line of its own.
    EXPECT_EQ(h.vars(), (Lines{"L : Pointeur_LTIS;"}));
    EXPECT_FALSE(h.translator().unit().controlVarNeeded);
}

TEST(MachineTypes, MaryTreeTakesItsOrder) {
    GeneratorHarness h(kAll);
    // The number between parentheses replaces "(Ordre_arm)" together with its parentheses, while
    // the later "(x)" on the same line is left alone. It also enters the code, so trees of
    // different orders have separate types: M3I here, M12TIS in the next test.
    h.translator().emitMachineType("A", "M(3)+I");
    EXPECT_EQ(h.machines(), (Lines{
                                "  CONST Ordre_M3I = 3; { ordre (x) }",
                                "    Typeelem_M3I = INTEGER;",
                                "  ",
                                "    ",
                            }));
    // The variable line is built from the code alone: section M of this small library does not
    // declare a Pointeur_ type, and the line names it all the same.
    EXPECT_EQ(h.vars(), (Lines{"A : Pointeur_M3I;"}));
}

TEST(MachineTypes, MaryTreeOfStructuresCopiesValues) {
    GeneratorHarness h(kAll);
    h.translator().emitMachineType("A", "M(12)+(I,S)");
    EXPECT_EQ(from(h.machines(), "  CONST Ordre_M12TIS = 12; { ordre (x) }"),
              (Lines{
                  "  CONST Ordre_M12TIS = 12; { ordre (x) }",
                  "    Typeelem_M12TIS = Typestr_TIS;",
                  "  VAR _Temp : Typeelem_M12TIS;",
                  "    NEW(_Temp) ;",
                  "      _Temp^ := Val^ ;",
                  "      Val := _Temp ;",
              }));
}

TEST(MachineTypes, BidirectionalListsKeepTheirMarkersAndQueuesDropDecl) {
    GeneratorHarness h(kAll);
    // In section R both markers pass through unchanged, even though the element is a structure and
    // the other sections would fill in the copy.
    h.translator().emitMachineType("R", "R+(I,S)");
    // The element is a scalar, so only the marker disappears from the VAR line and "X : INTEGER;"
    // before it stays. The lines are appended after those of the previous call.
    h.translator().emitMachineType("F", "F+C");
    EXPECT_EQ(from(h.machines(), "    Typeelem_RTIS = Typestr_TIS;"),
              (Lines{
                  "    Typeelem_RTIS = Typestr_TIS;",
                  "  VAR $DECL",
                  "    $AFF",
                  "    Typeelem_FC = CHAR;",
                  "  VAR X : INTEGER; ",
                  "    ",
              }));
}

TEST(MachineTypes, ExcludedNamesGetTypesButNoVariableLine) {
    GeneratorHarness h(kAll);
    // Names are listed in brackets and must be set before the generators run, as each call decides
    // about its variable line at once. The exclusion goes by variable name and not by type: N is
    // of the same type as L and still gets its line.
    h.translator().unit().excludedNames = "[T][E][L]";
    h.translator().emitMachineType("T", "V(10)+I");
    h.translator().emitStructureType("E", "(I,S)", false);
    h.translator().emitMachineType("L", "L+I");
    h.translator().emitMachineType("N", "L+I");
    EXPECT_EQ(h.translator().program().emittedTypes, "[V10I][TIS][LI]");
    EXPECT_FALSE(h.machines().empty());
    EXPECT_EQ(h.vars(), (Lines{"N : Pointeur_LI;"}));
}

TEST(MachineTypes, FiftyFirstComponentOverflows) {
    std::string chain;
    // Fifty "L+" and the final "I" make 51 components, since the element at the end counts too.
    for (int i = 1; i <= 50; ++i) chain += "L+";
    GeneratorHarness h(kAll);
    try {
        h.translator().emitMachineType("X", chain + "I");
        FAIL() << "no overflow";
    } catch (const translator::TableOverflow& e) {
        EXPECT_EQ(e.text, "Table des types saturée");
    }
    GeneratorHarness fits(kAll);
    // Dropping one "L+" leaves 49 lists and the element, exactly the 50 that fit.
    chain.erase(0, 2);
    fits.translator().emitMachineType("X", chain + "I");
    EXPECT_EQ(fits.vars().size(), 1u);
}

TEST(MachineTypes, AMissingSectionNamesIt) {
    // This library has no array sections and the next one no machine sections. The message quotes
    // the heading that was looked for: the full title for arrays, the bare letter for a machine.
    GeneratorHarness h(kMachines);
    try {
        h.translator().emitMachineType("T", "V(3)+I");
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** Tableaux statiques » introuvable");
    }
    GeneratorHarness h2(kArrays);
    try {
        h2.translator().emitMachineType("A", "A+I");
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** A » introuvable");
    }
}

TEST(MachineTypes, ArraySectionsAllowOnlyTemplateLines) {
    // A leading "1" is a directive in structure sections, but array sections accept no directive
    // at all. The valid template line before it does not prevent the error, and the message quotes
    // the offending line.
    GeneratorHarness h("*** Tableaux statiques\n    Typeelem_%Codevecteur% = %%;\n1 ligne\n");
    try {
        h.translator().emitMachineType("T", "V(3)+I");
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** Tableaux statiques » : ligne non permise « 1 ligne »");
    }
}

TEST(MachineTypes, MalformedDescriptorsDoNotCrash) {
    // Empty components, unclosed parentheses and missing dimensions. Each may either be translated
    // somehow or end in IoFailure; the test does not fix which.
    for (const char* d : {"+", "L+", "+I", "V(+I", "M(+I", "L+(I", "L+()", "(", "V()D+I"}) {
        // A new generator for each descriptor, so types recorded by a run that stopped halfway
        // cannot influence the next one.
        GeneratorHarness h(kAll);
        bool clean = true;
        try {
            h.translator().emitMachineType("X", d);
        } catch (const translator::IoFailure&) {
        } catch (...) {
            // Anything else thrown lands here, such as std::out_of_range from a string operation
            // past the end, and also TableOverflow, which none of these short descriptors may
            // raise.
            clean = false;
        }
        EXPECT_TRUE(clean) << d;
    }
}

} // namespace
