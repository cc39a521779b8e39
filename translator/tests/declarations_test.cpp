// Declaration sections, the descriptors they store, the symbol table's
// scoping and limits, and the frames of modules.
#include <memory>

#include "errors.h"
#include "text.h"
#include "test_support.h"

namespace {

using translator::test::Workspace;

// The symbols of one SOIT section, as "name:descriptor" in table order.
std::vector<std::string> declaredSymbols(const std::string& section) {
    // The appended DEBUT FIN gives the section a token to stop on. Translation must end with the
    // scanner on DEBUT, not past it. That check is an EXPECT because gtest's ASSERT macros need a
    // function returning void, so the symbols are still returned when it fails.
    Workspace ws;
    auto t = ws.start(section + "\nDEBUT FIN");
    t->translateDeclarations();
    EXPECT_EQ(t->scanner().token(), translator::Tok::Debut) << section;
    std::vector<std::string> symbols;
    // Table positions run from 1 to count() inclusive. Position 0 is left free, since the lookups
    // answer 0 for a name they do not find.
    for (int i = 1; i <= t->symbols().count(); ++i)
        symbols.push_back(t->symbols().at(i).name + ":" + t->symbols().at(i).descriptor);
    return symbols;
}

// Res.txt after translating one module alone.
std::vector<std::string> moduleLines(const std::string& module) {
    Workspace ws;
    auto t = ws.start(module);
    t->scanner().setIndentLevel(2);
    t->scanner().outLine().clear();
    t->translateModule();
    t->parts()[translator::Part::Res].close();
    return ws.lines("Res.txt");
}

// The number of the syntax error that parsing the section raises (-1: none).
int sectionError(const std::string& section) {
    // Only SyntaxFailure becomes a number. An exception of an unrelated type leaves the function
    // and fails the calling test, so it cannot pass for a syntax error.
    Workspace ws;
    auto t = ws.start(section + "\nDEBUT FIN");
    try {
        t->translateDeclarations();
    } catch (const translator::SyntaxFailure& e) {
        return e.number;
    }
    // The section was accepted. The expected numbers are all positive, so -1 matches none of them.
    return -1;
}

std::string names(const std::string& prefix, int from, int to) {
    // names("N", 1, 3) gives "N1, N2, N3". Both bounds are included, and a from above to gives an
    // empty string.
    std::string list;
    for (int i = from; i <= to; ++i) list += (i == from ? "" : ", ") + prefix + std::to_string(i);
    return list;
}

TEST(Declarations, WorkedExampleWritesSevenResLines) {
    Workspace ws;
    // Lines made only of spaces are compared exactly too, so a change of indentation on a line
    // that looks empty fails the test.
    const std::vector<std::string> expected = {
        "   ", "   VAR", "     N  INTEGER ;", "    ", "   BEGIN", "    ", "   $FIN"};
    EXPECT_EQ(ws.mainProgramRes("SOIT N UN ENTIER; DEBUT FIN"), expected);
}

TEST(Declarations, EachDeclarationStoresItsDescriptorPerName) {
    struct Case {
        std::string section;
        std::vector<std::string> symbols;
    };
    const std::vector<Case> cases = {
        {"SOIT N UN ENTIER;", {"N:I"}},
        {"SOIENT T1, T2 DES VECTEURS(10, 20) DE CAR;", {"T1:V(10,20)+C", "T2:V(10,20)+C"}},
        {"SOIT L UNE LISTE DE ENTIERS;", {"L:L+I"}},
        {"SOIT L UNE LISTE;", {"L:L+I"}},
        {"SOIT P UNE PILE DE LISTES DE CHAINES;", {"P:P+L+S"}},
        {"SOIT A UN ARM(3) DE (ENTIER, CHAINE);", {"A:M(3)+(I,S)"}},
        {"SOIT E UNE STRUCTURE (ENTIER, VECTEUR(5) DE CAR);", {"E:(I,V(5)+C)"}},
        {"SOIT T UN TABLEAU(8) DYNAMIQUE DE BOOLEENS;", {"T:V(8)D+B"}},
        {"SOIT F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER) BUFFER V;",
         {"F:Y+(I,S)E(I)", "V:*F"}},
        {"SOIT Calcul UNE FONCTION(ENTIER);", {"Calcul:X(I)"}},
        {"SOIT Tri UNE ACTION;", {"Tri:X+"}},
        // Further forms of the grammar.
        {"SOIT V UN VECTEUR(10);", {"V:V(10)+I"}},
        {"SOIT A UN ARM(4);", {"A:M(4)+I"}},
        {"SOIT S UNE STRUCTURE (ENTIER, VECTEUR(3)) DYNAMIQUE;", {"S:(I,V(3)+I)D"}},
        {"SOIT L UNE LISTE DE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE;", {"L:L+(I,S)D"}},
        {"SOIT Q UNE FILE DE VECTEURS(4, 2) DYNAMIQUES DE CAR;", {"Q:F+V(4,2)D+C"}},
        {"SOIT P UN POINTEUR VERS UNE LISTEBI DE ARB;", {"P:R+A+I"}},
        {"SOIT F UN FICHIER DE VECTEUR(10) BUFFER B1, B2;",
         {"F:Y+V(10)+I", "B1:*F", "B2:*F"}},
        {"SOIENT F, G DES FICHIERS DE CHAINE BUFFER B;", {"F:Y+S", "G:Y+S", "B:*F"}},
        {"SOIT F UNE FONCTION(STRUCTURE(ENTIER, CAR));", {"F:X((I,C))"}},
        {"SOIT F UNE FONCTION(FICHIER DE ENTIER);", {"F:X(Y+I)"}},
        // Both ways of writing a section give the same symbols.
        {"SOIENT A, B DES ENTIERS; SOIT C UN CAR;", {"A:I", "B:I", "C:C"}},
        {"SOIT A, B : ENTIER; C : CAR;", {"A:I", "B:I", "C:C"}},
    };
    for (const Case& c : cases) EXPECT_EQ(declaredSymbols(c.section), c.symbols) << c.section;
}

TEST(Declarations, FunctionOfAFileTypeNeedsNoBuffer) {
    // The declarations that follow are read as such, not as the header and
    // BUFFER of a file variable.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SOIT G UNE FONCTION(FICHIER DE ENTIER); N UN ENTIER;", "N:I"},
        {"SOIT G UNE FONCTION(FICHIER DE VECTEUR(3)); N UN CAR;", "N:C"},
    };
    // Two symbols are expected, the function and the variable after it; a variable swallowed as
    // part of the file type would change that count. The ASSERT guards the two indexed reads
    // below. The function's own descriptor is checked in the table of the previous test, so its
    // name is enough here.
    for (const auto& [section, last] : cases) {
        const std::vector<std::string> symbols = declaredSymbols(section);
        ASSERT_EQ(symbols.size(), 2u) << section;
        EXPECT_TRUE(translator::startsWith(symbols[0], "G:")) << section;
        EXPECT_EQ(symbols[1], last) << section;
    }
}

TEST(Declarations, DeclarationLinesKeepThePascalFormOfEachToken) {
    Workspace ws;
    // One section mixes both notations. The article disappears but its surrounding spaces stay,
    // hence the double space in "T  VECTEUR", while the colon is kept. ENTIERS becomes INTEGER,
    // whereas VECTEUR, DE and LISTE go through unchanged. No BEGIN is expected, because
    // translation stops at DEBUT.
    auto t = ws.start("SOIENT T UN VECTEUR(3) DE ENTIERS;\n  L : LISTE;\nDEBUT FIN");
    t->translateDeclarations();
    t->parts()[translator::Part::Res].close();
    const std::vector<std::string> expected = {
        "   ", "   VAR", "     T  VECTEUR ( 3 ) DE INTEGER ;", "     L : LISTE ;"};
    EXPECT_EQ(ws.lines("Res.txt"), expected);
}

TEST(Declarations, MalformedSectionsRaiseTheirErrorNumbers) {
    struct Case {
        std::string section;
        int error;
    };
    // A number names what was expected, not the construct being parsed, so it recurs across types:
    // 1 for a missing opening parenthesis, 3 for a missing closing one, 2 for a size that is not a
    // number, 19 for a missing or unsuitable type name. A change to one shared check can therefore
    // move several rows.
    const std::vector<Case> cases = {
        {"SOIT L UNE LISTE DE;", 19},
        {"SOIT V UN VECTEUR(10) ENTIER;", 20},
        {"SOIT F UN FICHIER DE ENTIER V;", 21},
        {"SOIT F UN FICHIER ENTIER BUFFER V;", 20},
        {"SOIT N ENTIER;", 9},
        {"SOIT N UN;", 12},
        {"SOIT N, 3 DES ENTIERS;", 16},
        {"SOIT N UN ENTIER", 15},
        {"SOIT P UN POINTEUR LISTE;", 13},
        {"SOIT A UN ARM 3;", 1},
        {"SOIT A UN ARM(N);", 2},
        {"SOIT A UN ARM(3;", 3},
        {"SOIT T UN TABLEAU(2, X);", 2},
        {"SOIT T UN TABLEAU 2;", 1},
        {"SOIT T UN TABLEAU(2;", 3},
        {"SOIT L UNE LISTE DE (ENTIER CAR);", 3},
        {"SOIT L UNE LISTE DE (ENTIER, LISTE);", 19},
        {"SOIT L UNE LISTE DE DEBUT;", 19},
        {"SOIT E UNE STRUCTURE (ENTIER, PILE);", 19},
        {"SOIT E UNE STRUCTURE (VECTEUR 3);", 1},
        {"SOIT E UNE STRUCTURE ENTIER;", 1},
        {"SOIT F UN FICHIER DE ENTIER ENTETE ENTIER BUFFER B;", 12},
        {"SOIT F UN FICHIER DE ENTIER ENTETE (LISTE) BUFFER B;", 19},
        {"SOIT F UN FICHIER DE ENTIER ENTETE (ENTIER BUFFER B;", 3},
        {"SOIT F UN FICHIER DE LISTE BUFFER B;", 12},
        {"SOIT G UNE FONCTION ENTIER;", 1},
        {"SOIT G UNE FONCTION(ENTIER;", 3},
        {"SOIT X UN NIL;", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(sectionError(c.section), c.error) << c.section;
}

TEST(Declarations, ErrorsReachTheStatusFileWithTheLineOfTheFaultyToken) {
    Workspace ws;
    // The semicolon after DE stands where a type name is due. It is on the third line of the text,
    // counting from 1, and that 3 must appear both in the outcome and in the status file.
    const translator::RunOutcome outcome = ws.translate("SOIENT\n  N UN ENTIER;\n  L UNE LISTE DE;\nDEBUT FIN");
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::SyntaxError);
    EXPECT_EQ(outcome.line, 3);
    EXPECT_EQ(ws.read("f_erreur.txt"), "2 3\n** Identificateur de type attendu");
}

TEST(SymbolTable, HundredSymbolsFitAndTheNextEndsTheRun) {
    // Five lists of 20 names make exactly 100 symbols. They are split because a single list holds
    // at most 20 names; a longer one would overflow the temporary table first and hide the limit
    // tested here. The group number in the prefix keeps the names distinct, from V0_1 to V4_20.
    std::string section = "SOIENT";
    for (int group = 0; group < 5; ++group)
        section += "\n  " + names("V" + std::to_string(group) + "_", 1, 20) + " DES ENTIERS;";
    EXPECT_EQ(declaredSymbols(section).size(), 100u);

    Workspace ws;
    // W is the 101st symbol. Unlike a syntax error, the overflow is reported through the dialog
    // text and leaves no status file.
    const translator::RunOutcome outcome = ws.translate(section + " W UN ENTIER;\nDEBUT FIN");
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::TableOverflow);
    EXPECT_EQ(outcome.dialogText, "Table des symboles saturée");
    EXPECT_FALSE(ws.exists("f_erreur.txt"));
}

TEST(SymbolTable, TwentyNamesInOneListFitAndTheTwentyFirstEndsTheRun) {
    const std::vector<std::string> twenty =
        declaredSymbols("SOIENT " + names("N", 1, 20) + " DES ENTIERS;");
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back(), "N20:I");

    Workspace ws;
    // Twenty-one symbols are far below the table's 100, so the dialog text proves that the list
    // limit was the one reached.
    const translator::RunOutcome outcome =
        ws.translate("SOIENT " + names("N", 1, 21) + " DES ENTIERS;\nDEBUT FIN");
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::TableOverflow);
    EXPECT_EQ(outcome.dialogText, "Table temporaire des Identificateurs saturée");
    EXPECT_FALSE(ws.exists("f_erreur.txt"));

    // The buffers of a file are a list of their own, with the same limit.
    Workspace ws2;
    const translator::RunOutcome buffers = ws2.translate(
        "SOIT F UN FICHIER DE ENTIER BUFFER " + names("B", 1, 21) + ";\nDEBUT FIN");
    EXPECT_EQ(buffers.dialogText, "Table temporaire des Identificateurs saturée");
}

TEST(SymbolTable, LookupsTakeTheNewestEntryAndLocalOnesStopAtTheModule) {
    translator::SymbolTable t(100, "Table des symboles saturée");
    // Positions follow the order of the calls: N is 1 and T is 2, then after keepAsGlobals the
    // local N is 3 and the two K are 4 and 5. The numbers checked below depend on this order.
    t.add("N", "I");
    t.add("T", "V(10)+I");
    t.keepAsGlobals(); // a module starts: N and T are the globals
    t.add("N", "L+S");
    t.add("K", "C");
    t.add("K", "B");

    // The local N at 3 hides the global one at 1, while T, which has no local entry, is still
    // found among the globals. lookupLocal refuses that same T with 0.
    EXPECT_EQ(t.lookup("N"), 3);
    EXPECT_EQ(t.descriptorOf("N"), "L+S");
    EXPECT_EQ(t.descriptorOf("T"), "V(10)+I");
    EXPECT_EQ(t.lookupLocal("N"), 3);
    EXPECT_EQ(t.lookupLocal("T"), 0);
    EXPECT_EQ(t.lookupLocal("K"), 5);
    // A module's parameter is its first local declaration of the name.
    EXPECT_EQ(t.firstLocal("K"), 4);
    // A global does not count here either, although T is at position 2.
    EXPECT_EQ(t.firstLocal("T"), 0);
    // Names are compared exactly, as the scanner spells them.
    EXPECT_EQ(t.lookup("k"), 0);
    EXPECT_EQ(t.descriptorOf("Absent"), "");

    // The next module forgets the previous one's names.
    t.dropLocals();
    // Only positions 1 and 2 remain, so N means the global integer again and K is unknown. N is
    // still not local, which shows that the boundary set by keepAsGlobals survives the drop.
    EXPECT_EQ(t.descriptorOf("N"), "I");
    EXPECT_EQ(t.descriptorOf("K"), "");
    EXPECT_EQ(t.lookupLocal("N"), 0);
    EXPECT_TRUE(t.locals().empty());
}

TEST(SymbolTable, OneEntryPastTheCapacityEndsTheRunWithTheTablesText) {
    translator::SymbolTable t(2, "Table temporaire des fonctions saturée");
    t.add("F", "X(I)");
    t.add("G", "X(S)");
    try {
        // With a capacity of 2, the third add must throw. FAIL records the failure and returns
        // from the test, so the count below is checked only after a real overflow.
        t.add("H", "X(B)");
        FAIL() << "no overflow";
    } catch (const translator::TableOverflow& e) {
        EXPECT_EQ(e.text, "Table temporaire des fonctions saturée");
    }
    // The refused entry leaves the table as it was.
    EXPECT_EQ(t.count(), 2);
}

TEST(Modules, HeaderLinesMarkEachParameterBetweenCommas) {
    EXPECT_EQ(moduleLines("ACTION Tri;\nDEBUT\nFIN").front(), " PROCEDURE Tri ;");
    const std::vector<std::string> lines =
        moduleLines("ACTION Tri(T, N);\nSOIENT T, N DES ENTIERS;\nDEBUT\nFIN");
    // Each parameter, including the first and the last, has a comma on both sides, and the header
    // carries no types: these come from the declarations of T and N that follow.
    const std::vector<std::string> expected = {" PROCEDURE Tri ( , T , N , ) ;",
                                               "  ",
                                               "   VAR",
                                               "     T , N  INTEGER ;",
                                               "    ",
                                               "   BEGIN",
                                               "    ",
                                               "   $FIN"};
    EXPECT_EQ(lines, expected);
}

TEST(Modules, FunctionEndsWithTheResultPlaceholder) {
    const std::vector<std::string> lines =
        moduleLines("FONCTION Plus(A, B) : ENTIER;\nSOIT A, B DES ENTIERS;\nDEBUT\n  Plus := A\nFIN");
    // The size check comes first because lines.size() - 2 is unsigned and would wrap around on a
    // shorter result.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " FUNCTION Plus ( , A , B , ) : INTEGER ;");
    // The source statement "Plus := A" has no semicolon; the placeholder line brings one and comes
    // just before $FIN. An action has no such line, as the previous test shows.
    EXPECT_EQ(lines[lines.size() - 2], "     ;$retour");
    EXPECT_EQ(lines.back(), "   $FIN");
}

TEST(Modules, ModuleRecordsTheLineOfItsHeader) {
    Workspace ws;
    auto t = ws.start("\n\nACTION Tri;\nDEBUT\nFIN");
    t->scanner().outLine().clear();
    t->translateModule();
    EXPECT_EQ(t->unit().moduleLine, 3);
    EXPECT_TRUE(t->unit().isAction);
}

TEST(Modules, MalformedModulesRaiseTheirErrorNumbers) {
    struct Case {
        std::string module;
        int error;
    };
    // A function must have a parameter list, so its absence raises 1, while an action may do
    // without, as in "ACTION Tri;" above. A missing DEBUT raises 12 with or without declarations
    // before it.
    const std::vector<Case> cases = {
        {"FONCTION F : ENTIER;\nDEBUT\nFIN", 1},
        {"FONCTION F(A) ENTIER;\nDEBUT\nFIN", 9},
        {"FONCTION F(A : ENTIER;\nDEBUT\nFIN", 3},
        {"ACTION (A);\nDEBUT\nFIN", 7},
        {"ACTION A(3);\nDEBUT\nFIN", 16},
        {"ACTION A;\nFIN", 12},
        {"ACTION A;\nSOIT N UN ENTIER;\nFIN", 12},
    };
    for (const Case& c : cases) {
        Workspace ws;
        // A new workspace and translator per row keep the state left by one failed parse out of
        // the next.
        auto t = ws.start(c.module);
        t->scanner().outLine().clear();
        // Reset for each row, so a module accepted by mistake shows -1 rather than the previous
        // row's number.
        int raised = -1;
        try {
            t->translateModule();
        } catch (const translator::SyntaxFailure& e) {
            raised = e.number;
        }
        EXPECT_EQ(raised, c.error) << c.module;
    }
}

} // namespace
