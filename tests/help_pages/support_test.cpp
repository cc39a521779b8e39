// The readers that the page tests rely on: a fault here would let a broken
// page or a stale Pascal fragment through unnoticed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fragment_match.h"
#include "page_reader.h"

namespace help_pages {
namespace {

// Spacing matters: the cases below rely on the blank in "READLN ( N ) ;" and on the indent of the
// lines.
const QString kProgram =
    "  PROGRAM P;\n"
    "  VAR\n"
    "    N : INTEGER ;\n"
    "   BEGIN\n"
    "     READLN ( N ) ;\n"
    "     IF N > 0 THEN BEGIN\n"
    "       WRITELN ( N )\n"
    "     END\n"
    "   END.\n";

TEST(FragmentMatch, FindsTranslatedLinesAndRefusesWhatIsNotThere) {
    // A fragment may be shifted as a whole if its lines keep their relative indents: READLN and IF
    // both go from column 5 to 10 and match, while WRITELN, 2 columns deeper than IF in the
    // program, is refused when written level with it. The shift may differ across an ellipsis: 2
    // columns for PROGRAM, 5 for WRITELN.
    struct Case {
        const char* what;
        QString fragment;
        bool found;
    } cases[] = {
        {"lignes consécutives", "VAR\n  N : INTEGER ;", true},
        {"bloc décalé en entier", "          READLN ( N ) ;\n          IF N > 0 THEN BEGIN", true},
        {"lignes sautées par …", "PROGRAM P;\n…\n  WRITELN ( N )\nEND", true},
        {"lignes sautées par ...", "BEGIN\n...\nEND.", true},
        {"ligne modifiée", "READLN ( N );", false},
        {"indentation relative changée", "IF N > 0 THEN BEGIN\nWRITELN ( N )", false},
        {"ordre inversé", "WRITELN ( N )\n…\nREADLN ( N ) ;", false},
        {"lignes non consécutives sans …", "PROGRAM P;\nBEGIN", false},
        {"fragment vide", "\n  \n", false},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a reason left by an earlier refusal cannot satisfy the
        // check below.
        QString why;
        EXPECT_EQ(containsFragment(kProgram, c.fragment, &why), c.found) << c.what;
        if (!c.found) {
            EXPECT_FALSE(why.isEmpty()) << c.what;
        }
    }
}

TEST(PageReader, ReadsIdsLinksExamplesAndCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("p.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"/>"
            "<title> Essai  de page </title><link rel=\"stylesheet\" href=\"../style.css\"/></head>\n"
            "<body onload=\"x()\"><h1 id=\"haut\">T</h1><p><a href=\"#bas\">b</a> <code>POUR</code></p>\n"
            "<pre class=\"w instr\" id=\"e1\" data-soit=\"I UN ENTIER;\">I := 1 &amp; <b>x</b></pre>\n"
            "<p id=\"bas\">&#160;</p></body></html>\n");
    // Closing flushes the buffered bytes before readPage opens the file again.
    f.close();
    const Page page = readPage(f.fileName());
    ASSERT_TRUE(page.parseError.isEmpty()) << page.parseError.toStdString();
    EXPECT_EQ(page.language, "fr");
    EXPECT_EQ(page.title, "Essai de page");
    EXPECT_EQ(page.ids, (QStringList{"haut", "e1", "bas"}));
    EXPECT_EQ(page.stylesheets, QStringList{"../style.css"});
    EXPECT_EQ(page.eventAttributes, QStringList{"onload"});
    ASSERT_EQ(page.references.size(), 2);
    // Index 0 is the href of the stylesheet link, which counts as a reference too.
    EXPECT_EQ(page.references[1].target, "#bas");
    EXPECT_EQ(page.references[1].line, 3);
    ASSERT_EQ(page.examples.size(), 1);
    // The entity is decoded and the b tags vanish, but the text between them stays.
    EXPECT_EQ(page.examples[0].text, "I := 1 & x");
    EXPECT_EQ(page.examples[0].attribute("data-soit"), "I UN ENTIER;");
    EXPECT_EQ(page.examples[0].line, 4);
    EXPECT_TRUE(page.codeTexts.contains("POUR"));
}

TEST(PageReader, ReportsWhatIsNotWellFormed) {
    const char* broken[] = {
        "<html><body><p>paragraphe non fermé</body></html>",
        "<html><body><br></body></html>",
        "<html><body><p>&eacute;</p></body></html>", // entity unknown outside HTML
        "<html><body><p a=b>x</p></body></html>",
    };
    for (const char* text : broken) {
        QTemporaryDir dir;
        QFile f(dir.filePath("p.htm"));
        // Needed because readPage fills parseError for an unreadable file too: a page never
        // written would pass for a malformed one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        EXPECT_FALSE(readPage(f.fileName()).parseError.isEmpty()) << text;
    }
}

TEST(WordSearch, MatchesWholeWordsOnly) {
    EXPECT_TRUE(containsWord("SI A : FSI", "SI"));
    EXPECT_TRUE(containsWord("x\nFIN", "FIN"));
    // The refused words touch a letter, an underscore or a digit, which all count as part of a
    // word.
    EXPECT_FALSE(containsWord("FINSI", "FIN"));
    EXPECT_FALSE(containsWord("AFF_VAL", "VAL"));
    EXPECT_FALSE(containsWord("LISTES2", "LISTES"));
}

} // namespace
} // namespace help_pages
