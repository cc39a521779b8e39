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
    for (const auto& c : cases) EXPECT_EQ(translator::descriptor::split(c.text, c.separator), c.pieces) << c.text;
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
    for (const auto& c : cases) EXPECT_EQ(translator::descriptor::fields(c.list), c.fields) << c.list;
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
        EXPECT_EQ(translator::descriptor::functionResult(c.descriptor), c.result) << c.descriptor;
        EXPECT_EQ(translator::descriptor::valueType(c.descriptor), c.value) << c.descriptor;
        EXPECT_EQ(translator::descriptor::fileElement(c.descriptor), c.element) << c.descriptor;
        EXPECT_EQ(translator::descriptor::fileHeader(c.descriptor), c.header) << c.descriptor;
    }
}

using KeyFunction = std::string (*)(std::string);

std::string fileKeyOf(std::string d) { return translator::descriptor::fileKey(d); }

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

} // namespace
