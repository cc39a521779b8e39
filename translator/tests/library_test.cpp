// The implementation library: sections, type keys, name lookups, Pascal
// names, text replacement and the standard routines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "errors.h"
#include "generator_harness.h"
#include "text.h"

using lwtest::GeneratorHarness;
using lwtest::JoinLines;

namespace {

using Lines = std::vector<std::string>;

struct KeyCase {
    const char* descriptor;
    const char* key;
};

TEST(TypeKey, DescriptorsGiveTheirKeys) {
    const KeyCase cases[] = {
        {"I", "I"},
        {"S", "S"},
        {"L+I", "LI"},
        {"P+L+S", "PLS"},
        {"L+L+I", "LLI"},
        {"V(10)+I", "V10I"},
        {"V(10,20)+C", "V10_20C"},
        {"V(2,3,4)+B", "V2_3_4B"},
        {"V(8)D+B", "W8B"},
        {"M(3)+(I,S)", "M3TIS"},
        {"M(12)+I", "M12I"},
        {"(I,V(5)+C)", "TIV5C"},
        {"(I,S)", "TIS"},
        {"(I,S)D", "UIS"},
        {"L+(I,S)D", "LUIS"},
        {"V(8)D+(I,S)", "W8TIS"},
        {"F+V(4)+S", "FV4S"},
        {"X(I)", "I"},
        {"X(S)", "S"},
        {"X((I,S))", "TIS"},
        {"X+", ""},
        {"/V(4)+I", "V4I"},
        {"/(I,S)", "TIS"},
        {"/I", "I"},
        {"", ""},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(lw::descriptor::TypeKey(c.descriptor), c.key) << "descriptor " << c.descriptor;
}

TEST(TypeKey, MalformedDescriptorsGiveSomeKeyWithoutFailing) {
    for (const char* d : {"X", "(", ")", "+", "++", "V(", "V)D", "M(", "/", "//X", "(D", "D"})
        EXPECT_NO_THROW(lw::descriptor::TypeKey(d)) << d;
}

struct LookupCase {
    const char* name;
    const char* variableKey;
    const char* contentKey;
    const char* elementKey;
};

TEST(NameKeys, VariableContentAndElementKeysFollowTheSymbolTable) {
    GeneratorHarness h(JoinLines({"*** Rien"}));
    h.Declare("F", "Y+(I,S)E(I)");
    h.Declare("B", "*F");
    h.Declare("G", "Y+V(10)+I");
    h.Declare("H", "Y+I");
    h.Declare("P", "P+L+S");
    h.Declare("E", "(I,S)");
    h.Declare("D", "(I,S)D");
    h.Declare("T", "V(10)+(I,S)");
    h.Declare("L", "L+I");
    h.Declare("N", "I");
    h.Declare("A", "M(3)+(I,S)");
    const LookupCase cases[] = {
        {"F", "ISEI", "TIS", "TISEI"},
        {"B", "ISEI", "TIS", "*F"},
        {"G", "V10I", "V10I", "V10I"},
        {"H", "I", "I", "I"},
        {"P", "PLS", "PLS", "LS"},
        {"E", "TIS", "TIS", "TIS"},
        {"D", "UIS", "UIS", "UIS"},
        {"T", "V10TIS", "V10TIS", "TIS"},
        {"L", "LI", "LI", "I"},
        {"N", "I", "I", "I"},
        {"A", "M3TIS", "M3TIS", "TIS"},
        {"Inconnu", "", "", ""},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(h.T().VariableKey(c.name), c.variableKey) << c.name;
        EXPECT_EQ(h.T().ContentKey(c.name), c.contentKey) << c.name;
        EXPECT_EQ(h.T().ElementKey(c.name), c.elementKey) << c.name;
    }
}

TEST(NameKeys, TheNewestEntryOfANameWins) {
    GeneratorHarness h(JoinLines({"*** Rien"}));
    h.Declare("T", "V(10)+I");
    h.Declare("N", "I");
    h.T().FirstLocal = 3;
    h.Declare("T", "L+S");
    EXPECT_EQ(h.T().VariableKey("T"), "LS");
    EXPECT_EQ(h.T().ElementKey("T"), "S");
    h.T().SymbolCount = 2; // the module's entries are dropped
    EXPECT_EQ(h.T().VariableKey("T"), "V10I");
}

TEST(NameKeys, BuffersThatReferToEachOtherDoNotHang) {
    GeneratorHarness h(JoinLines({"*** Rien"}));
    h.Declare("X", "*Y");
    h.Declare("Y", "*X");
    h.Declare("Z", "*Z");
    EXPECT_EQ(h.T().VariableKey("X"), "");
    EXPECT_EQ(h.T().ContentKey("Y"), "");
    EXPECT_EQ(h.T().VariableKey("Z"), "");
}

TEST(PascalNames, KeysAndScalarLettersGiveTheirPascalNames) {
    GeneratorHarness h(JoinLines({"*** Rien"}));
    lw::Translator& t = h.T();
    const std::pair<const char*, const char*> names[] = {
        {"I", "INTEGER"},      {"B", "BOOLEAN"},         {"C", "CHAR"},
        {"TIS", "Typestr_TIS"}, {"V10I", "Typevect_V10I"}, {"LI", "Pointeur_LI"},
        {"W8B", "Pointeur_W8B"}, {"UIS", "Pointeur_UIS"},   {"M3I", "Pointeur_M3I"},
    };
    for (const auto& [key, name] : names) EXPECT_EQ(t.ElementTypeName(key), name) << key;
    EXPECT_FALSE(t.NeedTypestring);
    EXPECT_EQ(t.ElementTypeName("S"), "Typestring");
    EXPECT_TRUE(t.NeedTypestring);

    t.NeedTypestring = false;
    EXPECT_EQ(t.ScalarPascalName('I'), "INTEGER");
    EXPECT_EQ(t.ScalarPascalName('B'), "BOOLEAN");
    EXPECT_EQ(t.ScalarPascalName('C'), "CHAR");
    EXPECT_FALSE(t.NeedTypestring);
    EXPECT_EQ(t.ScalarPascalName('S'), "Typestring");
    EXPECT_TRUE(t.NeedTypestring);
}

TEST(Replace, FirstAndAllOccurrences) {
    struct Case {
        const char* s;
        const char* old;
        const char* neu;
        const char* first;
        const char* all;
    };
    const Case cases[] = {
        {"10,20,30", ",", "_", "10_20,30", "10_20_30"},
        {"10", ",", "_", "10", "10"},
        {"%Types%-%Types%", "%Types%", "TIS", "TIS-%Types%", "TIS-TIS"},
        {"VAR $DECL;", "VAR $DECL", "", ";", ";"},
        {"aaa", "a", "ab", "abaa", "ababab"}, // the new text holds the old: no endless loop
        {"", "x", "y", "", ""},
        {"xx", "xx", "", "", ""},
        {"abab", "ab", "b", "bab", "bb"},
    };
    for (const Case& c : cases) {
        std::string first = c.s, all = c.s;
        lw::ReplaceFirst(first, c.old, c.neu);
        lw::ReplaceAll(all, c.old, c.neu);
        EXPECT_EQ(first, c.first) << c.s << " / " << c.old;
        EXPECT_EQ(all, c.all) << c.s << " / " << c.old;
    }
}

// ---- Sections ---------------------------------------------------------------

TEST(Library, FindSectionTakesTheFirstSatisfyingLine) {
    GeneratorHarness h(JoinLines({
        "** ALEANOMBRE",
        "  x := ALEACHAINE;",
        "** ALEACHAINE",
        "  y",
        "  *** A in a body",
        "*** LISTES",
        "  z",
        "*** A",
        "  arbre",
        "*** Fin",
    }));
    lw::Translator& t = h.T();
    t.FindSectionContaining("ALEACHAINE");
    EXPECT_EQ(t.ReadLibraryLine(), "** ALEACHAINE"); // the body line above the marker matched first

    t.FindMachineSection('L'); // the first five characters decide
    EXPECT_EQ(t.ReadLibraryLine(), "  z");

    t.FindMachineSection('A'); // a body line containing "*** A" is not a marker
    EXPECT_EQ(t.ReadLibraryLine(), "  arbre");
    EXPECT_EQ(t.ReadLibraryLine(), "*** Fin");

    t.FindSectionContaining("*** A"); // while a contains rule takes the body line
    EXPECT_EQ(t.ReadLibraryLine(), "*** LISTES");
}

TEST(Library, AMissingSectionIsReportedByName) {
    GeneratorHarness h(JoinLines({"*** Tableaux dynamiques", "  x"}));
    try {
        h.T().FindSectionContaining("*** Tableaux statiques");
        FAIL() << "no error";
    } catch (const lw::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** Tableaux statiques » introuvable");
    }
    try {
        h.T().FindMachineSection('R');
        FAIL() << "no error";
    } catch (const lw::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** R » introuvable");
    }
}

TEST(Library, AnEmptyLibraryHasNoSection) {
    GeneratorHarness h("");
    EXPECT_THROW(h.T().FindSectionContaining("ALEANOMBRE"), lw::IoFailure);
    EXPECT_THROW(h.T().ReadLibraryLine(), lw::IoFailure);
}

// A library cut short ends inside its last section, which has no "*" line:
// it is reported like a missing section, whatever reads it.
TEST(Library, ATruncatedSectionIsReportedByName) {
    GeneratorHarness h(JoinLines({"*** A", "  un", "*** B", "  deux"}));
    h.T().FindSectionContaining("*** A");
    EXPECT_EQ(h.T().ReadLibraryLine(), "  un");
    EXPECT_EQ(h.T().ReadLibraryLine(), "*** B");
    h.T().FindSectionContaining("*** B");
    EXPECT_EQ(h.T().ReadLibraryLine(), "  deux");
    try {
        h.T().ReadLibraryLine();
        FAIL() << "no error";
    } catch (const lw::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section « *** B » "
                          "tronquée (la bibliothèque finit avant la fin de la section)");
    }
}

TEST(Library, ADirectiveLineCannotReadPastTheBody) {
    GeneratorHarness h(JoinLines({"*** A", "  un", "*** B"}));
    h.T().FindSectionContaining("*** A");
    EXPECT_EQ(h.T().ReadFollowingLine(), "  un");
    try {
        h.T().ReadFollowingLine();
        FAIL() << "no error";
    } catch (const lw::IoFailure& e) {
        EXPECT_NE(e.text.find("« *** A »"), std::string::npos) << e.text;
    }
    h.T().FindSectionContaining("*** B");
    EXPECT_THROW(h.T().ReadFollowingLine(), lw::IoFailure); // end of the library
}

// ---- Standard routines ------------------------------------------------------

const std::string kRoutines = JoinLines({
    "*** ALEANOMBRE",
    "  FUNCTION ALEANOMBRE(N : INTEGER) : INTEGER;",
    "",
    "  BEGIN",
    "    ALEANOMBRE := RANDOM(N);",
    "  END;",
    "*** LONGCHAINE",
    "  FUNCTION LONGCHAINE(S : Typestring) : INTEGER;",
    "  BEGIN LONGCHAINE := LENGTH(S) END;",
    "*** MAX",
    "FUNCTION MAX(A, B : INTEGER) : INTEGER;",
    "BEGIN IF A > B THEN MAX := A ELSE MAX := B END;",
    "*** Fin",
});

TEST(StandardRoutines, EachRoutineIsCopiedOnceWithItsEmptyLines) {
    GeneratorHarness h(kRoutines);
    lw::Translator& t = h.T();
    t.UsedRoutines = "[ALEANOMBRE]";
    t.EmitStandardRoutines();
    EXPECT_EQ(t.UsedRoutines, "");
    // The next module calls the same routine and another one.
    t.UsedRoutines = "[MAX][ALEANOMBRE]";
    t.EmitStandardRoutines();
    EXPECT_EQ(t.UsedRoutines, "");
    EXPECT_EQ(t.EmittedRoutines, "[ALEANOMBRE][MAX]");
    EXPECT_FALSE(t.NeedTypestring);
    EXPECT_EQ(h.Standard(), (Lines{
                                "  FUNCTION ALEANOMBRE(N : INTEGER) : INTEGER;",
                                "",
                                "  BEGIN",
                                "    ALEANOMBRE := RANDOM(N);",
                                "  END;",
                                "FUNCTION MAX(A, B : INTEGER) : INTEGER;",
                                "BEGIN IF A > B THEN MAX := A ELSE MAX := B END;",
                            }));
}

TEST(StandardRoutines, ARoutineNamingTypestringDeclaresIt) {
    GeneratorHarness h(kRoutines);
    h.T().UsedRoutines = "[LONGCHAINE]";
    h.T().EmitStandardRoutines();
    EXPECT_TRUE(h.T().NeedTypestring);
    EXPECT_EQ(h.Standard(), (Lines{"  FUNCTION LONGCHAINE(S : Typestring) : INTEGER;",
                                   "  BEGIN LONGCHAINE := LENGTH(S) END;"}));
}

TEST(StandardRoutines, AnUnknownRoutineIsAClearError) {
    GeneratorHarness h(kRoutines);
    h.T().UsedRoutines = "[CARACT]";
    try {
        h.T().EmitStandardRoutines();
        FAIL() << "no error";
    } catch (const lw::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« CARACT » introuvable");
    }
}

TEST(StandardRoutines, MalformedListsEnd) {
    GeneratorHarness h(kRoutines);
    h.T().UsedRoutines = "[][MAX";
    h.T().EmitStandardRoutines();
    EXPECT_EQ(h.T().UsedRoutines, "");
    EXPECT_EQ(h.Standard().size(), 2u);
}

} // namespace
