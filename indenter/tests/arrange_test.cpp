// The layout of arranged algorithms: lines, indentation, keyword case,
// blanks, long lines, and the algorithms that are not arranged.
#include <algorithm>

#include "arrange_support.h"
#include "printer.h"

namespace {

using indenter::test::arrangedText;
using indenter::test::isIdempotent;
using indenter::test::splitLines;
using indenter::test::saysTheSame;

// One row of the layout table: the source, the two options and the whole text expected. The name
// also ends the name of the test, so it must be unique and made of characters GoogleTest accepts
// there.
struct LayoutCase {
    const char* name;
    std::string source;
    int step;
    bool upper;
    std::string expected;
};

// GoogleTest finds this by argument type and shows the name in its messages instead of the bytes
// of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Shared by two rows, so that between them just the step and the keyword case differ. It mixes
// both cases, breaks a line inside a SI, has signs beside binary operators, and holds keywords
// inside a string, 'Si FIN', which must come out untouched in both rows.
const std::string kBlocks =
    "soient n, i des entiers; t un vecteur(10) de entiers; s une chaine; DEBUT lire(n); "
    "SI n > 0 : i := -n SINON\n TANTQUE NON (i >= 10) ET VRAI : i := i + 1; "
    "aff_element(t[i], i*2) FTQ FSI; POUR i := 1, n, -1 : ecrire(element(t[i]), ^(i # 2), "
    "i <> 3, MOD(i, 2)) FPOUR; s := 'Si FIN' fin";

// Must stay below kBlocks: both are built at start-up in the order they are written, and the first
// two rows copy it.
const LayoutCase kLayouts[] = {
    {"BlocksUpperStep4", kBlocks, 4, true,
     "SOIENT\n"
     "    n, i DES ENTIERS;\n"
     "    t UN VECTEUR(10) DE ENTIERS;\n"
     "    s UNE CHAINE;\n"
     "DEBUT\n"
     "    LIRE(n);\n"
     "    SI n > 0 :\n"
     "        i := -n\n"
     "    SINON\n"
     "        TANTQUE NON (i >= 10) ET VRAI :\n"
     "            i := i + 1;\n"
     "            AFF_ELEMENT(t[i], i * 2)\n"
     "        FTQ\n"
     "    FSI;\n"
     "    POUR i := 1, n, -1 :\n"
     "        ECRIRE(ELEMENT(t[i]), ^(i # 2), i <> 3, MOD(i, 2))\n"
     "    FPOUR;\n"
     "    s := 'Si FIN'\n"
     "FIN\n"},
    {"BlocksLowerStep2", kBlocks, 2, false,
     "soient\n"
     "  n, i des entiers;\n"
     "  t un vecteur(10) de entiers;\n"
     "  s une chaine;\n"
     "debut\n"
     "  lire(n);\n"
     "  si n > 0 :\n"
     "    i := -n\n"
     "  sinon\n"
     "    tantque non (i >= 10) et vrai :\n"
     "      i := i + 1;\n"
     "      aff_element(t[i], i * 2)\n"
     "    ftq\n"
     "  fsi;\n"
     "  pour i := 1, n, -1 :\n"
     "    ecrire(element(t[i]), ^(i # 2), i <> 3, mod(i, 2))\n"
     "  fpour;\n"
     "  s := 'Si FIN'\n"
     "fin\n"},
    {"FlushLeftWithStep0", "SOIT N UN ENTIER; DEBUT SI N > 0 : N := 1 SINON N := 2 FSI FIN", 0,
     true,
     "SOIT\nN UN ENTIER;\nDEBUT\nSI N > 0 :\nN := 1\nSINON\nN := 2\nFSI\nFIN\n"},
    {"ModulesAndSections",
     "SOIT X UN ENTIER; Carre UNE FONCTION(ENTIER); Montre UNE ACTION; DEBUT X := Carre(3); "
     "APPEL Montre(X) FIN; FONCTION Carre(K) : ENTIER SOIT K UN ENTIER; DEBUT Carre := K * K "
     "FIN ACTION Montre(V) SOIENT V UN ENTIER; SOIT W UN ENTIER; DEBUT ECRIRE(V) FIN",
     4, true,
     "SOIT\n"
     "    X UN ENTIER;\n"
     "    Carre UNE FONCTION(ENTIER);\n"
     "    Montre UNE ACTION;\n"
     "DEBUT\n"
     "    X := Carre(3);\n"
     "    APPEL Montre(X)\n"
     "FIN;\n"
     "FONCTION Carre(K) : ENTIER\n"
     "SOIT\n"
     "    K UN ENTIER;\n"
     "DEBUT\n"
     "    Carre := K * K\n"
     "FIN\n"
     "ACTION Montre(V)\n"
     "SOIENT\n"
     "    V UN ENTIER;\n"
     "SOIT\n"
     "    W UN ENTIER;\n"
     "DEBUT\n"
     "    ECRIRE(V)\n"
     "FIN\n"},
    // Other spellings of the closing words keep their spelling; empty
    // statements keep their ";".
    {"SpellingsAndEmptyStatements",
     "Debut tq vrai : ; finTantQue; si faux : x := 1;; finsi; pour i := 1, 2 finpour FIN", 4,
     false,
     "debut\n"
     "    tq vrai :;\n"
     "    fintantque;\n"
     "    si faux :\n"
     "        x := 1;;\n"
     "    finsi;\n"
     "    pour i := 1, 2\n"
     "    finpour\n"
     "fin\n"},
    {"BlanksInTypesAndExpressions",
     "SOIENT L UNE LISTE DE (ENTIER, CHAINE); F UN FICHIER DE ENTIER ENTETE (CHAINE) BUFFER B;\n"
     "E UNE STRUCTURE (ENTIER, VECTEUR(2) DE ENTIERS); P UN ARM(3) DE CAR; DEBUT "
     "CREER_LISTE(L,[[1,'un'],[2,'deux']]); AFF_ELEMENT(STRUCT(E,2)[1],-(3+4)*2);\n"
     "ECRIRE(ENTETE(F,1), A/B&C!D, X^=Y, NIL, NON(A<B), -A);X:=+1 FIN",
     3, true,
     "SOIENT\n"
     "   L UNE LISTE DE (ENTIER, CHAINE);\n"
     "   F UN FICHIER DE ENTIER ENTETE (CHAINE) BUFFER B;\n"
     "   E UNE STRUCTURE (ENTIER, VECTEUR(2) DE ENTIERS);\n"
     "   P UN ARM(3) DE CAR;\n"
     "DEBUT\n"
     "   CREER_LISTE(L, [[1, 'un'], [2, 'deux']]);\n"
     "   AFF_ELEMENT(STRUCT(E, 2)[1], -(3 + 4) * 2);\n"
     "   ECRIRE(ENTETE(F, 1), A / B & C ! D, X ^= Y, NIL, NON (A < B), -A);\n"
     "   X := +1\n"
     "FIN\n"},
    // A statement longer than the wrapping column goes on two steps further
    // in, at a break between arguments or operands.
    {"LongStatementWraps",
     "SOIENT Premier, Deuxieme, Troisieme DES ENTIERS; DEBUT SI VRAI : ECRIRE('La somme des "
     "nombres lus est ', Premier + Deuxieme + Troisieme, ' et leur moyenne vaut ',\n"
     "(Premier + Deuxieme + Troisieme) / 3, ' (division entiere)') FSI FIN",
     4, true,
     "SOIENT\n"
     "    Premier, Deuxieme, Troisieme DES ENTIERS;\n"
     "DEBUT\n"
     "    SI VRAI :\n"
     "        ECRIRE('La somme des nombres lus est ', Premier + Deuxieme + Troisieme,\n"
     "                ' et leur moyenne vaut ', (Premier + Deuxieme + Troisieme) / 3,\n"
     "                ' (division entiere)')\n"
     "    FSI\n"
     "FIN\n"},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// The exact text pins the layout. The two checks after it are independent of it: one compares the
// result with the source, which would show a token lost from a wrongly typed expectation, and the
// other arranges the result again with the same options.
TEST_P(Layout, GivesTheExpectedTextAndKeepsIt) {
    const LayoutCase& c = GetParam();
    const std::string arranged = arrangedText(c.source, c.step, c.upper);
    EXPECT_EQ(arranged, c.expected);
    EXPECT_TRUE(saysTheSame(c.source, arranged));
    EXPECT_TRUE(isIdempotent(arranged, c.step, c.upper));
}

// A row shows up as Cases/Layout.GivesTheExpectedTextAndKeepsIt/BlocksUpperStep4, which can be
// used to run it alone.
INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Algorithms with an error are not arranged: the first error is given, and
// no text can be lost (a line the lexer would cut, text after "$").
struct RefusedCase {
    // messagePart is a piece of the message, enough to tell which error was given without fixing
    // its whole wording.
    const char* name;
    std::string source;
    int line;
    const char* messagePart;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const RefusedCase kRefused[] = {
    {"MissingFsi", "DEBUT\n  SI X > 0 :\n    X := 1\nFIN", 4, "Finsi"},
    {"AccentedName", "DEBUT\n  Durée := 1\nFIN", 2, "« é »"},
    {"UnclosedComment", "DEBUT\n { ouvert\n ECRIRE(1)\nFIN", 2, "Commentaire jamais fermé"},
    {"UnclosedString", "DEBUT\n  ECRIRE('abc)\nFIN", 2, "jamais fermée"},
    {"MissingSemicolon", "DEBUT\n  X := 1\n  Y := 2\nFIN", 2, "';' attendu"},
    {"LineTooLong", "DEBUT\n  X := 1" + std::string(260, ' ') + "+ 2\nFIN", 2, "Ligne trop longue"},
    {"TextAfterDollar", "DEBUT FIN $ ECRIRE(1)", 1, "« $ »"},
    // Found by fuzzing: the parser once went round for ever here.
    {"ModuleWordAsAName", "SOIT X UN ENTIER; ACTION UN ENTIER;\nDEBUT FIN", 1,
     "Les déclarations commencent par SOIT ou SOIENT"},
    {"Empty", "", 1, "** Erreur dans une déclaration"},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, GivesTheFirstError) {
    const RefusedCase& c = GetParam();
    // The default options do, since an error returns before the step or the case is used.
    const indenter::Arrangement a = indenter::arrange(c.source, {});
    EXPECT_FALSE(a.ok);
    // A refusal must leave the text empty, so that no part of an arrangement can be taken for the
    // whole.
    EXPECT_TRUE(a.text.empty());
    EXPECT_EQ(a.line, c.line);
    EXPECT_NE(a.message.find(c.messagePart), std::string::npos) << a.message;
    EXPECT_FALSE(a.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Nesting n blocks of SI deep around one ECRIRE.
std::string nested(int depth, const std::string& innermost) {
    // For depth 2 the lines between DEBUT and FIN are SI N > 0 :, SI N > 1 :, the innermost text,
    // FSI, FSI. The innermost text may hold several statements, as long as it has the ";" between
    // them. In the arranged text it stands at level depth + 1, since the body itself is level 1.
    std::string text = "SOIT N UN ENTIER;\nDEBUT\n";
    for (int i = 0; i < depth; ++i) text += "SI N > " + std::to_string(i) + " :\n";
    text += innermost + "\n";
    for (int i = 0; i < depth; ++i) text += "FSI\n";
    return text + "FIN\n";
}

TEST(Limits, DeepNestingStaysWithinTheLineLengthAndTheIndentationCap) {
    // 80 blocks at 12 blanks would need 960 blanks; a string of 200
    // characters and a long sum must still fit on lines W can read.
    std::string sum = "N";
    // Breaks the source line after every tenth "+" (i = 9, 19, 29 and 39), so the sum spreads over
    // five lines inside one statement, and the arranger has to choose its own breaks.
    for (int i = 0; i < 40; ++i) sum += i % 10 == 9 ? " +\n N" : " + N";
    const std::string source =
        nested(80, "ECRIRE(\n'" + std::string(200, 'x') + "',\n" + sum + ")");
    // ECRIRE(, the string with its quotes and the comma make 7 + 202 + 1 = 210 characters with no
    // break allowed between them. The printer therefore indents that line by 254 - 210 = 44 blanks
    // instead of the capped 100, which fills it to exactly 254.
    for (const bool upper : {true, false}) {
        const std::string arranged = arrangedText(source, indenter::kMaxStep, upper);
        for (const std::string& line : splitLines(arranged)) {
            EXPECT_LE(line.size(), static_cast<size_t>(indenter::kMaxLineLength)) << line;
            // An empty or all-blank line fails here too: the search then gives npos, which is far
            // above the cap.
            EXPECT_LE(line.find_first_not_of(' '), static_cast<size_t>(indenter::kMaxIndent));
        }
        EXPECT_TRUE(saysTheSame(source, arranged));
        EXPECT_TRUE(isIdempotent(arranged, indenter::kMaxStep, upper));
    }
}

TEST(Limits, ACommentThatNoLongerFitsBesideItsCodeTakesItsOwnLine) {
    // Beside its statement in the source; at the indentation cap it cannot stay there.
    const std::string comment = "{" + std::string(230, 'c') + "}";
    // In the source the statement, a blank and the comment take 7 + 1 + 232 = 240 characters, a
    // line W can read. Arranged, the statement ends at column 107, and 107 + 1 + 232 = 340 is past
    // 254. The next token opens a line, so the comment moves down to its own, indented by 254 -
    // 232 = 22.
    const std::string source = nested(8, "N := 1; " + comment + "\nN := 2");
    const std::string arranged = arrangedText(source, indenter::kMaxStep);
    const std::vector<std::string> lines = splitLines(arranged);
    // The comment has no line break in it, so it can be found whole within one line.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(comment) != std::string::npos;
    });
    // ASSERT, not EXPECT: the lines below read through the iterator, which must not be the end.
    ASSERT_NE(at, lines.end());
    // Compares from the first character that is not a blank to the end of the line, so nothing
    // else may share the line with the comment.
    EXPECT_EQ(at->substr(at->find_first_not_of(' ')), comment);
    EXPECT_LE(at->size(), static_cast<size_t>(indenter::kMaxLineLength));
    // The line just above still holds the statement, with its ";" in place. Eight SI put it at
    // level 9, and 9 * 12 = 108 is cut to the cap of 100.
    EXPECT_EQ(*(at - 1), std::string(indenter::kMaxIndent, ' ') + "N := 1;");
    EXPECT_TRUE(saysTheSame(source, arranged));
    EXPECT_TRUE(isIdempotent(arranged, indenter::kMaxStep, true));
}

// With the 80 levels accepted above, this places the front end's limit between 80 and 120. The
// layout walks nested blocks by recursion and counts on that limit to bound its depth.
TEST(Limits, NestingPastTheFrontEndLimitIsRefused) {
    const indenter::Arrangement a = indenter::arrange(nested(120, "N := 1"), {});
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.message.find("Imbrication trop profonde"), std::string::npos) << a.message;
}

TEST(Limits, StepOutsideItsRangeIsClamped) {
    const std::string source = "DEBUT SI VRAI : ECRIRE(1) FSI FIN";
    // Compares two arrangements rather than a written text, so the test holds whatever the layout
    // is; arrangedText already fails if either one is refused.
    EXPECT_EQ(arrangedText(source, -3), arrangedText(source, 0));
    EXPECT_EQ(arrangedText(source, 1000), arrangedText(source, indenter::kMaxStep));
}

} // namespace
