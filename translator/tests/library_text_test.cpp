// The implementation library as a text: the order of its sections (every
// marker the Translator searches must find its own section first), the shape
// of the file sections, and the Pascal it yields once expanded, compiled with
// Free Pascal and run.
#include <sys/wait.h>

#include <cstdlib>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Reads the project's own library file, not a small fixture, so an edit to that file can make the
// tests below fail.
std::vector<std::string> libraryLines() {
    return translator::test::splitLines(translator::test::readText(translator::test::sourceLibrary()));
}

// Index of the first line satisfying the rule, or -1.
template <typename Rule>
long firstLine(const std::vector<std::string>& lines, Rule rule) {
    // Scanning from the top and stopping at the first match is the point of this helper: it shows
    // which line wins when several satisfy the rule.
    for (size_t i = 0; i < lines.size(); ++i)
        if (rule(lines[i])) return static_cast<long>(i);
    // The result is signed to leave room for -1, so a caller has to check it before using it as an
    // index.
    return -1;
}

// Matches anywhere in the line and is case-sensitive, so a body line counts as much as a marker.
bool has(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// Body of the section starting after line index `marker`.
std::vector<std::string> bodyAfter(const std::vector<std::string>& lines, long marker) {
    // The marker must be an index that was really found: -1 would wrap round to 0 and collect the
    // lines above the first marker instead of a section.
    std::vector<std::string> body;
    for (size_t i = static_cast<size_t>(marker) + 1; i < lines.size(); ++i) {
        // A star in the first column ends the section. Blank lines and indented stars belong to
        // the body.
        if (!lines[i].empty() && lines[i][0] == '*') break;
        body.push_back(lines[i]);
    }
    return body;
}

// A "contains" search takes the first line holding the text, so the order of sections and the
// words used in earlier bodies both matter. Adding a line that mentions MAX above the MAX section,
// for instance, would divert that search and fail here.
TEST(LibraryText, EverySearchedMarkerFindsItsOwnSectionFirst) {
    const auto lines = libraryLines();
    ASSERT_FALSE(lines.empty());
    // (text searched by "the line contains", the marker line it must reach)
    const std::vector<std::pair<std::string, std::string>> contains = {
        {"ALEANOMBRE", "*** Standard ALEANOMBRE"}, {"ALEACHAINE", "*** Standard ALEACHAINE"},
        {"LONGCHAINE", "*** Standard LONGCHAINE"}, {"CARACT", "*** Standard CARACT"},
        {"MAX", "*** Standard MAX"},               {"MIN", "*** Standard MIN"},
        {"MOD_W", "*** Standard MOD_W"},           {"EXP", "*** Standard EXP"},
        {"*** Tableaux statiques", "*** Tableaux statiques"},
        {"*** Tableaux dynamiques", "*** Tableaux dynamiques"},
        {"*** Structures statiques", "*** Structures statiques"},
        {"*** Structures dynamiques", "*** Structures dynamiques"},
        {"*** Traitement des fichiers ouverts", "*** Traitement des fichiers ouverts"},
        {"*** Y ", "*** Y "}, {"*** Q ", "*** Q "},
        {"INIT_TAB Statique", "*** INIT_TAB Statique"},
        {"INIT_TAB Dynamique", "*** INIT_TAB Dynamique"},
        {"*** INIT_STRUCT Statique", "*** INIT_STRUCT Statique"},
        {"*** INIT_STRUCT Dynamique", "*** INIT_STRUCT Dynamique"},
        // INIT_STRUCT on a file buffer searches the bare name.
        {"INIT_STRUCT", "*** INIT_STRUCT Statique"},
        {"CREER_LISTE", "*** CREER_LISTE"}, {"CREER_LISTEBI", "*** CREER_LISTEBI"},
        {"CREER_PILE", "*** CREER_PILE"},   {"CREER_FILE", "*** CREER_FILE"},
        {"CREER_ARB Simple", "*** CREER_ARB Simple"},
        {"CREER_ARB Structure", "*** CREER_ARB Structure"},
        {"CREER_ARM Simple", "*** CREER_ARM Simple"},
        {"CREER_ARM Structure", "*** CREER_ARM Structure"},
    };
    for (const auto& [searched, wanted] : contains) {
        const long found = firstLine(lines, [&](const std::string& l) { return has(l, searched); });
        // This has to be an ASSERT, because the next line indexes with the result and -1 would
        // read out of bounds.
        ASSERT_GE(found, 0) << searched;
        const std::string& line = lines[found];
        // rfind with position 0 tests whether the line starts with the wanted marker; a hit in a
        // body line or in the middle of another title fails.
        EXPECT_EQ(line.rfind(wanted, 0), 0u) << "searching " << searched << " reaches: " << line;
        // "*** CREER_LISTE" is also the start of "*** CREER_LISTEBI", so the prefix test alone
        // would accept the wrong section. The simple list must come before the two-way one.
        if (searched == "CREER_LISTE") {
            EXPECT_FALSE(has(line, "CREER_LISTEBI"));
        }
        // A marker followed at once by another marker would be found correctly and still supply
        // nothing to copy.
        EXPECT_FALSE(bodyAfter(lines, found).empty()) << searched;
    }
    // The machine sections are reached by the first five characters of the line, here "*** " and
    // the letter, so another title starting with the same letter must not come earlier.
    for (const char letter : std::string("LRFPAM")) {
        const std::string prefix = std::string("*** ") + letter;
        const long found = firstLine(lines, [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        ASSERT_GE(found, 0) << prefix;
        // The machine sections define the pointer type of their key.
        const auto body = bodyAfter(lines, found);
        EXPECT_GE(firstLine(body, [](const std::string& l) { return has(l, "%Pointeur% = ^"); }), 0) << prefix;
    }
}

// Each routine word may appear on one line of the section, its header, and the routine must have a
// fixed number of lines. Changing the length of one of these procedures in the library means
// changing the matching count too.
TEST(LibraryText, FileSectionsUseTheFiveRoutineWordsOnlyInTheirHeaders) {
    const auto lines = libraryLines();
    // The count is the distance from the header to the closing line: with Liredir and 8, a header
    // at index h puts "END;" at h + 8 and a blank line at h + 9.
    const std::vector<std::pair<std::string, size_t>> words = {
        {"Liredir", 8}, {"Lireseq", 7}, {"Ecriredir", 8}, {"Ecrireseq", 7}, {"Rajouter", 8}};
    for (const std::string marker : {"*** Y ", "*** Q "}) {
        const long start = firstLine(lines, [&](const std::string& l) { return has(l, marker); });
        ASSERT_GE(start, 0);
        const auto body = bodyAfter(lines, start);
        for (const auto& [word, length] : words) {
            std::vector<size_t> at;
            // Collects every line holding the word, so that a second mention, even in a comment or
            // a call, is reported and not hidden by the first.
            for (size_t i = 0; i < body.size(); ++i)
                if (has(body[i], word)) at.push_back(i);
            ASSERT_EQ(at.size(), 1u) << marker << word;
            const size_t header = at[0];
            // The first character of a line gives its kind; a space marks plain text, as opposed
            // to the digits, letters and dollar signs listed in the next test.
            EXPECT_EQ(body[header][0], ' ') << word;
            EXPECT_TRUE(has(body[header], "PROCEDURE")) << word;
            // The body the scalar files replace is exactly `length` lines, the
            // last of them closing the routine.
            ASSERT_LT(header + length + 1, body.size());
            EXPECT_TRUE(has(body[header + length], "END;")) << marker << word << ": " << body[header + length];
            // An earlier "END;" would mean that the routine closes before the counted line, or
            // that a nested block ends in the same way; either would make the count ambiguous.
            for (size_t k = header + 1; k < header + length; ++k)
                EXPECT_FALSE(has(body[k], "END;")) << marker << word << " line " << k;
            EXPECT_TRUE(body[header + length + 1].empty()) << marker << word;
        }
    }
}

// The first character of each body line is checked against the set its section allows, so a
// mistyped directive is caught here before any program is generated.
TEST(LibraryText, SectionsHoldOnlyTheLineKindsTheirGeneratorsAccept) {
    const auto lines = libraryLines();
    // Each second string is a set of characters, not a sequence: " 123456" allows a space or one
    // digit from 1 to 6. The "*** Q " set lacks the 6, 7 and 8 that "*** Y " accepts.
    const std::vector<std::pair<std::string, std::string>> sections = {
        {"*** Tableaux statiques", " "},  {"*** Tableaux dynamiques", " "},
        {"*** Structures statiques", " 123456"}, {"*** Structures dynamiques", " 123456"},
        {"*** Y ", " $0123456789EL"}, {"*** Q ", " $0123459EL"}};
    for (const auto& [marker, allowed] : sections) {
        const long start = firstLine(lines, [&](const std::string& l) { return has(l, marker); });
        ASSERT_GE(start, 0);
        // An empty line has no first character to check and is accepted in all these sections.
        for (const auto& line : bodyAfter(lines, start))
            if (!line.empty()) {
                EXPECT_NE(allowed.find(line[0]), std::string::npos) << marker << ": " << line;
            }
    }
    // "(Ordre_arm)" is the first bracketed text of its line in the m-ary section.
    const long m = firstLine(lines, [](const std::string& l) { return l.rfind("*** M", 0) == 0; });
    const auto body = bodyAfter(lines, m);
    const long order = firstLine(body, [](const std::string& l) { return has(l, "(Ordre_arm)"); });
    ASSERT_GE(order, 0);
    // Comparing the two positions proves that no other parenthesis stands to the left of
    // "(Ordre_arm)" on that line.
    EXPECT_EQ(body[order].find('('), body[order].find("(Ordre_arm)"));
}

// ---- Expanded, compiled and run ---------------------------------------------

bool fpcAvailable() { return std::system("fpc -iV > /dev/null 2>&1") == 0; }

// Translates the algorithm, compiles the program and returns what it prints
// (its input is empty). Fails the test on any step that goes wrong.
std::string translateCompileRun(translator::test::Workspace& ws, const std::string& algorithm) {
    const translator::RunOutcome outcome = ws.translate(algorithm);
    // EXPECT is used throughout because the ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.message;
    const fs::path dir = ws.root() / "run";
    fs::create_directories(dir);
    fs::copy_file(ws.exchange() / "Prog_Pascal.txt", dir / "prog.pas",
                  fs::copy_options::overwrite_existing);
    // Each std::system call starts its own shell, so the change of directory has to prefix every
    // command. The quotes keep a path with spaces in one piece.
    const std::string cd = "cd '" + dir.string() + "' && ";
    // Compiler output goes to a log so that the failure message below can show it together with
    // the generated Pascal.
    const int compiled = std::system((cd + "fpc -Mobjfpc prog.pas > fpc.log 2>&1").c_str());
    EXPECT_EQ(compiled, 0) << translator::test::readText(dir / "fpc.log") << translator::test::readText(dir / "prog.pas");
    // Without a fresh executable there is nothing to run; the empty string makes the caller's
    // comparison fail as well.
    if (compiled != 0) return "";
    // Input from /dev/null makes a stray read meet the end of file instead of waiting. The exit
    // status is ignored and error output joins the rest, so a program that stops on an error can
    // still be compared by its text.
    std::system((cd + "./prog < /dev/null > sortie.txt 2>&1").c_str());
    return translator::test::readText(dir / "sortie.txt");
}

// Every item gets its own newline, the last one included, so an empty item stands for a printed
// blank line.
std::string lines(std::initializer_list<const char*> items) {
    std::string text;
    for (const char* item : items) text += std::string(item) + "\n";
    return text;
}

// A skip in SetUp keeps the test body from running, so machines without the compiler report these
// tests as skipped. Each test gets a new fixture object and with it its own workspace.
class LibraryPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fpcAvailable()) GTEST_SKIP() << "fpc absent";
    }
    translator::test::Workspace ws;
};

TEST_F(LibraryPrograms, StandardRoutinesAcceptExpressions) {
    // Every argument is an expression, to show that the whole of it reaches the routine. With N =
    // 7: MAX(-3, 6) is 6, MIN(8, 4) is 4, MOD(21, 5) is 1 and EXP(2, 5) is 32. The random string
    // is checked by its length, 8, since its content varies.
    const std::string out = translateCompileRun(ws, R"(SOIENT N UN ENTIER; C UNE CHAINE;
DEBUT
  N := 7;
  ECRIRE(MAX(N - 10, 2 * 3), MIN(N + 1, 4), MOD(N * 3, 5), EXP(N - 5, 3 + 2), EXP(2, 0));
  C := ALEACHAINE(N + 1);
  ECRIRE(LONGCHAINE(C), ALEANOMBRE(N - 6));
  ECRIRE(CARACT(C, N + 9))
FIN
)");
    // CARACT beyond the string gives the empty string, ALEANOMBRE(1) is 0.
    EXPECT_EQ(out, lines({"6", "4", "1", "32", "1", "8", "0", ""}));
}

TEST_F(LibraryPrograms, MachinesAndCreationsKeepTheOrderOfTheirValues) {
    // The order of creation shows differently in each machine: the list starts with its first
    // value, the stack pops its last ('y'), and the queue releases 7 first and still holds 8 and
    // 9. In the binary tree 30 goes left of 50, and 40 goes right of 30.
    const std::string out = translateCompileRun(ws, R"(SOIENT L UNE LISTE DE ENTIERS; R UNE LISTEBI DE CAR;
  P UNE PILE DE CHAINES; F UNE FILE DE ENTIERS; A UN ARB DE ENTIERS; M UN ARM(3) DE ENTIERS;
  S UNE CHAINE; X UN ENTIER;
DEBUT
  CREER_LISTE(L, [4, 5, 6]);
  ECRIRE(VALEUR(L), VALEUR(SUIVANT(SUIVANT(L))));
  CREER_LISTEBI(R, ['a', 'b']);
  ECRIRE(VALEUR(PRECEDENT(SUIVANT(R))));
  CREER_PILE(P, ['x', 'y']);
  DEPILER(P, S);
  ECRIRE(S);
  CREER_FILE(F, [7, 8]);
  ENFILER(F, 9);
  DEFILER(F, X);
  ECRIRE(X, FILEVIDE(F));
  CREER_ARB(A, [50, 30, 70, 40]);
  ECRIRE(INFO(FG(A)), INFO(FD(FG(A))), INFO(PERE(FD(A))));
  CREER_ARM(M, [50, 20, 80, 10, 30, 90, 60, 5]);
  ECRIRE(INFOR(M, 1), INFOR(M, 2), DEGRE(M), INFOR(FILS(M, 1), 1), INFOR(FILS(M, 1), 2));
  ECRIRE(INFOR(FILS(M, 2), 1), INFO(FILS(M, 3)), INFOR(FILS(M, 3), 2), INFO(FILS(FILS(M, 3), 1)))
FIN
)");
    // In the tree of order 3 a node takes two values before its children are used. The root
    // becomes 20, 50; 10 and 5 go to the first child, 30 to the second, 80 and 90 to the third,
    // and 60 under the third's first child because that node is full. DEGRE prints 2, the number
    // of values in the root, not its three children.
    EXPECT_EQ(out, lines({"4", "6", "a", "y", "7", "FALSE", "30", "40", "50",
                          "20", "50", "2", "5", "10", "30", "80", "90", "60"}));
}

TEST_F(LibraryPrograms, StructuresStoredInMachinesAndArraysAreCopies) {
    // S is stored in the array and in the list while its first field is 5, then that field is set
    // to 9. Shared storage would print 9 three times; copies give 5, 5, 9.
    const std::string out = translateCompileRun(ws, R"(SOIENT S UNE STRUCTURE (ENTIER, CHAINE);
  T UN VECTEUR(2) DE (ENTIER, CHAINE); L UNE LISTE DE (ENTIER, CHAINE);
  M UN TABLEAU(2, 3) DE CAR; D UN TABLEAU(4) DYNAMIQUE DE BOOLEENS;
DEBUT
  INIT_STRUCT(S, [5, 'abc']);
  AFF_ELEMENT(T[1], S);
  ALLOUER(L);
  AFF_VAL(L, S);
  AFF_STRUCT(S, 1, 9);
  ECRIRE(STRUCT(ELEMENT(T[1]), 1), STRUCT(VALEUR(L), 1), STRUCT(S, 1));
  INIT_VECT(M, ['a', 'b', 'c', 'd', 'e', 'f']);
  AFF_ELEMENT(M[1, 3], 'z');
  ECRIRE(ELEMENT(M[2, 1]), ELEMENT(M[1, 3]));
  ALLOC_TAB(D);
  INIT_TAB(D, [FAUX, VRAI]);
  ECRIRE(ELEMENT(D[2]));
  LIBER_TAB(D)
FIN
)");
    // The matrix is filled row by row, so the fourth value, 'd', lands in M[2, 1], and replacing
    // M[1, 3] leaves it alone. The dynamic array has four places but two initial values; its
    // second is TRUE.
    EXPECT_EQ(out, lines({"5", "5", "9", "d", "z", "TRUE"}));
}

TEST_F(LibraryPrograms, FileRecordsAndHeaderSurviveClosing) {
    // F is written, closed and reopened, so the header and records must come from disk. Reading
    // record 2 directly moves the sequential position: the loop then finds record 3 alone and N
    // ends at 1. ALLOC_BLOC gives the number after the last record, 4 for F. G holds four squares,
    // and overwriting record 2 adds none, hence 5.
    const std::string out = translateCompileRun(ws, R"(SOIENT S UNE STRUCTURE (ENTIER, CHAINE);
  F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER, CHAINE) BUFFER B;
  G UN FICHIER DE ENTIERS BUFFER X;
  I, N DES ENTIERS;
DEBUT
  OUVRIR(F, 'f.dat', 'N');
  POUR I := 1, 3
    INIT_STRUCT(B, [I * 10, 'r']);
    ECRIRESEQ(F, B)
  FPOUR;
  AFF_ENTETE(F, 1, 3);
  AFF_ENTETE(F, 2, 'titre');
  FERMER(F);
  OUVRIR(F, 'f.dat', 'A');
  ECRIRE(ENTETE(F, 1), ENTETE(F, 2));
  LIREDIR(F, 2, B);
  ECRIRE(STRUCT(B, 1));
  N := 0;
  TANTQUE NON FINFICH(F)
    LIRESEQ(F, B);
    N := N + 1
  FTQ;
  ECRIRE(N, ALLOC_BLOC(F));
  FERMER(F);
  OUVRIR(G, 'g.dat', 'N');
  POUR I := 1, 4
    X := I * I;
    RAJOUTER(G, X)
  FPOUR;
  X := 100;
  ECRIREDIR(G, 2, X);
  LIREDIR(G, 2, X);
  ECRIRE(X, ALLOC_BLOC(G));
  LIREDIR(G, 4, X);
  ECRIRE(X);
  FERMER(G);
  OUVRIR(G, 'absent.dat', 'A');
  ECRIRE('jamais')
FIN
)");
    // Opening a file that does not exist ends the program with the message in the last item, so
    // 'jamais' must be absent from the output.
    EXPECT_EQ(out, lines({"3", "titre", "20", "1", "4", "100", "5", "16",
                          "Erreur de fichier : fichier introuvable : absent.dat"}));
}

} // namespace
