// A function whose result is a structure or an array keeps it in a pointer
// (the result variable, allocated at the start of the function): assigning
// the result copies the value, as for any static structure or array.
#include "test_support.h"
#include "text.h"

namespace {

struct ResultCase {
    const char* name;
    const char* resultType;   // W type of the result
    const char* local;        // declaration of the local value R
    const char* expected;     // Pascal line of the assignment
};

class FunctionResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(FunctionResult, AssignmentCopiesTheValueIntoTheResultVariable) {
    const ResultCase& c = GetParam();
    const std::string source = std::string("SOIENT X UN ENTIER; F UNE FONCTION(") + c.resultType +
                               ");\nDEBUT X := 1 FIN\n"
                               "FONCTION F(N) : " + c.resultType + ";\nSOIENT N UN ENTIER; " +
                               c.local + ";\nDEBUT\n  F := R\nFIN\n";
    translator::test::Workspace ws;
    ASSERT_EQ(ws.translate(source).kind, translator::RunOutcome::Kind::Success);
    const std::string program = ws.read("Prog_Pascal.txt");
    EXPECT_TRUE(translator::contains(program, c.expected)) << program;
    EXPECT_TRUE(translator::contains(program, "F := F2 ;")) << program;
}

INSTANTIATE_TEST_SUITE_P(
    Results, FunctionResult,
    ::testing::Values(
        ResultCase{"Structure", "STRUCTURE (ENTIER, CHAINE)", "R UNE STRUCTURE (ENTIER, CHAINE)",
                   "F2^ := R^"},
        ResultCase{"Array", "VECTEUR(4) DE ENTIERS", "R UN VECTEUR(4) DE ENTIERS", "F2^ := R^"},
        ResultCase{"List", "LISTE DE ENTIERS", "R UNE LISTE DE ENTIERS", "F2 := R"},
        ResultCase{"Integer", "ENTIER", "R UN ENTIER", "F2 := R"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

} // namespace
