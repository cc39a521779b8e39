// The implementation library: sections, type keys, name lookups, Pascal
// names, text replacement and the standard routines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "errors.h"
#include "generator_harness.h"
#include "text.h"

using translator::test::GeneratorHarness;
using translator::test::joinLines;

namespace {

using Lines = std::vector<std::string>;

// One row of the table: a type descriptor and the key expected for it. An empty key is a
// legitimate result, as for "X+" and for the empty descriptor.
struct KeyCase {
    const char* descriptor;
    const char* key;
};

// A key is the descriptor squeezed into text that can follow a prefix in a Pascal identifier:
// parentheses, plus signs and commas go, and dimensions are joined by underscores. "V(10,20)+C"
// thus gives V, 10_20, then C: "V10_20C".
TEST(TypeKey, DescriptorsGiveTheirKeys) {
    // A trailing D changes the letter of its level: V becomes W ("V(8)D+B" gives "W8B") and the T
    // of a structure becomes U ("(I,S)D" gives "UIS"). Levels nest from left to right, so
    // "L+(I,S)D" is L followed by UIS. The X(...) wrapper and a leading slash leave no trace in
    // the key.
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
        EXPECT_EQ(translator::descriptor::typeKey(c.descriptor), c.key) << "descriptor " << c.descriptor;
}

// The keys of broken descriptors are left unspecified; the test requires just that unclosed
// parentheses, lone signs and missing operands raise no exception.
TEST(TypeKey, MalformedDescriptorsGiveSomeKeyWithoutFailing) {
    for (const char* d : {"X", "(", ")", "+", "++", "V(", "V)D", "M(", "/", "//X", "(D", "D"})
        EXPECT_NO_THROW(translator::descriptor::typeKey(d)) << d;
}

// The same name is looked up three ways, and the answers differ by descriptor: the key of the
// variable as declared, of what it contains, and of one element reached through it.
struct LookupCase {
    const char* name;
    const char* variableKey;
    const char* contentKey;
    const char* elementKey;
};

// Names are declared in the symbol table first and looked up afterwards, so each row depends on
// the matching declare call above it.
TEST(NameKeys, VariableContentAndElementKeysFollowTheSymbolTable) {
    // The library text plays no part in these lookups; a single marker line is enough to build the
    // harness.
    GeneratorHarness h(joinLines({"*** Rien"}));
    h.declare("F", "Y+(I,S)E(I)");
    // B holds a reference to F instead of a type of its own, so its variable and content keys are
    // found by following "*F" to the entry of F.
    h.declare("B", "*F");
    h.declare("G", "Y+V(10)+I");
    h.declare("H", "Y+I");
    h.declare("P", "P+L+S");
    h.declare("E", "(I,S)");
    h.declare("D", "(I,S)D");
    h.declare("T", "V(10)+(I,S)");
    h.declare("L", "L+I");
    h.declare("N", "I");
    h.declare("A", "M(3)+(I,S)");
    // The element key drops the outer level: P, declared "P+L+S", has the key PLS and the element
    // key LS. F shows the three keys apart: ISEI includes the E part without the structure's T,
    // TIS is the content alone, and TISEI has both. For B the element key stays the reference "*F"
    // itself. An undeclared name gives three empty keys, not an error.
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
        EXPECT_EQ(h.translator().variableKey(c.name), c.variableKey) << c.name;
        EXPECT_EQ(h.translator().contentKey(c.name), c.contentKey) << c.name;
        EXPECT_EQ(h.translator().elementKey(c.name), c.elementKey) << c.name;
    }
}

TEST(NameKeys, TheNewestEntryOfANameWins) {
    GeneratorHarness h(joinLines({"*** Rien"}));
    h.declare("T", "V(10)+I");
    h.declare("N", "I");
    // Entries declared up to here become the ones that dropLocals leaves in place; the T declared
    // next is a local that hides the global T.
    h.translator().symbols().keepAsGlobals();
    h.declare("T", "L+S");
    EXPECT_EQ(h.translator().variableKey("T"), "LS");
    EXPECT_EQ(h.translator().elementKey("T"), "S");
    h.translator().symbols().dropLocals(); // the module's entries are dropped
    // Getting V10I back shows that the second declaration hid the first entry without overwriting
    // it.
    EXPECT_EQ(h.translator().variableKey("T"), "V10I");
}

// X and Y point at each other and Z at itself, so following references would never reach a type.
// The lookup has to stop by itself and answer with an empty key; if that guard were lost, the test
// would hang or exhaust the stack before any expectation could fail.
TEST(NameKeys, BuffersThatReferToEachOtherDoNotHang) {
    GeneratorHarness h(joinLines({"*** Rien"}));
    h.declare("X", "*Y");
    h.declare("Y", "*X");
    h.declare("Z", "*Z");
    EXPECT_EQ(h.translator().variableKey("X"), "");
    EXPECT_EQ(h.translator().contentKey("Y"), "");
    EXPECT_EQ(h.translator().variableKey("Z"), "");
}

// The first letter of a key picks the form of the name: T gives Typestr_, V gives Typevect_, and
// the pointer-like L, W, U and M give Pointeur_, each followed by the whole key. Scalars map to
// Pascal types, and asking for S also sets needTypestring on the program.
TEST(PascalNames, KeysAndScalarLettersGiveTheirPascalNames) {
    GeneratorHarness h(joinLines({"*** Rien"}));
    translator::test::Probe& t = h.translator();
    const std::pair<const char*, const char*> names[] = {
        {"I", "INTEGER"},      {"B", "BOOLEAN"},         {"C", "CHAR"},
        {"TIS", "Typestr_TIS"}, {"V10I", "Typevect_V10I"}, {"LI", "Pointeur_LI"},
        {"W8B", "Pointeur_W8B"}, {"UIS", "Pointeur_UIS"},   {"M3I", "Pointeur_M3I"},
    };
    for (const auto& [key, name] : names) EXPECT_EQ(t.elementTypeName(key), name) << key;
    // This check must stay ahead of the S lookup, which sets the flag; it shows that the nine
    // names above leave it alone.
    EXPECT_FALSE(t.program().needTypestring);
    EXPECT_EQ(t.elementTypeName("S"), "Typestring");
    EXPECT_TRUE(t.program().needTypestring);

    // The flag is cleared by hand so that the second half sees what scalarPascalName does itself,
    // not what elementTypeName left behind.
    t.program().needTypestring = false;
    EXPECT_EQ(t.scalarPascalName('I'), "INTEGER");
    EXPECT_EQ(t.scalarPascalName('B'), "BOOLEAN");
    EXPECT_EQ(t.scalarPascalName('C'), "CHAR");
    EXPECT_FALSE(t.program().needTypestring);
    EXPECT_EQ(t.scalarPascalName('S'), "Typestring");
    EXPECT_TRUE(t.program().needTypestring);
}

TEST(Replace, FirstAndAllOccurrences) {
    // Each row feeds both functions the same input: "first" is the result of replaceFirst and
    // "all" that of replaceAll.
    struct Case {
        const char* s;
        const char* old;
        const char* neu;
        const char* first;
        const char* all;
    };
    // The rows cover an absent search text, an empty replacement, an empty subject and a
    // replacement longer or shorter than the original. In "abab" with "ab" to "b", one replacement
    // gives "bab" and both give "bb".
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
        // Both functions edit their argument in place, so each gets its own copy of the input.
        std::string first = c.s, all = c.s;
        translator::replaceFirst(first, c.old, c.neu);
        translator::replaceAll(all, c.old, c.neu);
        EXPECT_EQ(first, c.first) << c.s << " / " << c.old;
        EXPECT_EQ(all, c.all) << c.s << " / " << c.old;
    }
}

// ---- Sections ---------------------------------------------------------------

TEST(Library, FindSectionTakesTheFirstSatisfyingLine) {
    // The fixture sets two traps: ALEACHAINE occurs in a body line before its own marker, and an
    // indented body line contains "*** A" before the real "*** A" marker.
    GeneratorHarness h(joinLines({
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
    translator::test::Probe& t = h.translator();
    // The search tests every line, body or marker, and leaves the reader just after the line that
    // matched, so the next readLine returns the line below it.
    t.library().findSectionContaining("ALEACHAINE");
    EXPECT_EQ(t.library().readLine(), "** ALEACHAINE"); // the body line above the marker matched first

    t.library().findMachineSection('L'); // the first five characters decide
    EXPECT_EQ(t.library().readLine(), "  z");

    t.library().findMachineSection('A'); // a body line containing "*** A" is not a marker
    EXPECT_EQ(t.library().readLine(), "  arbre");
    // readLine hands out marker lines like any other; it is up to its caller to recognise the
    // leading star as the end of a section.
    EXPECT_EQ(t.library().readLine(), "*** Fin");

    // The reader now stands after the last line, so a match near the top shows that each search
    // starts again from the beginning.
    t.library().findSectionContaining("*** A"); // while a contains rule takes the body line
    EXPECT_EQ(t.library().readLine(), "*** LISTES");
}

TEST(Library, AMissingSectionIsReportedByName) {
    GeneratorHarness h(joinLines({"*** Tableaux dynamiques", "  x"}));
    // The exception is caught by hand because its exact text is compared; FAIL covers the case
    // where nothing is thrown.
    try {
        h.translator().library().findSectionContaining("*** Tableaux statiques");
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** Tableaux statiques » introuvable");
    }
    try {
        // A machine section is requested by its letter, and the message shows the prefix built
        // from it: 'R' is reported as "*** R".
        h.translator().library().findMachineSection('R');
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« *** R » introuvable");
    }
}

// With no lines at all, a search and a plain read both end in IoFailure; neither returns an empty
// line.
TEST(Library, AnEmptyLibraryHasNoSection) {
    GeneratorHarness h("");
    EXPECT_THROW(h.translator().library().findSectionContaining("ALEANOMBRE"), translator::IoFailure);
    EXPECT_THROW(h.translator().library().readLine(), translator::IoFailure);
}

// A library cut short ends inside its last section, which has no "*" line:
// it is reported like a missing section, whatever reads it.
TEST(Library, ATruncatedSectionIsReportedByName) {
    // Section A is closed by the marker of B, while B has nothing after its body, so the same
    // readLine call succeeds at the end of A and fails at the end of B.
    GeneratorHarness h(joinLines({"*** A", "  un", "*** B", "  deux"}));
    h.translator().library().findSectionContaining("*** A");
    EXPECT_EQ(h.translator().library().readLine(), "  un");
    EXPECT_EQ(h.translator().library().readLine(), "*** B");
    h.translator().library().findSectionContaining("*** B");
    EXPECT_EQ(h.translator().library().readLine(), "  deux");
    try {
        // readLine takes no argument, yet the message names "*** B": the library remembers which
        // section was last searched for.
        h.translator().library().readLine();
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section « *** B » "
                          "tronquée (la bibliothèque finit avant la fin de la section)");
    }
}

TEST(Library, ADirectiveLineCannotReadPastTheBody) {
    // Both ways of running out are set up here: A is followed by a marker, and B is followed by
    // the end of the library.
    GeneratorHarness h(joinLines({"*** A", "  un", "*** B"}));
    h.translator().library().findSectionContaining("*** A");
    EXPECT_EQ(h.translator().library().readFollowingLine(), "  un");
    try {
        // The next line is the marker "*** B". readLine would return it, but readFollowingLine
        // demands a line of the current body and throws.
        h.translator().library().readFollowingLine();
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_NE(e.text.find("« *** A »"), std::string::npos) << e.text;
    }
    h.translator().library().findSectionContaining("*** B");
    EXPECT_THROW(h.translator().library().readFollowingLine(), translator::IoFailure); // end of the library
}

// ---- Standard routines ------------------------------------------------------

const std::string kRoutines = joinLines({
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

// usedRoutines lists the routines called by the current unit as bracketed names and is emptied by
// each emission. emittedRoutines belongs to the program and grows, which is what prevents a second
// copy when a later module calls the same routine.
TEST(StandardRoutines, EachRoutineIsCopiedOnceWithItsEmptyLines) {
    GeneratorHarness h(kRoutines);
    translator::test::Probe& t = h.translator();
    t.unit().usedRoutines = "[ALEANOMBRE]";
    t.emitStandardRoutines();
    EXPECT_EQ(t.unit().usedRoutines, "");
    // The next module calls the same routine and another one.
    t.unit().usedRoutines = "[MAX][ALEANOMBRE]";
    // ALEANOMBRE is already in emittedRoutines, so this pass copies MAX alone and appends it:
    // "[ALEANOMBRE]" becomes "[ALEANOMBRE][MAX]".
    t.emitStandardRoutines();
    EXPECT_EQ(t.unit().usedRoutines, "");
    EXPECT_EQ(t.program().emittedRoutines, "[ALEANOMBRE][MAX]");
    EXPECT_FALSE(t.program().needTypestring);
    // Bodies arrive with their indentation and blank lines, but without the marker lines around
    // them.
    EXPECT_EQ(h.standard(), (Lines{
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
    // Of the three routines in the fixture, LONGCHAINE alone has Typestring in its text, so
    // copying it must raise the flag that the previous test found clear.
    h.translator().unit().usedRoutines = "[LONGCHAINE]";
    h.translator().emitStandardRoutines();
    EXPECT_TRUE(h.translator().program().needTypestring);
    EXPECT_EQ(h.standard(), (Lines{"  FUNCTION LONGCHAINE(S : Typestring) : INTEGER;",
                                   "  BEGIN LONGCHAINE := LENGTH(S) END;"}));
}

TEST(StandardRoutines, AnUnknownRoutineIsAClearError) {
    GeneratorHarness h(kRoutines);
    // CARACT has no section in the fixture. Routines are searched by bare name, so the message
    // quotes it without the leading stars.
    h.translator().unit().usedRoutines = "[CARACT]";
    try {
        h.translator().emitStandardRoutines();
        FAIL() << "no error";
    } catch (const translator::IoFailure& e) {
        EXPECT_EQ(e.text, "Bibliothèque lw_pascal/implementations_pascal.txt : section "
                          "« CARACT » introuvable");
    }
}

TEST(StandardRoutines, MalformedListsEnd) {
    GeneratorHarness h(kRoutines);
    // The empty name between the first brackets is skipped, and MAX is still taken although its
    // closing bracket is missing. The two lines counted below are the body of MAX.
    h.translator().unit().usedRoutines = "[][MAX";
    h.translator().emitStandardRoutines();
    EXPECT_EQ(h.translator().unit().usedRoutines, "");
    EXPECT_EQ(h.standard().size(), 2u);
}

} // namespace
