// The library reader, the filling of blocks and the choice of blocks, on
// small libraries written for the test.
#include <gtest/gtest.h>

#include "c_library.h"
#include "c_program.h"
#include "expansion.h"
#include "runtime_selection.h"

namespace {

using c_translator::CLibrary;
using c_translator::Instance;
using c_translator::ToolError;
using c_translator::Type;
using c_translator::TypeKind;

// Gives the message of the ToolError, or an empty string when the text parses. Since the expected
// pieces are not empty, a library that is wrongly accepted fails the search in the caller. An
// exception of another type is not caught and fails the test.
std::string errorOf(const std::string& text) {
    try {
        CLibrary::parse(text, "bib.txt");
    } catch (const ToolError& e) {
        return e.what();
    }
    return "";
}

TEST(LibraryText, SectionsBlocksAndDependencies) {
    const CLibrary lib = CLibrary::parse("commentaire\n*** A\nnote de section\n== X : Y B/Z [copie]ELEMENT/W\n"
                                         "ligne 1\n\n  ligne 3\n\n\n== Y\n*** B\n== Z\n****\nignoré\n",
                                         "bib.txt");
    ASSERT_EQ(lib.sections().size(), 2u);
    const c_translator::Block* x = lib.find("A", "X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->line, 4);
    // Empty lines inside a block and the indentation are kept, while the empty lines at its end
    // are dropped: two stood before the heading of Y.
    EXPECT_EQ(x->lines, (std::vector<std::string>{"ligne 1", "", "  ligne 3"}));
    // The three ways to write a dependency: a bare name has an empty section, which means the
    // block's own; B/Z names another section; a condition in brackets is taken off and stored
    // beside the dependency.
    ASSERT_EQ(x->dependencies.size(), 3u);
    EXPECT_EQ(x->dependencies[0].section, "");
    EXPECT_EQ(x->dependencies[0].block, "Y");
    EXPECT_EQ(x->dependencies[1].section, "B");
    EXPECT_EQ(x->dependencies[2].conditions, (std::vector<std::string>{"copie"}));
    EXPECT_EQ(x->dependencies[2].section, "ELEMENT");
    EXPECT_EQ(lib.find("A")->indexOf("Y"), 1);
    // Section B exists but holds only Z, so the search must not fall back on the X of section A.
    EXPECT_EQ(lib.find("B", "X"), nullptr);
}

// Each text has one fault, and only a piece of the message is compared. The line reported for a
// duplicate is that of the second definition: 2 for the section, 3 for the block.
TEST(LibraryText, MalformedLibrariesNameTheLineAndTheFault) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"*** A\n== X\n", "la ligne « **** » qui termine la bibliothèque manque"},
        {"*** A\n*** A\n****\n", "ligne 2) : section A déjà définie"},
        {"*** A\n== X\n== X\n****\n", "ligne 3) : bloc X déjà défini dans A"},
        {"*** A\n== X : [copie\n****\n", "crochet non fermé"},
        {"***\n****\n", "section sans nom"},
        {"*** A\n== : B\n****\n", "bloc sans nom"},
    };
    for (const auto& c : cases) EXPECT_NE(errorOf(c.text).find(c.expected), std::string::npos) << c.text;
}

TEST(LibraryText, MissingFileIsAToolError) {
    EXPECT_THROW(CLibrary::load("/nonexistent/implementations_c.txt"), ToolError);
}

// An instance filled by hand, so that the filling of blocks is tested without the code that
// derives instances from types. Field 1 is a scalar and field 2 an array, and copie is the only
// condition that holds.
Instance twoFieldInstance() {
    Instance in;
    in.section = "S";
    in.key = "TIV3I";
    in.values = {{"K", "TIV3I"}};
    in.conditions = {"copie"};
    c_translator::FieldValues a, b;
    a.values = {{"TYPE_CHAMP", "int"}};
    b.values = {{"TYPE_CHAMP", "Tab_V3I *"}};
    b.isArray = true;
    in.fields = {a, b};
    return in;
}

// A line marked for each field is written once per field that fits, with @I@ as the field's
// number: the array line gives only tab2 and the scalar line only sca1. Several conditions on one
// line must all hold. An @ that does not enclose a name in capitals stays as it is, which the mail
// line checks.
TEST(LibraryText, BlockFillingFollowsConditionsAndRepeatsFields) {
    const CLibrary lib = CLibrary::parse("*** S\n== B\nstruct @K@ {\n"
                                         "[chaque champ]    @TYPE_CHAMP@ champ@I@;\n"
                                         "[chaque champ tableau]tab@I@\n"
                                         "[chaque champ scalaire]sca@I@\n"
                                         "[copie]copie @K@\n[!copie]pas de copie\n"
                                         "[dynamique]dyn\n[!dynamique][copie]deux conditions\n"
                                         "mail@exemple.fr @ 2 @minuscule@\n}\n****\n",
                                         "bib.txt");
    // Field 0 asks for the block as a whole; a number from 1 up would fill it for that field
    // alone.
    const auto lines = c_translator::expandBlock(*lib.find("S", "B"), twoFieldInstance(), 0, "bib.txt");
    EXPECT_EQ(lines, (std::vector<std::string>{"struct TIV3I {", "    int champ1;", "    Tab_V3I * champ2;",
                                               "tab2", "sca1", "copie TIV3I", "deux conditions",
                                               "mail@exemple.fr @ 2 @minuscule@", "}"}));
}

TEST(LibraryText, BlockForOneFieldTakesThatFieldsValues) {
    const CLibrary lib = CLibrary::parse("*** S\n== STRUCT\n@TYPE_CHAMP@ STRUCT@I@_@K@(void);\n****\n",
                                         "bib.txt");
    // With field 2, @I@ becomes 2 and @TYPE_CHAMP@ takes the second field's value, while @K@ still
    // comes from the instance.
    EXPECT_EQ(c_translator::expandBlock(*lib.find("S", "STRUCT"), twoFieldInstance(), 2, "bib.txt"),
              (std::vector<std::string>{"Tab_V3I * STRUCT2_TIV3I(void);"}));
}

TEST(LibraryText, UnknownPlaceholderOrConditionIsReported) {
    // The condition copi is refused because it is not a known name, which differs from a known one
    // that does not hold: dynamique is absent from the same instance and is accepted in the test
    // above.
    const CLibrary lib = CLibrary::parse("*** S\n== B\n@INCONNU@\n== C\n[copi] x\n****\n", "bib.txt");
    try {
        c_translator::expandBlock(*lib.find("S", "B"), twoFieldInstance(), 0, "bib.txt");
        FAIL() << "pas d'erreur";
    } catch (const ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("@INCONNU@ n'a pas de valeur"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ligne 2"), std::string::npos) << e.what();
    }
    try {
        c_translator::expandBlock(*lib.find("S", "C"), twoFieldInstance(), 0, "bib.txt");
        FAIL() << "pas d'erreur";
    } catch (const ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("condition inconnue [copi]"), std::string::npos) << e.what();
    }
}

// A small library shaped like the real one: a base, a shared section and a
// typed section whose blocks depend on each other and on their elements.
const char* kMiniLibrary = R"(*** BASE
== ENTETE
#include
== CHAINE
Chaine
== ARRET
arret
== NOUVEAU : ARRET
nouveau
*** OUTILS
== TYPE
type outils
== UN : BASE/ARRET
un
== DEUX : UN
deux
*** LISTE
== TYPE
type liste @K@
== ALLOUER : BASE/NOUVEAU
allouer @K@
== AFF_VAL : ALLOUER [copie]ELEMENT/COPIE
aff_val @K@
== INUTILE
inutile @K@
*** STRUCTURE
== TYPE
type struct @K@
== COPIE : BASE/NOUVEAU
copie @K@
== STRUCT : OUTILS/DEUX
struct @I@ @K@
****
)";

// AFF_VAL brings ALLOUER, then NOUVEAU, then ARRET, and also the COPIE of its element, as a static
// structure meets the condition copie. STRUCT brings DEUX, then UN. CHAINE comes in through the
// string field. INUTILE and the TYPE of OUTILS are reached by nothing and stay out.
TEST(RuntimeSelectionTest, WritesWhatIsNeededOnceInDependencyOrder) {
    const CLibrary lib = CLibrary::parse(kMiniLibrary, "mini.txt");
    c_translator::RuntimeSelection selection(lib);
    const auto structure = Type::structure({Type::scalar(TypeKind::Integer), Type::scalar(TypeKind::String)});
    const auto list = Type::machine(TypeKind::List, structure);
    selection.require(list, "AFF_VAL");
    // Field 2 is asked for twice and before field 1, yet the result must hold each once, in the
    // order 1, 2.
    selection.require(structure, "STRUCT", 2);
    selection.require(structure, "STRUCT", 1);
    selection.require(structure, "STRUCT", 2);
    // Asked for last, this block must still come first: the order of the requests has no influence
    // on the order of the text.
    selection.require("BASE", "ENTETE");
    const std::vector<std::string> expected = {
        "#include", "", "Chaine", "", "arret", "", "nouveau", "",
        "/* Implémentation : STRUCTURE (ENTIER, CHAINE) */", "type struct TIS", "",
        "/* Implémentation : LISTE DE STRUCTURES (ENTIER, CHAINE) */", "type liste LTIS", "",
        "un", "", "deux", "",
        "/* Opérations : STRUCTURE (ENTIER, CHAINE) */", "copie TIS", "", "struct 1 TIS", "",
        "struct 2 TIS", "",
        "/* Opérations : LISTE DE STRUCTURES (ENTIER, CHAINE) */", "allouer LTIS", "", "aff_val LTIS", "",
    };
    EXPECT_EQ(selection.emit(), expected);
}

// The key LUI reads as a list of a dynamic structure of one integer. Such an element does not meet
// the condition copie, so the conditional dependency of AFF_VAL on ELEMENT/COPIE must not be
// followed.
TEST(RuntimeSelectionTest, ElementCopyOnlyForStaticComposites) {
    const CLibrary lib = CLibrary::parse(kMiniLibrary, "mini.txt");
    c_translator::RuntimeSelection selection(lib);
    const auto dynamic = Type::structure({Type::scalar(TypeKind::Integer)}, true);
    selection.require(Type::machine(TypeKind::List, dynamic), "AFF_VAL");
    const std::string text = c_translator::test::joinedLines(selection.emit());
    EXPECT_EQ(text.find("copie"), std::string::npos) << text;
    EXPECT_NE(text.find("aff_val LUI"), std::string::npos) << text;
    EXPECT_EQ(text.find("outils"), std::string::npos) << text;
}

// Asking for something the library lacks is accepted at first; the error comes when the text is
// emitted. That is why only emit stands inside the checks for an exception.
TEST(RuntimeSelectionTest, MissingBlockOrSectionIsReported) {
    const CLibrary lib = CLibrary::parse(kMiniLibrary, "mini.txt");
    c_translator::RuntimeSelection missingBlock(lib);
    missingBlock.require(Type::machine(TypeKind::List, Type::scalar(TypeKind::Integer)), "VALEUR");
    EXPECT_THROW(missingBlock.emit(), ToolError);
    c_translator::RuntimeSelection missingSection(lib);
    missingSection.require(Type::machine(TypeKind::Stack, Type::scalar(TypeKind::Integer)), "EMPILER");
    try {
        missingSection.emit();
        FAIL();
    } catch (const ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("la section PILE manque"), std::string::npos);
    }
}

TEST(TypeKeys, FollowTheTranslatorsRule) {
    const auto I = Type::scalar(TypeKind::Integer), S = Type::scalar(TypeKind::String),
               C = Type::scalar(TypeKind::Char), B = Type::scalar(TypeKind::Boolean);
    // A key is read from left to right: M3TIS is a tree of order 3 whose elements are structures
    // of an integer and a string. V and T mark static arrays and structures, W and U dynamic ones.
    // In TISEI the header's types follow the E. A file without a header has its element's key, so
    // V10I names both a file and an array, and only the section tells them apart.
    const struct {
        c_translator::TypeRef type;
        const char* key;
        const char* cType;
    } cases[] = {
        {I, "I", "int"},
        {Type::machine(TypeKind::Stack, Type::machine(TypeKind::List, S)), "PLS", "Pointeur_PLS"},
        {Type::array({10, 20}, C), "V10_20C", "Tab_V10_20C *"},
        {Type::array({8}, B, true), "W8B", "Tab_W8B *"},
        {Type::machine(TypeKind::MTree, Type::structure({I, S}), 3), "M3TIS", "Pointeur_M3TIS"},
        {Type::structure({I, Type::array({5}, C)}), "TIV5C", "Struct_TIV5C *"},
        {Type::structure({I, S}, true), "UIS", "Struct_UIS *"},
        {Type::machine(TypeKind::List, Type::structure({I, S}, true)), "LUIS", "Pointeur_LUIS"},
        {Type::file(Type::structure({I, S}), {I}), "TISEI", "FichierW *"},
        {Type::file(Type::array({10}, I), {}), "V10I", "FichierW *"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c_translator::typeKey(*c.type), c.key);
        EXPECT_EQ(c_translator::cType(*c.type), c.cType);
    }
}

TEST(TypeKeys, ArrayIndexingValues) {
    const auto in = c_translator::instanceFor(*Type::array({2, 3, 4}, Type::scalar(TypeKind::Integer)));
    // For the indices 2, 3, 4 this gives ((1 * 3) + 2) * 4 + 3 = 23, the last of the 24 positions
    // counted from 0. The first dimension is needed only for the bounds check.
    EXPECT_EQ(in.values.at("POSITION"), "((i1 - 1) * 3 + (i2 - 1)) * 4 + (i3 - 1)");
    EXPECT_EQ(in.values.at("NB_ELEMENTS"), "24");
    EXPECT_EQ(in.values.at("PARAMETRES_INDICES"), "int i1, int i2, int i3");
    EXPECT_EQ(in.values.at("HORS_LIMITES"), "i1 < 1 || i1 > 2 || i2 < 1 || i2 > 3 || i3 < 1 || i3 > 4");
    // With a single dimension the index is called i, without a number.
    const auto one = c_translator::instanceFor(*Type::array({10}, Type::scalar(TypeKind::Integer)));
    EXPECT_EQ(one.values.at("POSITION"), "i - 1");
    EXPECT_EQ(one.values.at("INDICES"), "i");
}

} // namespace
