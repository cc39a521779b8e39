// The parser: every corpus algorithm gives a tree (golden dumps for a few),
// each syntax fault gives the message that names it on its line, deep
// nesting is refused with a clear message, and every error is listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "w/ast/dump.h"
#include "w/parse/parser.h"

namespace fs = std::filesystem;

namespace w {
namespace {

// Reads in binary mode, so line ends reach the parser and the golden comparison unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Keeps the parser's own order and leaves out the column, so these tests pin the line and the
// exact message but not the place within the line.
std::vector<std::string> Errors(const ParseResult& r) {
    std::vector<std::string> out;
    for (const Diagnostic& d : r.diagnostics) out.push_back(std::to_string(d.pos.line) + ": " + d.message);
    return out;
}

// An empty result means that the parse gave no diagnostic at all, which lets the same helper check
// accepted texts and refused ones.
std::string FirstError(const std::string& source) {
    const ParseResult r = parse(source);
    return r.diagnostics.empty() ? "" : Errors(r).front();
}

// An empty error list is not enough to pass: the body must hold statements too, so a parser that
// silently skipped the text would fail here. The checks are EXPECTs, so one bad file does not hide
// the others.
TEST(Parser, ReadsEveryCorpusAlgorithm) {
    int count = 0;
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".Alg") continue;
            ++count;
            const ParseResult r = parse(ReadFile(entry.path()));
            EXPECT_EQ(Errors(r), std::vector<std::string>{}) << entry.path();
            EXPECT_FALSE(r.program->body.empty()) << entry.path();
        }
    }
    // Without a minimum count, folders holding no .Alg file would let the loop run zero times and
    // the test pass.
    EXPECT_GE(count, 30);
}

// The golden trees: when a change of the tree is meant, review the new dump
// (w_dump FILE) line by line and replace the .tree file.
TEST(Parser, GoldenTrees) {
    const fs::path golden = fs::path(LW_SOURCE_DIR) / "w" / "tests" / "golden";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(golden)) {
        if (entry.path().extension() != ".tree") continue;
        ++count;
        // The stem pairs the files: NAME.tree is checked against NAME.Alg, sought first in the
        // corpus programs and then in the student examples.
        const std::string name = entry.path().stem().string();
        fs::path source = fs::path(LW_SOURCE_DIR) / "tests" / "corpus" / "programs" / (name + ".Alg");
        if (!fs::exists(source)) source = fs::path(LW_SOURCE_DIR) / "tree" / "Lw_exemples" / (name + ".Alg");
        const ParseResult r = parse(ReadFile(source));
        // The comparison is of whole texts, so a change of indentation or of a line end in the
        // dump fails as surely as a change of the tree.
        EXPECT_EQ(dumpTree(*r.program), ReadFile(entry.path())) << name;
    }
    // Guards against a golden folder without .tree files, where nothing would be compared.
    EXPECT_GE(count, 3);
}

TEST(Parser, TreeKeepsTypesPlacesAndTokenRanges) {
    const char* source =
        "SOIENT\n"
        "  P UNE PILE DE LISTES DE CHAINES;\n"
        "  A UN ARM(3) DE (ENTIER, CHAINE) DYNAMIQUE;\n"
        "  T UN TABLEAU(8, 2) DYNAMIQUE DE BOOLEENS;\n"
        "  F UN FICHIER DE (ENTIER, VECTEUR(5) DE CAR) ENTETE (ENTIER) BUFFER V, W;\n"
        "  G UNE FONCTION(LISTE);\n"
        "DEBUT\n"
        "  POUR I := 10, 1, -1 FPOUR;\n"
        "  POUR I := 1, N, 2 FPOUR;\n"
        "  POUR I := 1, N, - N FPOUR\n"
        "FIN\n";
    const ParseResult r = parse(source);
    // The streamed part runs only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(r.diagnostics.empty()) << Errors(r).front();
    // This refers into the tree that r holds, so r must stay alive as long as p is used.
    const Program& p = *r.program;
    ASSERT_EQ(p.decls.size(), 5u);
    // Plural type words come back in the singular: LISTES DE CHAINES reads LISTE DE CHAINE.
    EXPECT_EQ(typeText(p.decls[0].type), "PILE DE LISTE DE CHAINE");
    // A key spells the type from the outside in, with + before the element type: PILE gives P,
    // LISTE gives L, CHAINE gives S.
    EXPECT_EQ(p.decls[0].type->key, "P+L+S");
    // The D of DYNAMIQUE follows the place of the word. Here it is written after the element types
    // and ends the key; in the next declaration it comes before DE, and D stands before the +.
    EXPECT_EQ(p.decls[1].type->key, "M(3)+(I,S)D");
    EXPECT_EQ(p.decls[2].type->key, "V(8,2)D+B");
    EXPECT_EQ(p.decls[3].kind, DeclKind::File);
    // ENTETE (ENTIER) adds E(I) to the key. The buffer names V and W are not part of the key; they
    // are kept in the declaration.
    EXPECT_EQ(p.decls[3].type->key, "Y+(I,V(5)+C)E(I)");
    EXPECT_EQ(p.decls[3].buffers.size(), 2u);
    // The parameter is a bare LISTE, yet its key is L+I: with no DE, the element type is ENTIER.
    EXPECT_EQ(p.decls[4].type->key, "X(L+I)");
    // one type, one object
    EXPECT_EQ(p.decls[0].type->element->element, p.types.string());
    ASSERT_EQ(p.body.size(), 3u);
    EXPECT_EQ(p.body[0]->as<ForStmt>().form, ForForm::Down);
    EXPECT_EQ(p.body[1]->as<ForStmt>().form, ForForm::SteppedUp);
    EXPECT_EQ(p.body[2]->as<ForStmt>().form, ForForm::SteppedDown);
    EXPECT_EQ(p.body[2]->pos, (SourcePos{10, 3}));
    // a statement's tokens run from its first to its last
    const TokenRange range = p.body[0]->tokens;
    // Both ends of a range are indexes into the program's token list, and last is the final token
    // itself, not one past it.
    EXPECT_EQ(p.tokens[static_cast<size_t>(range.first)].value, "POUR");
    EXPECT_EQ(p.tokens[static_cast<size_t>(range.last)].value, "FPOUR");
    // The declaration has eight tokens, the semicolon included, so its last index is its first
    // plus 7.
    EXPECT_EQ(p.decls[0].tokens.first + 7, p.decls[0].tokens.last); // P UNE PILE DE LISTES DE CHAINES ;
}

// One expression mixes the operator levels. OU groups with + and ET with *, so both bind tighter
// than =; the leading minus takes the whole product A * B, while NON takes D alone. In the dump a
// binary node stands where its left operand starts, which is why = is placed at 1:12, the column
// of the minus sign.
TEST(Parser, PrecedenceIsPascals) {
    const ParseResult r = parse("DEBUT X := - A * B + C OU NON D = E ET F FIN");
    ASSERT_TRUE(r.diagnostics.empty());
    // (((-(A*B)) + C) OU (NON D)) = (E ET F)
    const std::string expected =
        "program\n"
        "  1:1 body\n"
        "    1:7 assign X\n"
        "      1:12 binary =\n"
        "        1:12 binary OU\n"
        "          1:12 binary +\n"
        "            1:12 unary -\n"
        "              1:14 binary *\n"
        "                1:14 name A\n"
        "                1:18 name B\n"
        "            1:22 name C\n"
        "          1:27 unary NON\n"
        "            1:31 name D\n"
        "        1:35 binary ET\n"
        "          1:35 name E\n"
        "          1:40 name F\n";
    EXPECT_EQ(dumpTree(*r.program), expected);
}

// One broken text and the first error it must give. The name only labels a failure. The expected
// string is compared in full, so a blank at its end, as after "')' attendu", counts.
struct FaultCase {
    const char* name;
    const char* source;
    const char* firstError; // "line: message"
};

TEST(Parser, MessagesThatNameTheMistake) {
    const FaultCase cases[] = {
        {"missing ; after a declaration",
         "SOIENT X UN ENTIER\nDEBUT\n  X := 1\nFIN\n",
         "1: ** ';' attendu à la fin de cette ligne, avant « DEBUT »"},
        {"missing ; between statements",
         "SOIENT X, Y DES ENTIERS;\nDEBUT\n  X := 1\n  Y := 2\nFIN\n",
         "3: ** ';' attendu à la fin de cette ligne, avant « Y »"},
        {"missing ; after a chain type",
         "SOIENT L UNE LISTE\n  N UN ENTIER;\nDEBUT\nFIN\n",
         "1: ** ';' attendu à la fin de cette ligne, avant « N »"},
        {"ALORS",
         "SOIT N UN ENTIER;\nDEBUT\n  SI N > 1 ALORS\n    N := 0\n  FSI\nFIN\n",
         "3: « ALORS » n'est pas un mot de W : écrivez SI condition : instructions FSI"},
        {"FAIRE",
         "SOIT N UN ENTIER;\nDEBUT\n  TANTQUE N > 1 faire\n    N := 0\n  FTQ\nFIN\n",
         "3: « faire » n'est pas un mot de W : écrivez TANTQUE condition : instructions FTQ"},
        {"call without APPEL",
         "SOIT N UN ENTIER; Afficher UNE ACTION;\nDEBUT\n  Afficher(N)\nFIN\n",
         "3: Un appel d'action s'écrit avec APPEL : APPEL Afficher(...)"},
        {"indexed assignment",
         "SOIT T UN VECTEUR(5) DE ENTIERS;\nDEBUT\n  T[1] := 4\nFIN\n",
         "3: On ne peut pas affecter T[...] : pour changer un élément, écrivez "
         "AFF_ELEMENT(T[indice], valeur)"},
        {"indexed read",
         "SOIT T UN VECTEUR(5) DE ENTIERS; X UN ENTIER;\nDEBUT\n  X := T[1]\nFIN\n",
         "3: On ne peut pas lire T[...] directement : pour lire un élément, écrivez ELEMENT(T[indice])"},
        {"two comparisons",
         "SOIT N UN ENTIER;\nDEBUT\n  SI 0 < N < 5 : N := 1 FSI\nFIN\n",
         "3: Une expression ne contient qu'une comparaison : écrivez par exemple (0 < N) ET (N < 5)"},
        {"operand missing",
         "SOIT N UN ENTIER;\nDEBUT\n  N := N +* 2\nFIN\n",
         "3: ** Erreur dans une expression : il manque une valeur après « + »"},
        {"nothing after :=", "SOIT N UN ENTIER;\nDEBUT\n  N := ;\nFIN\n",
         "3: ** Erreur dans une expression : il manque une valeur après « := »"},
        {"SINON :",
         "SOIT N UN ENTIER;\nDEBUT\n  SI N > 0 : N := 1\n  SINON : N := 2\n  FSI\nFIN\n",
         "4: Pas de « : » après SINON : écrivez SINON suivi des instructions"},
        {"reserved word declared", "SOIENT Min, Max DES ENTIERS;\nDEBUT\nFIN\n",
         "1: « Min » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre"},
        {"reserved word after a declaration", "SOIENT N UN ENTIER;\n  Degre UN ENTIER;\nDEBUT\nFIN\n",
         "2: « Degre » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre"},
        {"reserved word assigned", "DEBUT\n  Max := 3\nFIN\n",
         "2: « Max » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre"},
        {"reserved word read", "SOIT N UN ENTIER;\nDEBUT\n  N := Min + 1\nFIN\n",
         "3: « Min » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre"},
        {"; after a module's FIN",
         "SOIT P UNE ACTION;\nDEBUT\n  APPEL P\nFIN\nACTION P\nDEBUT\nFIN;\n",
         "7: Pas de « ; » après le FIN d'une action ou d'une fonction"},
        {"declarations without SOIT", "X UN ENTIER;\nDEBUT\nFIN\n",
         "1: Les déclarations commencent par SOIT ou SOIENT : écrivez par exemple SOIT N UN ENTIER;"},
        {"statement starting with a number", "DEBUT\n  3\nFIN\n",
         "2: Instruction attendue : une instruction ne commence pas par « 3 »"},
        {"field number not a constant",
         "SOIT S UNE STRUCTURE (ENTIER); I UN ENTIER;\nDEBUT\n  I := STRUCT(S, I)\nFIN\n",
         "3: Le numéro de champ de STRUCT doit être une constante entière"},
        {"AFF_STRUCT field not a constant",
         "SOIT S UNE STRUCTURE (ENTIER); I UN ENTIER;\nDEBUT\n  AFF_STRUCT(S, I + 1, 3)\nFIN\n",
         "3: Le numéro de champ de AFF_STRUCT doit être une constante entière"},
        {"header word other than ENTETE",
         "SOIT F UN FICHIER DE ENTIER MAX (ENTIER) BUFFER B;\nDEBUT\nFIN\n",
         "1: ** Mot-clé ENTETE attendu : l'en-tête d'un fichier s'écrit ENTETE (types), pas « MAX »"},
        // the Translator's messages where they name the fault
        {"missing )", "DEBUT\n  ECRIRE((1)\nFIN\n", "3: ** ')' attendu "},
        {"missing BUFFER", "SOIT F UN FICHIER DE ENTIER V;\nDEBUT\nFIN\n", "1: ** Mot-clé BUFFER attendu"},
        {"missing DE", "SOIT V UN VECTEUR(10) ENTIER;\nDEBUT\nFIN\n", "1: ** Mot-clé DE attendu"},
        {"missing element type", "SOIT L UNE LISTE DE;\nDEBUT\nFIN\n", "1: ** Identificateur de type attendu"},
        {"missing article", "SOIT X ENTIER;\nDEBUT\nFIN\n", "1: ** ':' attendu"},
        {"function without brackets", "DEBUT\nFIN\nFONCTION F : ENTIER\nDEBUT\nFIN\n", "3: ** '(' attendu "},
        {"POUR with =", "SOIT I UN ENTIER;\nDEBUT\n  POUR I = 1, 5 FPOUR\nFIN\n", "3: ** ':=' attendu "},
        {"POUR without ,", "SOIT I UN ENTIER;\nDEBUT\n  POUR I := 1 5 FPOUR\nFIN\n", "3: ** ',' attendu "},
        {"TANTQUE closed by FSI", "DEBUT\n  TANTQUE VRAI\n  FSI\nFIN\n", "3: ** ';' ou 'Fintantque' attendu "},
        {"SI closed by FTQ", "DEBUT\n  SI VRAI\n  FTQ\nFIN\n", "3: ** ';' ou 'Finsi' attendu "},
        {"POUR closed by FSI", "SOIT I UN ENTIER;\nDEBUT\n  POUR I := 1, 2\n  FSI\nFIN\n",
         "4: ** ';' ou 'Fin' attendu"},
        {"text after the program", "DEBUT\nFIN\nDEBUT\n", "3: ** 'ACTION ou FONCTION' attendue"},
        {"POINTEUR without VERS", "SOIT X UN POINTEUR LISTE;\nDEBUT\nFIN\n", "1: ** 'Vers' attendu"},
        {"LIRE without (", "SOIT X UN ENTIER;\nDEBUT\n  LIRE X\nFIN\n", "3: ** '(' attendu "},
        {"ELEMENT without [", "SOIT X UN ENTIER;\nDEBUT\n  X := ELEMENT(T)\nFIN\n", "3: ** '[' attendu"},
        {"ELEMENT without ]", "SOIT X UN ENTIER;\nDEBUT\n  X := ELEMENT(T[1)\nFIN\n", "3: ** ']' attendu"},
        {"header without (", "SOIT F UN FICHIER DE ENTIER ENTETE ENTIER BUFFER B;\nDEBUT\nFIN\n",
         "1: ** Erreur dans une déclaration "},
        {"bound not a number", "SOIT V UN VECTEUR(N);\nDEBUT\nFIN\n", "1: ** 'Constante numérique attendu "},
        {"a list of names holding a word", "SOIT X, 3 DES ENTIERS;\nDEBUT\nFIN\n",
         "1: ** Identificateur  erroné  dans une liste d'identificateurs"},
        {"missing FIN", "DEBUT\n  ECRIRE(1)\n", "2: ** ';' ou 'Fin' attendu"},
        {"a $ right after a statement's word", "DEBUT FIN$", "1: ** ';' ou 'Fin' attendu"},
    };
    // Only the first error is compared, so whatever the parser reports after it is free to change.
    for (const FaultCase& c : cases) EXPECT_EQ(FirstError(c.source), c.firstError) << c.name;
}

TEST(Parser, ListsEveryErrorInOrder) {
    const char* source =
        "SOIT X UN ENTIER\n"     // 1: ; missing
        "DEBUT\n"
        "  X := ;\n"             // 3
        "  X := 2\n"             // 4: ; missing
        "  X := * 3;\n"          // 5
        "  SI X > 0 ALORS X := 1 FSI;\n" // 6
        "  X := 4\n"
        "FIN\n";
    const ParseResult r = parse(source);
    const std::vector<std::string> expected = {
        "1: ** ';' attendu à la fin de cette ligne, avant « DEBUT »",
        "3: ** Erreur dans une expression : il manque une valeur après « := »",
        "4: ** ';' attendu à la fin de cette ligne, avant « X »",
        "5: ** Erreur dans une expression : il manque une valeur après « := »",
        "6: « ALORS » n'est pas un mot de W : écrivez SI condition : instructions FSI",
    };
    // The whole list is compared, so an extra error caused by an earlier one fails the test just
    // as a missing error does.
    EXPECT_EQ(Errors(r), expected);
}

// A parser that calls itself for each level could exhaust the stack on such texts, so the limit
// has to stop it on the way down. One piece per line turns the reported line into a count of
// levels.
TEST(Parser, RefusesDeepNestingWithItsLine) {
    // Each case nests far beyond the limit, one level per line; the parse
    // stays within bounds and names the line of the 101st level.
    const std::string tooDeep = "Imbrication trop profonde (plus de 100 niveaux)";
    // Two hundred times the limit, so that a parser which noticed the excess only after reading
    // all the levels would already have gone very deep.
    const int levels = 20000;
    auto repeated = [](const std::string& piece, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += piece;
        return out;
    };
    // line 3 holds "X :=", level k of the nesting stands on line 3 + k
    const std::string parens = "SOIT X UN ENTIER;\nDEBUT\n  X :=\n" + repeated("(\n", levels) + "1" +
                               repeated(")", levels) + "\nFIN\n";
    // A prefix operator nests with nothing to close, so this checks that the limit covers
    // operators as well as brackets.
    const std::string nons = "SOIT X UN BOOLEEN;\nDEBUT\n  X :=\n" + repeated("NON\n", levels) +
                             "VRAI\nFIN\n";
    // Each call is the second argument of the one before, so the nesting passes through argument
    // lists.
    const std::string calls = "SOIT X UN ENTIER;\nDEBUT\n  X :=\n" + repeated("MAX(1,\n", levels) +
                              "1" + repeated(")", levels) + "\nFIN\n";
    // SI number k stands on line 1 + k
    const std::string ifs = "DEBUT\n" + repeated("SI VRAI :\n", 3000) + repeated("FSI\n", 3000) + "FIN\n";
    // The forms do not count alike: brackets and SI are refused at the 101st, NON and MAX at the
    // 100th. Moving the point where a level is counted shifts these lines by one.
    EXPECT_EQ(FirstError(parens), "104: " + tooDeep); // the 101st "(" opens level 101
    EXPECT_EQ(FirstError(nons), "103: " + tooDeep);   // NON number 100 is level 101
    EXPECT_EQ(FirstError(calls), "103: " + tooDeep);  // MAX number 100 opens level 101
    EXPECT_EQ(FirstError(ifs), "102: " + tooDeep);
    // a chain of operators makes a tree as deep as it is long
    const std::string sum = "SOIT X UN ENTIER;\nDEBUT\n  X := 1\n" + repeated("+ 1\n", 100000) + "FIN\n";
    EXPECT_EQ(FirstError(sum),
              "1003: Expression trop longue (plus de 1000 opérateurs) : découpez-la en plusieurs "
              "affectations");
    // within the limit, nesting is fine
    const std::string fine = "SOIT X UN ENTIER;\nDEBUT\n  X :=\n" + repeated("(\n", 98) + "1" +
                             repeated(")", 98) + "\nFIN\n";
    // The empty string shows that these 98 brackets draw no error of any kind, so the limit does
    // not cut in early.
    EXPECT_EQ(FirstError(fine), "");
}

// A crash or an endless loop would show as a test run that dies or hangs, not as a failed
// expectation; the expectations only check that broken text is reported.
TEST(Parser, NeverStopsOnBrokenText) {
    // found by fuzzing: DEBUT followed by UN was read as a reserved word declared
    EXPECT_EQ(FirstError("SOIENT Min, Max DES ENTIERS;\nDEBUT\n un autre\nFIN\n"),
              "1: « Min » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre");
    // Every prefix of a rich algorithm is a broken text: each parses to an end
    // with errors, never a crash or a loop.
    const std::string source = ReadFile(fs::path(LW_SOURCE_DIR) / "tests/corpus/programs/chainages.Alg");
    // Cuts fall at 0, 7, 14 and so on, starting with the empty text, which must give an error too.
    // They ignore word boundaries, so a prefix may stop inside a word. At least five characters
    // are always removed, enough to take off a closing FIN with its line end.
    for (size_t cut = 0; cut + 4 < source.size(); cut += 7) {
        const ParseResult r = parse(source.substr(0, cut));
        // The cut is printed on failure, which is enough to rebuild the prefix that went wrong.
        EXPECT_FALSE(r.diagnostics.empty()) << cut;
    }
}

} // namespace
} // namespace w
