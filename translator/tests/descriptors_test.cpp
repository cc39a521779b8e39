// The reading of type descriptors, in one table per question.
#include "descriptors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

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
    for (const auto& c : cases) EXPECT_EQ(lw::descriptor::Split(c.text, c.separator), c.pieces) << c.text;
}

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
    for (const auto& c : cases) EXPECT_EQ(lw::descriptor::Fields(c.list), c.fields) << c.list;
}

TEST(Descriptors, PartsOfModulesAndFiles) {
    const struct {
        const char* descriptor;
        const char* result;  // FunctionResult
        const char* value;   // ValueType
        const char* element; // FileElement
        const char* header;  // FileHeader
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
        EXPECT_EQ(lw::descriptor::FunctionResult(c.descriptor), c.result) << c.descriptor;
        EXPECT_EQ(lw::descriptor::ValueType(c.descriptor), c.value) << c.descriptor;
        EXPECT_EQ(lw::descriptor::FileElement(c.descriptor), c.element) << c.descriptor;
        EXPECT_EQ(lw::descriptor::FileHeader(c.descriptor), c.header) << c.descriptor;
    }
}

using KeyFunction = std::string (*)(std::string);

std::string FileKeyOf(std::string d) { return lw::descriptor::FileKey(d); }

TEST(Descriptors, KeysOfComponentsStructuresAndFiles) {
    const struct {
        KeyFunction key;
        const char* text;
        const char* expected;
    } cases[] = {
        {lw::descriptor::ComponentKey, "L", "L"},
        {lw::descriptor::ComponentKey, "M(3)", "M3"},
        {lw::descriptor::ComponentKey, "V(10,20)", "V10_20"},
        {lw::descriptor::ComponentKey, "V(5)D", "W5"},
        {lw::descriptor::ComponentKey, "T(5)", "V5"},
        {lw::descriptor::ComponentKey, "(I,S)D", "UIS"},
        {lw::descriptor::ComponentKey, "", ""},
        {lw::descriptor::StructureKey, "(I,S)", "TIS"},
        {lw::descriptor::StructureKey, "(I,S)D", "UIS"},
        {lw::descriptor::StructureKey, "(I,T(5)+C)", "TIV5C"},
        {FileKeyOf, "Y+I", "I"},
        {FileKeyOf, "Y+IE(I,S)", "IEIS"},
        {FileKeyOf, "Y+(I,S)E(I)", "ISEI"},
        {FileKeyOf, "Y+T(5)+C", "V5C"},
        {FileKeyOf, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key(c.text), c.expected) << c.text;
}

} // namespace
