// The lexer: tokens with their codes, spellings and places, comments kept,
// and lexical errors placed where the fault is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "w/syntax/lexer.h"
#include "w/syntax/messages.h"

namespace w {
namespace {

// "code:value@line:column" for every token but the final End.
std::vector<std::string> Describe(const LexResult& r) {
    std::vector<std::string> out;
    for (const Token& t : r.tokens) {
        if (t.code == Tok::End) break;
        out.push_back(std::to_string(code(t.code)) + ":" + t.value + "@" + std::to_string(t.pos.line) +
                      ":" + std::to_string(t.pos.column));
    }
    return out;
}

std::vector<std::string> Messages(const LexResult& r) {
    std::vector<std::string> out;
    for (const Diagnostic& d : r.diagnostics)
        out.push_back(std::to_string(d.pos.line) + ": " + d.message);
    return out;
}

using Strings = std::vector<std::string>;

TEST(Lexer, TokensCarryCodeValueAndPlace) {
    struct Case {
        const char* source;
        Strings tokens;
    };
    const Case cases[] = {
        // ALORS is no keyword; "<>" is one comparison
        {"SI a<>b ALORS", {"17:SI@1:1", "1:A@1:4", "6:<>@1:5", "1:B@1:7", "1:Alors@1:9"}},
        // leading zeros go; 0000 gives 0
        {"x := 007 + 0000", {"1:X@1:1", "13::=@1:3", "22:7@1:6", "5:+@1:10", "22:0@1:12"}},
        // a doubled quote is one character of the value
        {"'l''arbre'", {"25:l'arbre@1:1"}},
        // "/" is the division, "/*" a comment
        {"a / b /* x*y */ c", {"1:A@1:1", "4:/@1:3", "1:B@1:5", "1:C@1:17"}},
        // symbol spellings of NON, different, ET, OU
        {"^ a ^= # & !", {"3:^@1:1", "1:A@1:3", "6:^=@1:5", "6:#@1:8", "4:&@1:10", "5:!@1:12"}},
        // keywords in any case; maVar and MAVAR are one name
        {"fsi FinSi maVar MAVAR", {"24:FSI@1:1", "24:FINSI@1:5", "1:Mavar@1:11", "1:Mavar@1:17"}},
        // a number ends where letters start
        {"12abc", {"22:12@1:1", "1:Abc@1:3"}},
        // tabs read as blanks, so columns count one per tab
        {"\tX\t:=\t1", {"1:X@1:2", "13::=@1:4", "22:1@1:7"}},
        // lines ending with CR LF
        {"DEBUT\r\nFIN\r\n", {"41:DEBUT@1:1", "42:FIN@2:1"}},
        // a string goes on across a line end, which reads as one blank
        {"'ab\ncd'", {"25:ab cd@1:1"}},
        // ":" and ":=", "<=" and ">="
        {"a: b:=c <= d >= e", {"1:A@1:1", "10::@1:2", "1:B@1:4", "13::=@1:5", "1:C@1:7", "6:<=@1:9",
                               "1:D@1:12", "6:>=@1:14", "1:E@1:17"}},
    };
    for (const Case& c : cases) {
        const LexResult r = lex(c.source);
        EXPECT_EQ(Describe(r), c.tokens) << c.source;
        EXPECT_TRUE(r.diagnostics.empty()) << c.source;
        EXPECT_EQ(r.tokens.back().code, Tok::End) << c.source;
    }
}

TEST(Lexer, KeepsSpellingsAndPascalForms) {
    const LexResult r = lex("soit maVar : entier; x := 'l''a' / 3 # y");
    ASSERT_GE(r.tokens.size(), 12u);
    EXPECT_EQ(r.tokens[0].text, "soit");
    EXPECT_EQ(pascalText(r.tokens[0]), "VAR");
    EXPECT_EQ(r.tokens[1].text, "maVar");
    EXPECT_EQ(pascalText(r.tokens[1]), "Mavar");
    EXPECT_EQ(pascalText(r.tokens[3]), "INTEGER");
    EXPECT_EQ(r.tokens[7].text, "'l''a'");
    EXPECT_EQ(pascalText(r.tokens[7]), "'l''a'");
    EXPECT_EQ(pascalText(r.tokens[8]), "DIV");
    EXPECT_EQ(pascalText(r.tokens[10]), "<>");
}

TEST(Lexer, KeepsCommentsWithTheirPlaces) {
    const char* source =
        "{ en-tete }\n"
        "SOIT X UN ENTIER; { apres }\n"
        "DEBUT /* sur\n"
        "  deux lignes */ X := 1 {a{b}\n"
        "FIN\n";
    const LexResult r = lex(source);
    ASSERT_EQ(r.comments.size(), 4u);
    EXPECT_EQ(r.comments[0].text, "{ en-tete }");
    EXPECT_EQ(r.comments[0].begin, (SourcePos{1, 1}));
    EXPECT_EQ(r.comments[0].end, (SourcePos{1, 11}));
    EXPECT_EQ(r.comments[1].begin, (SourcePos{2, 19}));
    EXPECT_EQ(r.comments[2].text, "/* sur\n  deux lignes */");
    EXPECT_FALSE(r.comments[2].braces);
    EXPECT_EQ(r.comments[2].begin, (SourcePos{3, 7}));
    EXPECT_EQ(r.comments[2].end, (SourcePos{4, 16}));
    // a brace inside a brace comment does not nest
    EXPECT_EQ(r.comments[3].text, "{a{b}");
    EXPECT_EQ(Describe(r), (Strings{"23:SOIT@2:1", "1:X@2:6", "40:UN@2:8", "2:ENTIER@2:11", "11:;@2:17",
                                    "41:DEBUT@3:1", "1:X@4:18", "13::=@4:20", "22:1@4:23", "42:FIN@5:1"}));
}

TEST(Lexer, EndsAtTheDollarMark) {
    // the end token stands on the last line; "$" typed in the text ends it too
    LexResult r = lex("DEBUT\nFIN\n\n");
    EXPECT_EQ(r.tokens.back().pos.line, 3);
    r = lex("DEBUT FIN $   \n  \n");
    EXPECT_EQ(Describe(r), (Strings{"41:DEBUT@1:1", "42:FIN@1:7"}));
    EXPECT_TRUE(r.diagnostics.empty());
    // a token right before "$" is marked (the Translator's statements test it)
    r = lex("DEBUT FIN$");
    EXPECT_TRUE(r.tokens[1].dollarNext);
    EXPECT_FALSE(r.tokens[0].dollarNext);
    r = lex("");
    EXPECT_EQ(r.tokens.size(), 1u);
    EXPECT_EQ(r.tokens[0].pos, (SourcePos{1, 2}));
}

TEST(Lexer, ReportsEachLexicalFaultAtItsPlace) {
    struct Case {
        const char* source;
        Strings messages;
        Strings tokens; // what the lexer still delivers
    };
    const std::string longLine = "X := '" + std::string(248, 'a') + "'";
    const std::string longWord = "Abcdefghijklmnopqrst"; // 20 characters
    const Case cases[] = {
        {"SOIT Durée UN ENTIER",
         {"1: Caractère invalide « é » : les lettres accentuées ne sont permises que dans les "
          "chaînes et les commentaires"},
         {"23:SOIT@1:1", "1:Dure@1:6", "40:UN@1:13", "2:ENTIER@1:16"}},
        {"X := 1 % 2", {"1: Caractère invalide « % »"}, {"1:X@1:1", "13::=@1:3", "22:1@1:6", "22:2@1:10"}},
        {"X\x01Y", {"1: Caractère invalide « caractère de contrôle, code 1 »"}, {"1:X@1:1", "1:Y@1:3"}},
        // Windows-1252 bytes are shown as the letter they stand for
        {"SOIT Dur\xe9", {"1: Caractère invalide « é » : les lettres accentuées ne sont permises que "
                          "dans les chaînes et les commentaires"},
         {"23:SOIT@1:1", "1:Dur@1:6"}},
        // an unclosed comment or string is reported where it starts
        {"DEBUT\n{ jamais\nferme\nFIN",
         {"2: Commentaire jamais fermé : il s'ouvre à cette ligne et il manque son « } »"},
         {"41:DEBUT@1:1"}},
        {"DEBUT\n/* jamais\nFIN",
         {"2: Commentaire jamais fermé : il s'ouvre à cette ligne et il manque son « */ »"},
         {"41:DEBUT@1:1"}},
        {"DEBUT\nECRIRE('abc)\nFIN",
         {"2: Chaîne de caractères jamais fermée : elle s'ouvre à cette ligne et il manque son "
          "apostrophe finale"},
         {"41:DEBUT@1:1", "19:ECRIRE@2:1", "7:(@2:7", "25:abc) FIN @2:8"}},
        {"ECRIRE('10 $')",
         {"1: Le caractère « $ » ne peut pas figurer dans une chaîne de caractères"},
         {"19:ECRIRE@1:1", "7:(@1:7", "25:10 $@1:8", "8:)@1:14"}},
        {"DEBUT $ FIN",
         {"1: Le caractère « $ » termine l'algorithme : le texte qui le suit serait ignoré"},
         {"41:DEBUT@1:1"}},
        {"12345678901", {"1: Erreur dans une constante numérique : 12345678901 a plus de 10 chiffres"},
         {"22:1234567890@1:1"}},
        {longWord.c_str(),
         {"1: Identificateur trop long : « Abcdefghijklmnopqrst » (19 caractères au plus)"},
         {"1:Abcdefghijklmnopqrst@1:1"}},
        {longLine.c_str(),
         {"1: Ligne trop longue (255 caractères, 254 au plus) : coupez-la en plusieurs lignes"},
         {"1:X@1:1", "13::=@1:3", "25:" + std::string(248, 'a') + "@1:6"}},
    };
    for (const Case& c : cases) {
        const LexResult r = lex(c.source);
        EXPECT_EQ(Messages(r), c.messages) << c.source;
        EXPECT_EQ(Describe(r), c.tokens) << c.source;
    }
}

TEST(Lexer, LimitsSitWhereTheTranslatorPutsThem) {
    // 19 characters, 10 digits and 255 characters are accepted (a string
    // that long runs over two lines, whose end reads as one blank)
    const std::string word(19, 'A'), digits(10, '9'), text(200, 'x');
    EXPECT_TRUE(lex(word).diagnostics.empty());
    EXPECT_TRUE(lex(digits).diagnostics.empty());
    EXPECT_TRUE(lex("'" + text + "\n" + std::string(54, 'y') + "'").diagnostics.empty());
    EXPECT_EQ(Messages(lex("'" + text + "\n" + std::string(55, 'y') + "'")),
              (Strings{"1: Constante caractère trop longue (255 caractères au plus)"}));
    // a line of 254 characters is accepted, one more is not
    EXPECT_TRUE(lex("X := '" + std::string(247, 'a') + "'").diagnostics.empty());
    EXPECT_EQ(lex("X := '" + std::string(248, 'a') + "'").diagnostics.size(), 1u);
}

} // namespace
} // namespace w
