// The C library itself: every block compiles for every kind of type, and the
// routines behave as W says (docs/operations_w.md), checked by compiling
// small programs with gcc (and clang when installed) and running them.
#include <gtest/gtest.h>

#include "c_program.h"
#include "c_types.h"
#include "routine_names.h"
#include "runtime_selection.h"

namespace {

using c_translator::Type;
using c_translator::TypeKind;
using c_translator::TypeRef;
using c_translator::test::CProgram;
using c_translator::test::RunResult;

const TypeRef I = Type::scalar(TypeKind::Integer);
const TypeRef B = Type::scalar(TypeKind::Boolean);
const TypeRef C = Type::scalar(TypeKind::Char);
const TypeRef S = Type::scalar(TypeKind::String);

TypeRef list(TypeRef e) { return Type::machine(TypeKind::List, std::move(e)); }
TypeRef stack(TypeRef e) { return Type::machine(TypeKind::Stack, std::move(e)); }
TypeRef queue(TypeRef e) { return Type::machine(TypeKind::Queue, std::move(e)); }
TypeRef tree(TypeRef e) { return Type::machine(TypeKind::BinaryTree, std::move(e)); }
// The order comes first here, as in the key M3I, although Type::machine takes it last.
TypeRef mtree(int order, TypeRef e) { return Type::machine(TypeKind::MTree, std::move(e), order); }
TypeRef bilist(TypeRef e) { return Type::machine(TypeKind::BiList, std::move(e)); }

// When type is set, the section is ignored, since the type decides it; this is why the tables
// below leave it empty. The field counts from 1 and matters only for blocks written once per
// field.
struct Need {
    TypeRef type; // null for a shared section
    std::string section, block;
    int field = 0;
};

// A complete program: the runtime blocks asked for, then `main`.
std::string programWith(const std::vector<Need>& needs, const std::string& main) {
    c_translator::RuntimeSelection selection(c_translator::test::sourceLibrary());
    // Asked for here so that no table of needs has to name it; a repeated request adds nothing.
    selection.require("BASE", "ENTETE");
    for (const Need& n : needs) {
        if (n.type) selection.require(n.type, n.block, n.field);
        else selection.require(n.section, n.block);
    }
    // The main function comes after the runtime text because C wants a function declared before it
    // is called. An empty body still gives a valid program, which returns 0.
    return c_translator::test::joinedLines(selection.emit()) + "int main(void)\n{\n" + main + "\n    return 0;\n}\n";
}

std::vector<std::string> availableCompilers() {
    std::vector<std::string> compilers = {"gcc"};
    if (c_translator::test::haveCompiler("clang")) compilers.push_back("clang");
    return compilers;
}

// Compiles with every compiler, strictly, and runs the gcc build.
RunResult compileAndRun(const std::string& source, const std::string& input = "") {
    RunResult result;
    // Each compiler works on its own copy of the source in its own folder. A failed compilation is
    // recorded without stopping the loop, so the gcc run is still tried and then reports a shell
    // error code.
    for (const std::string& compiler : availableCompilers()) {
        CProgram program(source);
        EXPECT_TRUE(program.compile(compiler)) << compiler << ":\n" << program.log() << "\n" << source;
        // The clang build is only a check of the warnings; the result returned is that of gcc,
        // which is in the list on every machine.
        if (compiler == "gcc") result = program.run(input);
    }
    return result;
}

// A program compiled once by each compiler; the gcc build runs as often as
// a table of cases needs. The case number reaches the program in the
// environment variable CAS.
class CompiledProgram {
  public:
    // The gcc program is a member because its folder, with the executable, must last as long as
    // the runs. The clang one is local: its folder goes as soon as its messages have been checked.
    explicit CompiledProgram(const std::string& source) : gcc_(source) {
        EXPECT_TRUE(gcc_.compile("gcc")) << gcc_.log() << "\n" << source;
        if (c_translator::test::haveCompiler("clang")) {
            CProgram clang(source);
            EXPECT_TRUE(clang.compile("clang")) << clang.log();
        }
    }
    RunResult run(const std::string& input, int number = 0) const {
        // The text is placed in front of ./prog in the shell command, so the variable is set for
        // that run alone. A program without a switch ignores the default 0.
        return gcc_.run(input, "CAS=" + std::to_string(number));
    }

  private:
    CProgram gcc_;
};

// The body of main that runs case number CAS of a table of statements.
std::string caseSwitch(const std::string& start, const std::vector<std::string>& cases) {
    // The start statements run in every case, before the switch. The variable CAS must be set,
    // since atoi gets the result of getenv directly: such a program has to be run through
    // CompiledProgram::run, not compileAndRun. A case should begin with a statement, because C11
    // does not accept a declaration right after a label.
    std::string body = start + "\n    switch (atoi(getenv(\"CAS\"))) {\n";
    for (size_t i = 0; i < cases.size(); ++i)
        body += "    case " + std::to_string(i) + ":\n" + cases[i] + "\n        break;\n";
    return body + "    }";
}

// Every block of every section, for types of every kind, compiles. Routines
// unused by the empty main are allowed here only.
TEST(RuntimeLibrary, EveryBlockCompilesForEveryKindOfType) {
    const TypeRef record = Type::structure({I, Type::array({3}, S), S, B});
    const TypeRef pair = Type::structure({S, I});
    // The table varies what changes the generated text: scalar, string, structure, array and
    // machine elements, static and dynamic composites, and files with and without strings or a
    // header. A new kind of type or a new condition in the library needs a line here to be
    // compiled by this test.
    const std::vector<TypeRef> types = {
        list(I), list(S), bilist(C), queue(B), stack(S), tree(I), mtree(3, S),
        list(record), bilist(pair), queue(Type::structure({B, C})), stack(Type::array({2}, I)),
        tree(pair), mtree(4, Type::structure({I, S})), tree(Type::structure({C, I}, true)),
        stack(list(S)), queue(stack(I)), list(Type::array({2, 2}, I)),
        Type::array({10}, I), Type::array({2, 3}, S), Type::array({4}, pair, true),
        Type::array({3}, record), Type::array({2}, list(I)),
        Type::structure({I, Type::array({5}, C), S, B}), Type::structure({S, Type::array({2}, I)}, true),
        Type::file(I, {}), Type::file(S, {}), Type::file(Type::array({3}, I), {B}),
        Type::file(Type::structure({I, S, Type::array({2}, I)}), {I, S}),
        Type::file(Type::array({2}, S), {S}), Type::file(Type::structure({Type::array({3}, S), C}), {}),
    };
    const auto& library = c_translator::test::sourceLibrary();
    std::vector<Need> needs;
    for (const c_translator::Section& section : library.sections()) {
        // The blocks of a typed section can only be filled for a given type; the second loop takes
        // care of them.
        if (c_translator::isTypedSection(section.name)) continue;
        for (const c_translator::Block& block : section.blocks)
            if (block.name != "AVERTISSEMENTS") needs.push_back({nullptr, section.name, block.name});
    }
    for (const TypeRef& type : types) {
        const c_translator::Instance in = c_translator::instanceFor(*type);
        // Any one of these four conditions means that the elements can be compared. INFERIEUR and
        // the blocks that build search trees from values make no sense without an order, so they
        // are skipped for the other types.
        const bool ordered = in.conditions.count("ordre direct") || in.conditions.count("ordre chaine") ||
                             in.conditions.count("ordre champ direct") ||
                             in.conditions.count("ordre champ chaine");
        // The library must hold the section of each type in the table, as the result of find is
        // used directly.
        for (const c_translator::Block& block : library.find(in.section)->blocks) {
            // The test on the prefix covers both CREER_ARB and CREER_ARM.
            const bool needsOrder = block.name == "INFERIEUR" || block.name.rfind("CREER_AR", 0) == 0;
            if (needsOrder && !ordered) continue;
            const bool inOut = block.name == "LIRE" || block.name == "ECRIRE";
            // An element that is itself a machine, as in a stack of lists or an array of lists,
            // has no reading or writing routine to call. A structure has no element type, hence
            // the null test first.
            if (inOut && type->element && c_translator::isMachine(*type->element)) continue;
            // The blocks that only a file with strings, or with a header, has.
            const bool strings = block.name == "VERS_FICHIER" || block.name == "DEPUIS_FICHIER";
            if (strings && !in.conditions.count("chaines")) continue;
            const bool header = block.name == "LIRE_ENTETE" || block.name == "ECRIRE_ENTETE";
            if (header && in.section == "FICHIER" && !in.conditions.count("entete")) continue;
            if (!c_translator::isPerFieldBlock(in.section, block.name)) {
                needs.push_back({type, "", block.name});
                continue;
            }
            // For a file the repeated blocks follow the fields of the header, for the other
            // sections those of the structure. The file of (ENTIER, CHAINE, VECTEUR) with the
            // header I, S thus asks for fields 1 and 2, and a file without a header asks for none.
            const size_t count = in.section == "FICHIER" ? in.headerFields.size() : in.fields.size();
            for (size_t f = 1; f <= count; ++f) needs.push_back({type, "", block.name, static_cast<int>(f)});
        }
    }
    const std::string source = programWith(needs, "");
    for (const std::string& compiler : availableCompilers()) {
        CProgram program(source);
        // The empty main calls nothing, and with -Wall and -Werror a static function without a
        // caller would stop the compilation.
        EXPECT_TRUE(program.compile(compiler, "-Wno-unused-function")) << compiler << ":\n"
                                                                        << program.log() << "\n" << source;
    }
}

// A macro and not a constant, because the compiler joins only adjacent string literals.
#define HORS " ne tient pas dans un ENTIER (de -2147483648 à 2147483647)"

TEST(RuntimeLibrary, IntegerOperationsFaultInsteadOfOverflowing) {
    const std::vector<Need> needs = {{nullptr, "ENTIERS", "SOMME"},     {nullptr, "ENTIERS", "DIFFERENCE"},
                                     {nullptr, "ENTIERS", "PRODUIT"},   {nullptr, "ENTIERS", "QUOTIENT"},
                                     {nullptr, "ENTIERS", "OPPOSE"},    {nullptr, "STANDARD", "MOD"},
                                     {nullptr, "STANDARD", "EXP"},      {nullptr, "ECRIRE", "ENTIER"}};
    // Division cuts towards zero and MOD takes the sign of its first operand: -7 gives -3 and -1.
    // MOD(INT_MIN, -1) must be 0, where the plain C operator has undefined behaviour. EXP with a
    // negative exponent gives the whole part, so 5 gives 0 and -1 gives -1. The last four lines,
    // like EXP(-2, 31), reach or approach a limit without crossing it.
    const RunResult ok = compileAndRun(programWith(needs, R"C(
    w_ecrire_entier(w_quotient(-7, 2));
    w_ecrire_entier(MOD(-7, 2));
    w_ecrire_entier(MOD(7, -2));
    w_ecrire_entier(MOD(INT_MIN, -1));
    w_ecrire_entier(EXP(2, 10));
    w_ecrire_entier(EXP(-2, 31));
    w_ecrire_entier(EXP(-1, 2147483647));
    w_ecrire_entier(EXP(0, 2147483647));
    w_ecrire_entier(EXP(-1, -3));
    w_ecrire_entier(EXP(5, -1));
    w_ecrire_entier(w_somme(2147483646, 1));
    w_ecrire_entier(w_difference(-2147483647, 1));
    w_ecrire_entier(w_produit(-65536, 32768));
    w_ecrire_entier(w_oppose(2147483647));)C"));
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(ok.out, "-3\n-1\n1\n0\n1024\n-2147483648\n-1\n0\n-1\n0\n2147483647\n-2147483648\n-2147483648\n"
                      "-2147483647\n");
    // Most overflow cases sit near the limit: EXP(2, 31) is 2147483648, one too many, and negating
    // INT_MIN gives the same number. EXP(-3, 21) is -10460353203, past the lower limit.
    const struct {
        const char* expression;
        const char* message;
    } faults[] = {
        {"w_somme(2147483647, 1)", "Dépassement de capacité : 2147483647 + 1" HORS},
        {"w_difference(-2147483647, 2)", "Dépassement de capacité : -2147483647 - 2" HORS},
        {"w_produit(65536, 65536)", "Dépassement de capacité : 65536 * 65536" HORS},
        {"w_quotient(5, 0)", "Division par zéro : 5 / 0"},
        {"w_quotient(INT_MIN, -1)", "Dépassement de capacité : -2147483648 / -1" HORS},
        {"w_oppose(INT_MIN)", "Dépassement de capacité : -(-2147483648)" HORS},
        {"MOD(5, 0)", "Division par zéro : MOD(5, 0)"},
        {"EXP(2, 31)", "Dépassement de capacité : EXP(2, 31)" HORS},
        {"EXP(-3, 21)", "Dépassement de capacité : EXP(-3, 21)" HORS},
    };
    std::vector<std::string> cases;
    // Each expression is wrapped in a write, so a routine that returned instead of stopping would
    // add a second line to the output.
    for (const auto& f : faults) cases.push_back(std::string("        w_ecrire_entier(") + f.expression + ");");
    const CompiledProgram program(programWith(needs, caseSwitch("    w_ecrire_entier(1);", cases)));
    for (size_t i = 0; i < std::size(faults); ++i) {
        const RunResult r = program.run("", static_cast<int>(i));
        EXPECT_EQ(r.exitCode, 1) << faults[i].expression;
        // The 1 written before the switch must still appear: a fault may not lose what the program
        // has already printed.
        EXPECT_EQ(r.out, "1\n") << faults[i].expression;
        EXPECT_EQ(r.err, std::string(faults[i].message) + "\n") << faults[i].expression;
    }
}

TEST(RuntimeLibrary, StringsHoldAtMost255CharactersAndCompareByCharacter) {
    // Thirty times ten characters make 300, cut to 255; character 255 is then the 4 of the
    // twenty-sixth group. Positions 0 and 256 give an empty string, not a fault. Changing t leaves
    // s as it was, since the assignment copies the characters. The bytes of é compare as unsigned,
    // so they come after z. ALEACHAINE brings 300 down to 255 and -2 up to 0.
    const RunResult r = compileAndRun(programWith({{nullptr, "CHAINES", "LITTERAL"}, {nullptr, "CHAINES", "CONCATENER"},
                                               {nullptr, "CHAINES", "COMPARER"}, {nullptr, "CHAINES", "CAR_EN_CHAINE"},
                                               {nullptr, "STANDARD", "LONGCHAINE"}, {nullptr, "STANDARD", "CARACT"},
                                               {nullptr, "STANDARD", "ALEACHAINE"}, {nullptr, "ECRIRE", "CHAINE"},
                                               {nullptr, "ECRIRE", "ENTIER"}, {nullptr, "ECRIRE", "BOOLEEN"}},
                                              R"C(
    Chaine s = w_chaine(""), t;
    int k;
    for (k = 0; k < 30; k++)
        s = w_concatener(s, w_chaine("0123456789"));
    w_ecrire_entier(LONGCHAINE(s));
    t = s;
    t.c[0] = 'x';
    w_ecrire_chaine(CARACT(s, 1));
    w_ecrire_chaine(CARACT(t, 1));
    w_ecrire_chaine(CARACT(s, 255));
    w_ecrire_entier(LONGCHAINE(CARACT(s, 256)));
    w_ecrire_entier(LONGCHAINE(CARACT(s, 0)));
    w_ecrire_booleen(w_comparer(w_chaine("abc"), w_chaine("abd")) < 0);
    w_ecrire_booleen(w_comparer(w_chaine("ab"), w_chaine("abc")) < 0);
    w_ecrire_booleen(w_comparer(w_chaine("\xc3\xa9"), w_chaine("z")) > 0);
    w_ecrire_chaine(w_concatener(w_car_en_chaine('v'), w_chaine("1")));
    w_ecrire_entier(LONGCHAINE(ALEACHAINE(300)));
    w_ecrire_entier(LONGCHAINE(ALEACHAINE(-2)));)C"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "255\n0\nx\n4\n0\n0\nTRUE\nTRUE\nTRUE\nv1\n255\n0\n");
}

TEST(RuntimeLibrary, ReadingTakesOneLinePerValue) {
    const std::vector<Need> needs = {{nullptr, "LIRE", "ENTIER"},  {nullptr, "LIRE", "BOOLEEN"},
                                     {nullptr, "LIRE", "CAR"},     {nullptr, "LIRE", "CHAINE"},
                                     {nullptr, "ECRIRE", "ENTIER"}, {nullptr, "ECRIRE", "BOOLEEN"},
                                     {nullptr, "ECRIRE", "CAR"},   {nullptr, "ECRIRE", "CHAINE"}};
    // Each value is written as soon as it is read, so a faulty input still prints the values
    // before the fault; the loop below therefore looks only at the message.
    const std::string readAll = R"C(
    w_ecrire_entier(w_lire_entier("N"));
    w_ecrire_booleen(w_lire_booleen("B"));
    w_ecrire_booleen(w_lire_booleen("B"));
    w_ecrire_car(w_lire_car("C"));
    w_ecrire_chaine(w_lire_chaine("S"));
    w_ecrire_entier(w_lire_entier("N"));)C";
    // The integer skips the empty line and the spaces around it, and a boolean may mix capitals
    // and small letters. The string keeps its spaces and its comma and loses only the line ending,
    // here a carriage return and a newline. The last value has no newline after it and is still
    // read.
    const RunResult r = compileAndRun(programWith(needs, readAll), "\n  -42 \ntrue\n FaLsE \nx \r\n un, deux \r\n+7");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "-42\nTRUE\nFALSE\nx\n un, deux \n7\n");
    // One character more than a CHAINE can hold.
    const std::string tooLong(256, 'a');
    // Unlike the integer, the boolean and the character do not skip an empty line: it is refused
    // as a value. The é is refused for C because it takes two bytes in UTF-8. The names N, B, C
    // and S in the messages are the texts passed to the reading routines.
    const struct {
        std::string input;
        std::string message;
    } faults[] = {
        {"12x\n", "Valeur « 12x » lue pour N : un nombre entier est attendu"},
        {"12 34\n", "Valeur « 12 34 » lue pour N : un nombre entier est attendu"},
        {"2147483648\n", "Valeur « 2147483648 » lue pour N : le nombre ne tient pas dans un ENTIER (de "
                         "-2147483648 à 2147483647)"},
        {"-\n", "Valeur « - » lue pour N : un nombre entier est attendu"},
        {"", "Plus de données : LIRE attend une valeur pour N, mais l'entrée est finie"},
        {"1\noui\n", "Valeur « oui » lue pour B : TRUE ou FALSE est attendu"},
        {"1\n\ntrue\n", "Valeur «  » lue pour B : TRUE ou FALSE est attendu"},
        {"1\ntrue\nfalse\nxy\n", "Valeur « xy » lue pour C : un seul caractère est attendu"},
        {"1\ntrue\nfalse\n\n", "Valeur «  » lue pour C : un caractère est attendu"},
        {"1\ntrue\nfalse\n\xc3\xa9\n", "Valeur « \xc3\xa9 » lue pour C : un seul caractère est attendu"},
        {"1\ntrue\nfalse\nx\n", "Plus de données : LIRE attend une valeur pour S, mais l'entrée est finie"},
        {"1\ntrue\nfalse\nx\n" + tooLong + "\n", "lue pour S : une CHAINE a 255 caractères au plus"},
    };
    const CompiledProgram program(programWith(needs, readAll));
    for (const auto& f : faults) {
        const RunResult e = program.run(f.input);
        EXPECT_EQ(e.exitCode, 1) << f.input;
        EXPECT_NE(e.err.find(f.message), std::string::npos) << f.input << " -> " << e.err;
    }
}

TEST(RuntimeLibrary, WholeArraysAndStructuresAreReadAndWrittenValueByValue) {
    const TypeRef record = Type::structure({S, Type::array({3}, I), B});
    // In the C text these types are V2_2I and V2TIC, and the record above them is TSV3IB.
    const TypeRef M = Type::array({2, 2}, I), E = Type::array({2}, Type::structure({I, C}));
    const std::vector<Need> needs = {{record, "", "NOUVEAU"}, {record, "", "LIRE"}, {record, "", "ECRIRE"},
                                     {M, "", "NOUVEAU"},      {M, "", "LIRE"},      {M, "", "ECRIRE"},
                                     {E, "", "NOUVEAU"},      {E, "", "LIRE"},      {E, "", "ECRIRE"}};
    const std::string body = R"C(
    Struct_TSV3IB *s = NOUVEAU_TSV3IB();
    Tab_V2_2I *m = NOUVEAU_V2_2I();
    Tab_V2TIC *e = NOUVEAU_V2TIC();
    LIRE_TSV3IB(s, "S");
    LIRE_V2_2I(m, "M");
    LIRE_V2TIC(e, "E");
    ECRIRE_TSV3IB(s, "S");
    ECRIRE_V2_2I(m, "M");
    ECRIRE_V2TIC(e, "E");)C";
    const CompiledProgram program(programWith(needs, body));
    // The first five lines fill the record, the next four M and the last four E. The comma in the
    // first line does not split it, as a line is one value.
    const RunResult r = program.run("nom, prénom\n4\n5\n6\ntrue\n1\n2\n3\n4\n7\na\n8\nb\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "nom, prénom\n4\n5\n6\nTRUE\n1\n2\n3\n4\n7\na\n8\nb\n");
    // The message names the exact place, built from the name given and the indices: the third
    // integer of field 2 is STRUCT(S, 2)[3]. The fourth value of M is M[2, 2], so the last index
    // moves fastest.
    const struct {
        const char* input;
        const char* message;
    } faults[] = {
        {"x\n4\n5\nsix\n", "Valeur « six » lue pour STRUCT(S, 2)[3] :"},
        {"x\n4\n5\n6\ntrue\n1\n2\n3\nquatre\n", "Valeur « quatre » lue pour M[2, 2] :"},
        {"x\n4\n5\n6\ntrue\n1\n2\n3\n4\n7\na\nhuit\n", "Valeur « huit » lue pour STRUCT(E[2], 1) :"},
    };
    for (const auto& f : faults) {
        const RunResult e = program.run(f.input);
        EXPECT_EQ(e.exitCode, 1) << f.input;
        EXPECT_NE(e.err.find(f.message), std::string::npos) << f.input << " -> " << e.err;
    }
}

TEST(RuntimeLibrary, MachinesCopyStructuresExceptBidirectionalLists) {
    const TypeRef pair = Type::structure({I, S});
    const TypeRef L = list(pair), R = bilist(pair), P = stack(pair);
    const std::vector<Need> needs = {
        {L, "", "ALLOUER"},       {L, "", "AFF_VAL"},    {L, "", "VALEUR"},        {R, "", "ALLOUER"},
        {R, "", "AFF_VAL"},       {R, "", "VALEUR"},     {P, "", "CREERPILE"},     {P, "", "EMPILER"},
        {P, "", "DEPILER"},       {pair, "", "NOUVEAU"}, {pair, "", "AFF_STRUCT", 1},
        {pair, "", "STRUCT", 1},  {nullptr, "ECRIRE", "ENTIER"}};
    // The same structure, with 1 in its first field, goes into a list, a bidirectional list and a
    // stack, and is then changed to 2. The list and the stack still give 1 because they hold
    // copies; the bidirectional list gives 2 because it refers to the structure itself. The second
    // DEPILER meets an empty stack, which is why the exit code expected is 1.
    const RunResult r = compileAndRun(programWith(needs, R"C(
    Struct_TIS *s = NOUVEAU_TIS(), *t = NOUVEAU_TIS();
    Pointeur_LTIS l;
    Pointeur_RTIS b;
    Pointeur_PTIS p;
    AFF_STRUCT1_TIS(s, 1, "AFF_STRUCT(S, 1, 1)");
    ALLOUER_LTIS(&l);
    AFF_VAL_LTIS(l, s, "AFF_VAL(L, S)");
    ALLOUER_RTIS(&b);
    AFF_VAL_RTIS(b, s, "AFF_VAL(B, S)");
    CREERPILE_PTIS(&p);
    EMPILER_PTIS(&p, s);
    AFF_STRUCT1_TIS(s, 2, "AFF_STRUCT(S, 1, 2)");
    w_ecrire_entier(STRUCT1_TIS(VALEUR_LTIS(l, "VALEUR(L)"), "STRUCT(VALEUR(L), 1)"));
    w_ecrire_entier(STRUCT1_TIS(VALEUR_RTIS(b, "VALEUR(B)"), "STRUCT(VALEUR(B), 1)"));
    DEPILER_PTIS(&p, &t, "DEPILER(P, T)");
    w_ecrire_entier(STRUCT1_TIS(t, "STRUCT(T, 1)"));
    DEPILER_PTIS(&p, &t, "DEPILER(P, T)");)C"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "1\n2\n1\n");
    EXPECT_EQ(r.err, "DEPILER(P, T) : la pile P est vide\n");
}

TEST(RuntimeLibrary, SearchTreesFromValueLists) {
    const TypeRef A = tree(I), M = mtree(3, I), N = mtree(3, Type::structure({S, I}));
    const std::vector<Need> needs = {{A, "", "CREER_ARB"}, {A, "", "INFO"},     {A, "", "FG"},
                                     {A, "", "FD"},        {A, "", "PERE"},     {M, "", "CREER_ARM"},
                                     {M, "", "INFOR"},     {M, "", "FILS"},     {M, "", "DEGRE"},
                                     {N, "", "CREER_ARM"}, {N, "", "INFOR"},    {N, "", "FILS"},
                                     {nullptr, "ECRIRE", "ENTIER"},             {nullptr, "ECRIRE", "CHAINE"},
                                     {nullptr, "CHAINES", "LITTERAL"}};
    // In the binary tree 60 is the left son of 70, and 40 has 30 for father. In the tree of order
    // 3 the root keeps two values in order, 10 and 20; 5 goes to its first son, 15 to the second,
    // 30 and 25 to the third, and 40 below that one. The structures are ordered by their string: c
    // joins m in the root and x goes to the third son.
    const RunResult r = compileAndRun(programWith(needs, R"C(
    Pointeur_AI a;
    Pointeur_M3I m;
    Pointeur_M3TSI n;
    CREER_ARB_AI(&a, (int[]){50, 30, 70, 20, 40, 60}, 6);
    w_ecrire_entier(INFO_AI(FG_AI(FD_AI(a, "FD(A)"), "FG(FD(A))"), "INFO(FG(FD(A)))"));
    w_ecrire_entier(INFO_AI(PERE_AI(FD_AI(FG_AI(a, "t"), "t"), "t"), "t"));
    CREER_ARM_M3I(&m, (int[]){20, 10, 30, 5, 15, 25, 40}, 7);
    w_ecrire_entier(DEGRE_M3I(m, "t"));
    w_ecrire_entier(INFOR_M3I(m, 1, "t"));
    w_ecrire_entier(INFOR_M3I(m, 2, "t"));
    w_ecrire_entier(INFOR_M3I(FILS_M3I(m, 2, "t"), 1, "t"));
    w_ecrire_entier(INFOR_M3I(FILS_M3I(m, 3, "t"), 2, "t"));
    w_ecrire_entier(INFOR_M3I(FILS_M3I(FILS_M3I(m, 3, "t"), 3, "t"), 1, "t"));
    CREER_ARM_M3TSI(&n, (Struct_TSI *[]){&(Struct_TSI){w_chaine("m"), 1}, &(Struct_TSI){w_chaine("c"), 2},
                                         &(Struct_TSI){w_chaine("x"), 3}}, 3);
    w_ecrire_chaine(INFOR_M3TSI(n, 1, "t")->champ1);
    w_ecrire_chaine(INFOR_M3TSI(FILS_M3TSI(n, 3, "t"), 1, "t")->champ1);
    w_ecrire_entier(INFOR_M3I(m, 4, "INFOR(M, 4)"));)C"));
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "60\n30\n2\n10\n20\n15\n30\n40\nc\nx\n");
    // The final call goes out of range on purpose. The number is checked against 1..3, the order
    // of the tree, although this root holds only two values.
    EXPECT_EQ(r.err, "INFOR(M, 4) : le numéro 4 est hors de 1..3\n");
}

TEST(RuntimeLibrary, ArraysCheckTheirBoundsAndFillInIndexOrder) {
    const TypeRef M = Type::array({2, 3}, I), D = Type::array({4}, S, true);
    const std::vector<Need> needs = {{M, "", "NOUVEAU"},   {M, "", "INIT_TAB"},    {M, "", "ELEMENT"},
                                     {M, "", "AFF_ELEMENT"}, {D, "", "ALLOC_TAB"}, {D, "", "LIBER_TAB"},
                                     {D, "", "ELEMENT"},   {D, "", "INIT_TAB"},    {nullptr, "ECRIRE", "ENTIER"},
                                     {nullptr, "ECRIRE", "CHAINE"}, {nullptr, "CHAINES", "LITTERAL"}};
    // Five values for six places are laid out row by row: M[1, 3] is 3, M[2, 2] is 5, and M[2, 3]
    // keeps 0. The struct assignment copies the whole array, so the later 9 does not reach copie.
    // INIT_TAB accepts a dynamic array that is still NULL. After LIBER_TAB and ALLOC_TAB the
    // string is empty again, hence the empty line at the end of the expected output.
    const std::string start = R"C(
    Tab_V2_3I *m = NOUVEAU_V2_3I(), *copie = NOUVEAU_V2_3I();
    Tab_W4S *d = NULL;
    INIT_TAB_V2_3I(&m, (int[]){1, 2, 3, 4, 5}, 5);
    w_ecrire_entier(ELEMENT_V2_3I(m, 1, 3, "ELEMENT(M[1, 3])"));
    w_ecrire_entier(ELEMENT_V2_3I(m, 2, 2, "ELEMENT(M[2, 2])"));
    w_ecrire_entier(ELEMENT_V2_3I(m, 2, 3, "ELEMENT(M[2, 3])"));
    *copie = *m;
    AFF_ELEMENT_V2_3I(m, 1, 1, 9, "AFF_ELEMENT(M[...])");
    w_ecrire_entier(ELEMENT_V2_3I(copie, 1, 1, "ELEMENT(U[1, 1])"));
    INIT_TAB_W4S(&d, (Chaine[]){w_chaine("a"), w_chaine("b")}, 2);
    w_ecrire_chaine(ELEMENT_W4S(d, 2, "ELEMENT(D[2])"));
    LIBER_TAB_W4S(&d);
    ALLOC_TAB_W4S(&d);
    w_ecrire_chaine(ELEMENT_W4S(d, 2, "ELEMENT(D[2])"));
    LIBER_TAB_W4S(&d);)C";
    // The last case relies on the final LIBER_TAB of the start text, which leaves d null.
    const CompiledProgram program(programWith(needs, caseSwitch(start, {
        "        w_ecrire_entier(ELEMENT_V2_3I(m, 3, 1, \"ELEMENT(M[3, 1])\"));",
        "        AFF_ELEMENT_V2_3I(m, 1, 0, 5, \"AFF_ELEMENT(M[...])\");",
        "        w_ecrire_chaine(ELEMENT_W4S(d, 1, \"ELEMENT(D[1])\"));"})));
    // The index messages take the array's name from the text passed, but the indices from the call
    // itself: M[...] becomes M[1, 0]. The message for a null array quotes the whole text.
    const char* messages[] = {"Indice hors limites : M[3, 1], bornes 1..2, 1..3",
                              "Indice hors limites : M[1, 0], bornes 1..2, 1..3",
                              "ELEMENT(D[1]) : D vaut NIL, il ne désigne aucun objet"};
    for (int i = 0; i < 3; ++i) {
        const RunResult r = program.run("", i);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "3\n5\n0\n1\nb\n\n");
        EXPECT_EQ(r.err, std::string(messages[i]) + "\n");
    }
}

TEST(RuntimeLibrary, FilesKeepTheirHeaderInACompanionFile) {
    const TypeRef record = Type::structure({I, S, Type::array({2}, I)});
    // The key of this type is TISV2IEIS: the record, then E, then the two header fields. The file
    // G has no header and its key is just I.
    const TypeRef F = Type::file(record, {I, S});
    const TypeRef G = Type::file(I, {});
    // The header routines exist once per field, so they are asked for with 1 and 2.
    std::vector<Need> needs = {{F, "", "OUVRIR"},  {F, "", "FERMER"},    {F, "", "ECRIRESEQ"},
                               {F, "", "LIRESEQ"}, {F, "", "LIREDIR"},   {F, "", "ECRIREDIR"},
                               {F, "", "RAJOUTER"}, {F, "", "FINFICH"},  {F, "", "ALLOC_BLOC"},
                               {F, "", "ENTETE", 1}, {F, "", "ENTETE", 2}, {F, "", "AFF_ENTETE", 1},
                               {F, "", "AFF_ENTETE", 2}, {record, "", "NOUVEAU"}, {G, "", "OUVRIR"},
                               {nullptr, "ECRIRE", "ENTIER"},
                               {nullptr, "ECRIRE", "CHAINE"}, {nullptr, "ECRIRE", "BOOLEEN"},
                               {nullptr, "CHAINES", "LITTERAL"}};
    // Three records with 10, 20 and 30 in the second place of their array give the sum 60. Records
    // count from 1, so LIREDIR 2 finds deux. After RAJOUTER the file has four records and
    // ALLOC_BLOC gives 5, the next number. Opening again with N empties the file: the header field
    // is back to 0 and the end is reached at once. The last line opens a missing file with A to
    // end on a fault.
    const RunResult r = compileAndRun(programWith(needs, R"C(
    FichierW *f = NULL, *g = NULL;
    Struct_TISV2I *e = NOUVEAU_TISV2I();
    int k, n;
    OUVRIR_TISV2IEIS(&f, w_chaine("eleves.dat"), w_chaine("N"));
    for (k = 1; k <= 3; k++) {
        e->champ1 = k;
        e->champ2 = w_chaine(k == 2 ? "deux" : "autre");
        e->champ3->e[1] = 10 * k;
        ECRIRESEQ_TISV2IEIS(f, e);
    }
    AFF_ENTETE1_TISV2IEIS(f, 3);
    AFF_ENTETE2_TISV2IEIS(f, w_chaine("classe"));
    FERMER_TISV2IEIS(&f);
    OUVRIR_TISV2IEIS(&f, w_chaine("eleves.dat"), w_chaine("A"));
    w_ecrire_entier(ENTETE1_TISV2IEIS(f));
    w_ecrire_chaine(ENTETE2_TISV2IEIS(f));
    n = 0;
    while (!FINFICH_TISV2IEIS(f)) {
        LIRESEQ_TISV2IEIS(f, e);
        n = n + e->champ3->e[1];
    }
    w_ecrire_entier(n);
    LIREDIR_TISV2IEIS(f, 2, e);
    w_ecrire_chaine(e->champ2);
    e->champ1 = 99;
    RAJOUTER_TISV2IEIS(f, e);
    ECRIREDIR_TISV2IEIS(f, 1, e);
    w_ecrire_entier(ALLOC_BLOC_TISV2IEIS(f));
    LIREDIR_TISV2IEIS(f, 1, e);
    w_ecrire_entier(e->champ1);
    FERMER_TISV2IEIS(&f);
    OUVRIR_TISV2IEIS(&f, w_chaine("eleves.dat"), w_chaine("N"));
    w_ecrire_entier(ENTETE1_TISV2IEIS(f));
    w_ecrire_booleen(FINFICH_TISV2IEIS(f));
    OUVRIR_I(&g, w_chaine("absent.dat"), w_chaine("A"));)C"));
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "3\nclasse\n60\ndeux\n5\n99\n0\nTRUE\n");
    EXPECT_EQ(r.err, "Erreur de fichier : fichier introuvable : absent.dat\n");
}

TEST(RuntimeLibrary, FileFaultsNameTheFault) {
    const TypeRef F = Type::file(I, {});
    const std::vector<Need> needs = {{F, "", "OUVRIR"}, {F, "", "LIRESEQ"}, {F, "", "LIREDIR"},
                                     {F, "", "ECRIRESEQ"}, {F, "", "FERMER"}, {nullptr, "CHAINES", "LITTERAL"}};
    // The file holds one record and the position is just after it, so a sequential read fails at
    // once and only record 1 exists. All the runs share one folder, and opening with N makes each
    // of them start from an empty x.dat.
    const std::string start = "    FichierW *f = NULL;\n    int b = 7;\n"
                              "    OUVRIR_I(&f, w_chaine(\"x.dat\"), w_chaine(\"N\"));\n"
                              "    ECRIRESEQ_I(f, &b);\n";
    // The two cases after FERMER must give the same message, whether the next call reads or closes
    // again. The last two fail in OUVRIR itself, on the empty name and on the unknown mode.
    const struct {
        const char* statements;
        const char* message;
    } cases[] = {
        {"    LIRESEQ_I(f, &b);\n", "Erreur de fichier : lecture après la fin du fichier : x.dat"},
        {"    LIREDIR_I(f, 2, &b);\n", "Erreur de fichier : lecture hors du fichier, enregistrement 2 : x.dat"},
        {"    LIREDIR_I(f, 0, &b);\n", "Erreur de fichier : lecture hors du fichier, enregistrement 0 : x.dat"},
        {"    FERMER_I(&f);\n    LIRESEQ_I(f, &b);\n",
         "Erreur de fichier : le fichier n'est pas ouvert (OUVRIR manque, ou FERMER a déjà été fait)"},
        {"    FERMER_I(&f);\n    FERMER_I(&f);\n",
         "Erreur de fichier : le fichier n'est pas ouvert (OUVRIR manque, ou FERMER a déjà été fait)"},
        {"    OUVRIR_I(&f, w_chaine(\"\"), w_chaine(\"N\"));\n", "Erreur de fichier : nom de fichier vide : ''"},
        {"    OUVRIR_I(&f, w_chaine(\"x.dat\"), w_chaine(\"Z\"));\n",
         "Erreur de fichier : mode d'ouverture inconnu (N ou A attendu) : Z : x.dat"},
    };
    std::vector<std::string> statements;
    for (const auto& c : cases) statements.push_back(c.statements);
    const CompiledProgram program(programWith(needs, caseSwitch(start, statements)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const RunResult r = program.run("", static_cast<int>(i));
        EXPECT_EQ(r.exitCode, 1) << cases[i].statements;
        // The whole error output is compared, so a fault must write its single line and nothing
        // more.
        EXPECT_EQ(r.err, std::string(cases[i].message) + "\n") << cases[i].statements;
    }
}

} // namespace
