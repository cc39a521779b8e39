// lw_vers_c end to end on algorithms written for the test: what the C
// program prints, its run-time faults, the names W allows and C reserves,
// memory that W frees, comments, and the status file.
#include "c_text.h"
#include "fault_cases.h"
#include "translation_support.h"
#include "exchange_files.h"

namespace exchange = orvane::exchange;

namespace {

using c_translator::test::CProgram;
using c_translator::test::RunResult;
using c_translator::test::TranslationRoot;
namespace fs = std::filesystem;

struct Built {
    RunResult run;
    std::string program;
};

// Translates, compiles strictly with gcc and runs the algorithm.
Built translateAndRun(const std::string& algorithm, const std::string& input = "",
                      const std::string& flags = "", const std::string& environment = "") {
    TranslationRoot root;
    EXPECT_EQ(root.translate(algorithm), 0) << root.errors();
    CProgram program(root.program());
    EXPECT_TRUE(program.compile("gcc", flags)) << program.log() << "\n" << program.source();
    return {program.run(input, environment), program.source()};
}

TEST(Translation, NamesThatCReservesAreFineAsWNames) {
    const Built b = translateAndRun(R"(SOIENT
  int, printf, main, exit, index DES ENTIERS;
  malloc UNE CHAINE;
  maillon_li UNE LISTE DE ENTIERS;
  w_resultat, w_compteur1, w_fin1 DES ENTIERS;
  strlen UNE FONCTION(ENTIER);
  free UNE ACTION;
DEBUT
  int := 1; printf := 2; main := 3; exit := 4; index := 5;
  malloc := 'malloc';
  ALLOUER(maillon_li);
  AFF_VAL(maillon_li, int + printf);
  POUR w_compteur1 := 1, 2
    w_fin1 := w_compteur1 * 10
  FPOUR;
  w_resultat := strlen(malloc);
  ECRIRE(main + exit + index, VALEUR(maillon_li), w_fin1, w_resultat);
  APPEL free(index)
FIN
FONCTION strlen(return) : ENTIER;
SOIT return UNE CHAINE;
DEBUT
  strlen := LONGCHAINE(return)
FIN
ACTION free(static)
SOIT static UN ENTIER;
DEBUT
  ECRIRE(static * 10)
FIN
)");
    EXPECT_EQ(b.run.exitCode, 0) << b.run.err;
    EXPECT_EQ(b.run.out, "12\n3\n20\n6\n50\n");
}

TEST(Translation, PourKeepsItsLastValueAndEvaluatesItsBoundsAsPascalDoes) {
    const Built b = translateAndRun(R"(SOIENT I, N DES ENTIERS;
DEBUT
  I := 77; N := 3;
  POUR I := 1, N
    N := N + 1
  FPOUR;
  ECRIRE(I, N);
  I := 77;
  POUR I := 5, 4
    ECRIRE(I)
  FPOUR;
  ECRIRE(I);
  POUR I := 3, 1, -1
    N := I
  FPOUR;
  ECRIRE(I);
  POUR I := 2147483646, 2147483647
    N := I
  FPOUR;
  ECRIRE(I);
  N := 10;
  POUR I := 1, N, 3
    N := N - 1
  FPOUR;
  ECRIRE(I, N)
FIN
)");
    EXPECT_EQ(b.run.exitCode, 0) << b.run.err;
    EXPECT_EQ(b.run.out, "3\n6\n77\n1\n2147483647\n10\n7\n");
}

// W takes operands from left to right, as the interpreter does; C leaves the
// order of a call's arguments open, and gcc takes them from right to left:
// the operands before a call of a module that changes something are kept
// first.
TEST(Translation, OperandsAreTakenFromLeftToRight) {
    const Built b = translateAndRun(R"(SOIENT C, X DES ENTIERS; Prochain UNE FONCTION(ENTIER); Fois UNE FONCTION(ENTIER);
  L UNE LISTE DE ENTIERS; T UN VECTEUR(3) DE ENTIERS; S UNE CHAINE;
DEBUT
  C := 0;
  X := Prochain(1) * 10 + Prochain(2);
  ECRIRE(X);
  ECRIRE(Prochain(5) - Prochain(6), MAX(Prochain(7), Prochain(8)));
  SI Prochain(0) < Prochain(0) : ECRIRE('ordre') FSI;
  CREER_LISTE(L, [Prochain(1), Prochain(2)]);
  ECRIRE(VALEUR(L), VALEUR(SUIVANT(L)));
  INIT_TAB(T, [C, Prochain(3), C]);
  ECRIRE(T);
  X := Fois(C, Prochain(4));
  ECRIRE(X);
  S := CARACT('abcdefghijklmnopqrstuvwxyz', MOD(C, 26)) + CARACT('abcdefghijklmnopqrstuvwxyz', MOD(Prochain(1), 26));
  ECRIRE(S)
FIN
FONCTION Prochain(K) : ENTIER;
SOIT K UN ENTIER;
DEBUT
  C := C + 1;
  Prochain := C * 100 + K
FIN
FONCTION Fois(A, B) : ENTIER;
SOIENT A, B DES ENTIERS;
DEBUT
  Fois := A * 1000 + B
FIN
)");
    EXPECT_EQ(b.run.exitCode, 0) << b.run.err;
    EXPECT_EQ(b.run.out, "1212\n-101\n608\nordre\n901\n1002\n10\n1103\n11\n13204\nla\n");
    EXPECT_NE(b.program.find("(w_valeur1 = w_produit(Prochain((int[]){1}), 10), w_somme(w_valeur1, Prochain("),
              std::string::npos)
        << b.program;
    // A variable passed by reference is read by the module when it runs,
    // after every argument: it needs no temporary.
    EXPECT_NE(b.program.find("X = Fois(&C, (int[]){Prochain((int[]){4})});"), std::string::npos) << b.program;
}

TEST(Translation, StringsKeepEveryCharacter) {
    const Built b = translateAndRun(R"(SOIT S UNE CHAINE;
DEBUT
  S := 'l''arbre ??= \n "oui" %d';
  ECRIRE(S, LONGCHAINE(S), '??/', 'é')
FIN
)");
    EXPECT_EQ(b.run.exitCode, 0) << b.run.err;
    EXPECT_EQ(b.run.out, "l'arbre ?\?= \\n \"oui\" %d\n23\n?\?/\né\n");
}

TEST(Translation, RunTimeFaultsStopWithTheInterpretersMessage) {
    for (const auto& f : c_translator::test::kFaults) {
        const Built b = translateAndRun(f.algorithm);
        EXPECT_EQ(b.run.exitCode, 1) << f.algorithm;
        EXPECT_EQ(b.run.err, std::string(f.message) + "\n") << f.algorithm << "\n" << b.program;
    }
}

// The cells, nodes, arrays and structures that W frees are freed: the same
// loop leaks only when LIBERER is left out.
TEST(Translation, MemoryThatWFreesIsFreed) {
    const std::string algorithm = R"(SOIENT
  P UNE LISTE DE ENTIERS;
  R UNE LISTEBI DE CHAINES;
  A UN ARB DE ENTIERS;
  M UN ARM(3) DE ENTIERS;
  T UN TABLEAU(100) DYNAMIQUE DE ENTIERS;
  S UNE STRUCTURE (ENTIER, CHAINE) DYNAMIQUE;
  X UNE PILE DE ENTIERS;
  I, V DES ENTIERS;
DEBUT
  POUR I := 1, 1000
    ALLOUER(P); AFF_VAL(P, I); LIBERER(P);
    ALLOUER(R); LIBERER(R);
    CREERNOEUD(A); LIBERERNOEUD(A);
    CREERNOEUD(M); LIBERERNOEUD(M);
    ALLOC_TAB(T); AFF_ELEMENT(T[1], I); LIBER_TAB(T);
    ALLOC_STRUCT(S); LIBER_STRUCT(S);
    EMPILER(X, I); DEPILER(X, V)
  FPOUR;
  ECRIRE(V)
FIN
)";
    const std::string asan = c_translator::test::sanitizerFlags();
    const Built freed = translateAndRun(algorithm, "", asan, "ASAN_OPTIONS=detect_leaks=1");
    EXPECT_EQ(freed.run.exitCode, 0) << freed.run.err;
    EXPECT_EQ(freed.run.out, "1000\n");
    std::string leaking = algorithm;
    leaking.replace(leaking.find(" LIBERER(P);"), 12, "");
    const Built kept = translateAndRun(leaking, "", asan, "ASAN_OPTIONS=detect_leaks=1");
    EXPECT_NE(kept.run.exitCode, 0);
    EXPECT_NE(kept.run.err.find("LeakSanitizer"), std::string::npos) << kept.run.err;
}

// A file written by the C program is read by the Pascal program, and the
// other way round: records and headers are laid out as Pascal lays them.
TEST(Translation, FilesAreSharedWithThePascalProgram) {
    ASSERT_EQ(c_translator::test::shell("command -v fpc > /dev/null"), 0) << "fpc (Free Pascal) est introuvable";
    const std::string declarations = "SOIENT\n  F UN FICHIER DE (ENTIER, CHAINE, BOOLEEN, VECTEUR(2) DE CHAINES, CAR) "
                                     "ENTETE (CHAINE, ENTIER) BUFFER B;\n  I UN ENTIER;\n";
    const std::string writer = declarations + R"(DEBUT
  OUVRIR(F, 'commun.dat', 'N');
  POUR I := 1, 3
    AFF_STRUCT(B, 1, I * 1000);
    AFF_STRUCT(B, 2, 'nom ' + CARACT('abc', I));
    AFF_STRUCT(B, 3, I = 2);
    AFF_ELEMENT(STRUCT(B, 4)[1], 'x');
    AFF_ELEMENT(STRUCT(B, 4)[2], CARACT('uvw', I) + 'z');
    AFF_STRUCT(B, 5, 'q');
    ECRIRESEQ(F, B)
  FPOUR;
  AFF_ENTETE(F, 1, 'classe');
  AFF_ENTETE(F, 2, 3);
  FERMER(F)
FIN
)";
    const std::string reader = declarations + R"(DEBUT
  OUVRIR(F, 'commun.dat', 'A');
  ECRIRE(ENTETE(F, 1), ENTETE(F, 2));
  TANTQUE NON FINFICH(F)
    LIRESEQ(F, B);
    ECRIRE(B)
  FTQ;
  FERMER(F)
FIN
)";
    const std::string expected = "classe\n3\n1000\nnom a\nFALSE\nx\nuz\nq\n2000\nnom b\nTRUE\nx\nvz\nq\n"
                                 "3000\nnom c\nFALSE\nx\nwz\nq\n";
    TranslationRoot root;
    c_translator::test::TempDir work;
    ASSERT_TRUE(root.pascal(writer, work.path() / "ecrit_pascal"));
    ASSERT_TRUE(root.pascal(reader, work.path() / "lit_pascal"));
    ASSERT_EQ(root.translate(writer), 0) << root.errors();
    CProgram cWriter(root.program());
    ASSERT_TRUE(cWriter.compile("gcc")) << cWriter.log();
    ASSERT_EQ(root.translate(reader), 0) << root.errors();
    CProgram cReader(root.program());
    ASSERT_TRUE(cReader.compile("gcc")) << cReader.log();
    auto run = [&](const fs::path& program) {
        return c_translator::test::shell("cd '" + work.path().string() + "' && '" + program.string() +
                              "' < /dev/null > sortie.txt 2>&1");
    };
    // C writes, Pascal reads; Pascal writes, C reads.
    ASSERT_EQ(run(cWriter.dir() / "prog"), 0);
    ASSERT_EQ(run(work.path() / "lit_pascal"), 0);
    EXPECT_EQ(c_translator::test::readText(work.path() / "sortie.txt"), expected);
    ASSERT_EQ(run(work.path() / "ecrit_pascal"), 0);
    ASSERT_EQ(run(cReader.dir() / "prog"), 0);
    EXPECT_EQ(c_translator::test::readText(work.path() / "sortie.txt"), expected);
}

TEST(Translation, CommentsStayWhereTheyWere) {
    const Built b = translateAndRun(R"({ En tête : */ fin de C, /* début, ??= }
SOIENT
  N UN ENTIER; { le compteur }
DEBUT
  /* avant */
  N := 3; { après }
  N := N + { au milieu } 1;
  SI N > 3 :
    ECRIRE(N) { dans le SI }
  FSI
FIN { à la fin }
{ tout à la fin,
  sur deux lignes }
)");
    EXPECT_EQ(b.run.out, "4\n");
    const std::string& p = b.program;
    const size_t head = p.find("/* En tête : * / fin de C, / * début, ? ?= */");
    const size_t counter = p.find("\nint N; /* le compteur */");
    const size_t before = p.find("    /* avant */\n    N = 3; /* après */");
    const size_t middle = p.find("N = w_somme(N, 1); /* au milieu */");
    const size_t inIf = p.find("w_ecrire_entier(N); /* dans le SI */");
    const size_t end = p.find("} /* à la fin */");
    const size_t last = p.find("/* tout à la fin,\n   sur deux lignes */");
    for (const size_t at : {head, counter, before, middle, inIf, end, last}) EXPECT_NE(at, std::string::npos) << p;
    EXPECT_TRUE(head < counter && counter < before && before < middle && middle < inIf && inIf < end &&
                end < last)
        << p;
}

TEST(Translation, StatusFileTellsTheOutcome) {
    TranslationRoot root;
    c_translator::test::writeText(root.root() / exchange::kFolder / exchange::kCProgram, "précédent");
    EXPECT_EQ(root.translate("SOIT X UN ENTIER;\nDEBUT\n  X := Y\nFIN\n"), 1);
    orvane::StatusReport s = root.status();
    EXPECT_EQ(s.outcome, orvane::Outcome::AlgorithmError);
    EXPECT_EQ(s.number, 3);
    EXPECT_NE(s.message.find("Y"), std::string::npos) << s.message;
    EXPECT_EQ(root.program(), "précédent");

    fs::remove(root.root() / "lw_c" / "implementations_c.txt");
    EXPECT_EQ(root.translate("DEBUT\nFIN\n"), 1);
    s = root.status();
    EXPECT_EQ(s.outcome, orvane::Outcome::ToolFailure);
    EXPECT_NE(s.message.find("Bibliothèque C introuvable"), std::string::npos) << s.message;
    EXPECT_NE(root.errors().find("Bibliothèque C introuvable"), std::string::npos);
}

TEST(Translation, OutputsReplaceAPlantedLinkInsteadOfWritingThroughIt) {
    TranslationRoot root;
    c_translator::test::TempDir elsewhere;
    const fs::path target = elsewhere.path() / "cible.txt";
    c_translator::test::writeText(target, "intact");
    fs::create_symlink(target, root.root() / exchange::kFolder / exchange::kCProgram);
    fs::create_symlink(target, root.root() / exchange::kFolder / exchange::kStatusFile);
    EXPECT_EQ(root.translate("DEBUT\n  ECRIRE(1)\nFIN\n"), 0) << root.errors();
    EXPECT_EQ(c_translator::test::readText(target), "intact");
    EXPECT_FALSE(fs::is_symlink(root.root() / exchange::kFolder / exchange::kCProgram));
    EXPECT_NE(root.program().find("w_ecrire_entier(1);"), std::string::npos);
    EXPECT_EQ(root.status().outcome, orvane::Outcome::Success);
}

TEST(Translation, CommentTextsCannotEndOrNestACComment) {
    const struct {
        const char* w;
        std::vector<std::string> c;
    } cases[] = {
        {"{ simple }", {"/* simple */"}},
        {"/* déjà C */", {"/* déjà C */"}},
        {"{ a */ b /* c ?\?= }", {"/* a * / b / * c ? ?= */"}},
        {"{ première\n     seconde\n}", {"/* première", "   seconde */"}},
        {"{}", {"/* */"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c_translator::cComment(c.w), c.c) << c.w;
    EXPECT_EQ(c_translator::cStringLiteral("a\"b\\c?\?=d\n"), "\"a\\\"b\\\\c?\\?=d\\n\"");
    EXPECT_EQ(c_translator::cCharLiteral('\''), "'\\''");
}

} // namespace
