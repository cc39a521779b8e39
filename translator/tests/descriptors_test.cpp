// The reading of type descriptors, in one table per question.
#include "descriptors.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

// The depth of open brackets decides where to cut: in "I,V(10,20)+C,(I,S)D" the commas between 10
// and 20 and inside (I,S) are kept, so three pieces come out. There is one piece more than there
// are separators outside brackets, hence one empty piece for an empty text and a last empty one
// for "I,".
TEST(Descriptors, SplitCutsOnlyOutsideBrackets) {
    const struct {
        const char* text;
        char separator;
        Pieces pieces;
    } cases[] = {
        {"I,S", ',', {"I", "S"}},
        {"I,V(10,20)+C,(I,S)D", ',', {"I", "V(10,20)+C", "(I,S)D"}},
        {"L+M(3)+(I,V(5)+C)", '+', {"L", "M(3)", "(I,V(5)+C)"}},
        {"", ',', {""}},
        {"I,", ',', {"I", ""}},
        {"))I,S", ',', {"))I", "S"}}, // stray closing brackets do not go below zero
    };
    for (const auto& c : cases) EXPECT_EQ(translator::descriptor::split(c.text, c.separator), c.pieces) << c.text;
}

// An empty text gives no field at all here, where split would give one empty piece. The outer
// brackets go first, then the outer commas cut, so V(5)+C stays whole.
TEST(Descriptors, FieldsOfAFieldList) {
    const struct {
        const char* list;
        Pieces fields;
    } cases[] = {
        {"(I,S)", {"I", "S"}},
        {"(I,V(5)+C,B)", {"I", "V(5)+C", "B"}},
        {"(I)", {"I"}},
        {"()", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(translator::descriptor::fields(c.list), c.fields) << c.list;
}

// In "Y+(I,S)E(I)" the element is what stands between the "+" and the E, the header what follows
// the E. The first letter is not checked for the element: "L+I" gives "I" too, and an X descriptor
// gives the rest of its text after the "+", closing bracket included.
TEST(Descriptors, PartsOfModulesAndFiles) {
    const struct {
        const char* descriptor;
        const char* result;  // functionResult
        // After an X this is the function result, empty for a bare "X"; the other descriptors come
        // back whole.
        const char* value;   // valueType
        const char* element; // fileElement
        const char* header;  // fileHeader
    } cases[] = {
        {"X(I)", "I", "I", "", ""},
        {"X((I,S)D)", "(I,S)D", "(I,S)D", "", ""},
        {"X(L+(I,S))", "L+(I,S)", "L+(I,S)", "(I,S))", ""},
        {"X(Y+I)", "Y+I", "Y+I", "I)", ""},
        {"X", "", "", "", ""},
        {"L+I", "", "L+I", "I", ""},
        {"Y+I", "", "Y+I", "I", ""},
        {"Y+(I,S)E(I)", "", "Y+(I,S)E(I)", "(I,S)", "(I)"},
        {"Y+V(5)+CE(I,S,B)", "", "Y+V(5)+CE(I,S,B)", "V(5)+C", "(I,S,B)"},
        {"Y", "", "Y", "", ""},
        {"*F", "", "*F", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translator::descriptor::functionResult(c.descriptor), c.result) << c.descriptor;
        EXPECT_EQ(translator::descriptor::valueType(c.descriptor), c.value) << c.descriptor;
        EXPECT_EQ(translator::descriptor::fileElement(c.descriptor), c.element) << c.descriptor;
        EXPECT_EQ(translator::descriptor::fileHeader(c.descriptor), c.header) << c.descriptor;
    }
}

using KeyFunction = std::string (*)(std::string);

// A function pointer must match its target's signature, so this wrapper gives fileKey the form
// that KeyFunction asks for.
std::string fileKeyOf(std::string d) { return translator::descriptor::fileKey(d); }

// Keys end up inside Pascal names, so brackets and "+" vanish and the comma between bounds turns
// into "_": V(10,20) gives V10_20. T is written as V, and a D changes the leading letter, V to W
// and a structure's T to U. A file key leaves out the structure's T and puts E before the header:
// "Y+(I,S)E(I)" gives ISEI.
TEST(Descriptors, KeysOfComponentsStructuresAndFiles) {
    const struct {
        KeyFunction key;
        const char* text;
        const char* expected;
    } cases[] = {
        {translator::descriptor::componentKey, "L", "L"},
        {translator::descriptor::componentKey, "M(3)", "M3"},
        {translator::descriptor::componentKey, "V(10,20)", "V10_20"},
        {translator::descriptor::componentKey, "V(5)D", "W5"},
        {translator::descriptor::componentKey, "T(5)", "V5"},
        {translator::descriptor::componentKey, "(I,S)D", "UIS"},
        {translator::descriptor::componentKey, "", ""},
        {translator::descriptor::structureKey, "(I,S)", "TIS"},
        {translator::descriptor::structureKey, "(I,S)D", "UIS"},
        {translator::descriptor::structureKey, "(I,T(5)+C)", "TIV5C"},
        {fileKeyOf, "Y+I", "I"},
        {fileKeyOf, "Y+IE(I,S)", "IEIS"},
        {fileKeyOf, "Y+(I,S)E(I)", "ISEI"},
        {fileKeyOf, "Y+T(5)+C", "V5C"},
        {fileKeyOf, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key(c.text), c.expected) << c.text;
}

// The cut is at the first "+", so "L+V(3)+I" keeps "V(3)+I". elementOrSelf falls back on the
// descriptor only when there is no "+": "P+" has one and gives an empty text.
TEST(Descriptors, ElementsOfContainersAndWhatElementFunctionsGive) {
    const struct {
        const char* descriptor;
        const char* element;       // element: nothing without a "+"
        const char* elementOrSelf; // elementOrSelf: the descriptor itself then
    } cases[] = {
        {"L+I", "I", "I"},
        {"L+V(3)+I", "V(3)+I", "V(3)+I"},
        {"V(10,20)+(I,S)D", "(I,S)D", "(I,S)D"},
        {"P+", "", ""},
        {"I", "", "I"},
        {"(I,S)", "", "(I,S)"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translator::descriptor::element(c.descriptor), c.element) << c.descriptor;
        EXPECT_EQ(translator::descriptor::elementOrSelf(c.descriptor), c.elementOrSelf) << c.descriptor;
    }
}

// Field numbers count from one; 0 and a number past the last field give an empty text rather than
// an error.
TEST(Descriptors, FieldsOfStructuresAndTheirKeys) {
    const struct {
        const char* list;
        long number;
        const char* field;
    } fields[] = {
        {"(I,V(5)+C,B)", 2, "V(5)+C"},
        {"(I,V(5)+C,B)", 3, "B"},
        {"(I,S)", 0, ""},
        {"(I,S)", 3, ""},
        {"I", 1, ""}, // too short to be a list
        {"", 1, ""},
    };
    for (const auto& c : fields)
        EXPECT_EQ(translator::descriptor::field(c.list, c.number), c.field) << c.list << " " << c.number;

    EXPECT_EQ(translator::descriptor::structureFields("(I,V(5)+C)D"), (Pieces{"I", "V(5)+C"}));
    EXPECT_EQ(translator::descriptor::structureFields("(S)"), (Pieces{"S"}));

    const struct {
        const char* field;
        const char* key;
    } keys[] = {{"V(5)+C", "V5C"}, {"T(3)+I", "V3I"}, {"I", "I"}, {"S", "S"}, {"", ""}};
    for (const auto& c : keys) EXPECT_EQ(translator::descriptor::fieldKey(c.field), c.key) << c.field;
}

// A key has no separators, so a V is read together with its digits and the element letter after
// them: in "IV5CS" number 2 is "V5C" and number 3 is "S".
TEST(Descriptors, KeyComponentsBoundsAndStaticValues) {
    const struct {
        const char* keys;
        long number;
        const char* component;
    } components[] = {
        {"IV5CS", 1, "I"}, {"IV5CS", 2, "V5C"}, {"IV5CS", 3, "S"}, {"IV5CS", 4, ""},
        {"V12I", 1, "V12I"}, {"V12", 1, "V12"}, {"", 1, ""},
    };
    for (const auto& c : components)
        EXPECT_EQ(translator::descriptor::keyComponent(c.keys, c.number), c.component)
            << c.keys << " " << c.number;

    // Without a closing bracket, as in "V(3", there are no bounds; a leading "/" is passed over.
    const struct {
        const char* descriptor;
        const char* bounds;
    } bounds[] = {{"V(2,3)+I", "2,3"}, {"/V(10)+(I,S)", "10"}, {"I", ""}, {"V(3", ""}, {"", ""}};
    for (const auto& c : bounds) EXPECT_EQ(translator::descriptor::bounds(c.descriptor), c.bounds) << c.descriptor;

    // A structure or a V array counts as static unless a D follows its closing bracket, which in
    // "V(3)D+I" comes before the "+".
    const struct {
        const char* descriptor;
        bool copied;
    } values[] = {{"(I,S)", true},    {"(I,S)D", false}, {"V(3)+I", true}, {"V(3)D+I", false},
                  {"L+I", false},     {"I", false},      {"", false}};
    for (const auto& c : values) EXPECT_EQ(translator::descriptor::isStaticValue(c.descriptor), c.copied) << c.descriptor;
}

TEST(Descriptors, MoreThanFiftyPiecesFillTheTypeTable) {
    std::string fifty = "I", fiftyOne;
    // The text already holds one piece, so 49 turns bring it to fifty, the most the table takes.
    for (int i = 2; i <= 50; ++i) fifty += ",I";
    fiftyOne = fifty + ",I";
    EXPECT_EQ(translator::descriptor::typePieces(fifty, ',').size(), 50u);
    try {
        translator::descriptor::typePieces(fiftyOne, ',');
        FAIL() << "no overflow";
    } catch (const translator::TableOverflow& e) {
        EXPECT_EQ(e.text, "Table des types saturée");
    }
}

} // namespace
