// Comments keep their text and stay beside the code they were written beside,
// wherever they stand.
#include "arrange_support.h"

namespace {

using indenter::test::arrangedText;
using indenter::test::isIdempotent;
using indenter::test::saysTheSame;

struct CommentCase {
    const char* name;
    std::string source;
    bool upper;
    std::string expected;
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.name; }

const CommentCase kCases[] = {
    // Before SOIENT, between declarations and inside one, after DEBUT, inside
    // a condition, before SINON and FSI, after FIN, between modules, at the end.
    {"OddPlaces",
     "\n"
     "   { en-tête\n"
     "     sur deux lignes }   /* et un autre */\n"
     "SOIENT { les données }\n"
     "  N UN { entier } ENTIER;\n"
     "    { entre deux déclarations }\n"
     "  T UN VECTEUR(3) DE ENTIERS; Carre UNE FONCTION(ENTIER);\n"
     "DEBUT { le corps }\n"
     "  LIRE(N);\n"
     "  SI (N > 0) { positif } ET\n"
     "     { et pair }\n"
     "     (MOD(N, 2) = 0) : { alors }\n"
     "    ECRIRE(N)\n"
     "  { sinon : rien }\n"
     "  SINON\n"
     "       { un commentaire\n"
     "         sur deux lignes }\n"
     "    ECRIRE(0)\n"
     "    /* fin du SI */\n"
     "  FSI\n"
     "FIN { principal } ;\n"
     "{ entre les modules }\n"
     "FONCTION Carre(K) : ENTIER; SOIT K UN ENTIER; DEBUT Carre := K * K "
     "/* } dans un commentaire */ FIN\n"
     "   { à la toute fin }\n",
     true,
     "{ en-tête\n"
     "     sur deux lignes } /* et un autre */\n"
     "SOIENT { les données }\n"
     "    N UN { entier } ENTIER;\n"
     "    { entre deux déclarations }\n"
     "    T UN VECTEUR(3) DE ENTIERS;\n"
     "    Carre UNE FONCTION(ENTIER);\n"
     "DEBUT { le corps }\n"
     "    LIRE(N);\n"
     "    SI (N > 0) { positif } ET { et pair } (MOD(N, 2) = 0) : { alors }\n"
     "        ECRIRE(N)\n"
     "    { sinon : rien }\n"
     "    SINON\n"
     "        { un commentaire\n"
     "         sur deux lignes }\n"
     "        ECRIRE(0)\n"
     "    /* fin du SI */\n"
     "    FSI\n"
     "FIN { principal } ;\n"
     "{ entre les modules }\n"
     "FONCTION Carre(K) : ENTIER;\n"
     "SOIT\n"
     "    K UN ENTIER;\n"
     "DEBUT\n"
     "    Carre := K * K /* } dans un commentaire */\n"
     "FIN\n"
     "{ à la toute fin }\n"},
    // Keywords change case; the words of a comment do not.
    {"BetweenTokensOfOneLine", "DEBUT X := { a } 1 { b } ; Y := 2 { SI ET FIN } FIN", false,
     "debut\n"
     "    X := { a } 1 { b } ;\n"
     "    Y := 2 { SI ET FIN }\n"
     "fin\n"},
    // A comment on lines of its own inside a statement joins the statement.
    {"InsideAStatement",
     "DEBUT\n  X := 1 +\n     { deux\n  lignes }\n     2;\n  ECRIRE(X, { x }\n    Y)\nFIN", true,
     "DEBUT\n"
     "    X := 1 + { deux\n"
     "  lignes } 2;\n"
     "    ECRIRE(X, { x } Y)\n"
     "FIN\n"},
};

class Comments : public ::testing::TestWithParam<CommentCase> {};

TEST_P(Comments, StayBesideTheirCode) {
    const CommentCase& c = GetParam();
    const std::string arranged = arrangedText(c.source, 4, c.upper);
    EXPECT_EQ(arranged, c.expected);
    EXPECT_TRUE(saysTheSame(c.source, arranged));
    EXPECT_TRUE(isIdempotent(arranged, 4, c.upper));
}

INSTANTIATE_TEST_SUITE_P(Cases, Comments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
