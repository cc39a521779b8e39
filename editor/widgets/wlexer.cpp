/*
 * Colours the algorithm language in a QScintilla editor and sets its fold levels. One pass cuts
 * the text into comments, strings, numbers, words and single other bytes; each piece is styled,
 * and the line ends inside it close fold lines. Keywords that open or close a block move the
 * running level, and only when they stand outside comments and strings. ApplyLook gives the
 * resulting styles their colours and fonts.
 */
#include "wlexer.h"

#include <Qsci/qsciscintilla.h>
#include <string_view>

#include "keywords.h"

LexerW::LexerW(QObject* parent) : QsciLexerCustom(parent) {}

QString LexerW::description(int style) const {
    switch (style) {
    case Default: return "Texte";
    case Keyword: return "Mot clé";
    case BraceComment: return "Commentaire { }";
    case StarComment: return "Commentaire /* */";
    case String: return "Chaîne";
    case Number: return "Nombre";
    default: return {};
    }
}

bool LexerW::IsKeyword(const QByteArray& word) {
    const QByteArray upper = word.toUpper();
    return translator::LookupKeyword(std::string_view(upper.constData(), upper.size())) != nullptr;
}

// Expects the word in upper case, as styleText passes it; a lower-case word would count as 0.
int LexerW::FoldDelta(const QByteArray& upperWord) {
    if (upperWord == "DEBUT" || upperWord == "SI" || upperWord == "TANTQUE" ||
        upperWord == "POUR")
        return 1;
    if (upperWord == "FIN" || upperWord == "FSI" || upperWord == "FTQ" || upperWord == "FPOUR")
        return -1;
    return 0;
}

void LexerW::styleText(int /*start*/, int end) {
    QsciScintilla* ed = editor();
    if (!ed) return;
    // Algorithms are short: the whole text up to end is styled again, so that
    // a comment opened far above is always seen.
    const QByteArray text = ed->bytes(0, end);
    // A closing zero byte is not part of the text and must not be styled.
    const int n = static_cast<int>(text.size()) - (text.endsWith('\0') ? 1 : 0);
    startStyling(0);
    auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    int line = 0;
    int levelPrev = QsciScintillaBase::SC_FOLDLEVELBASE;
    int levelNow = levelPrev;
    // A line gets the level in force at its start, and is a fold header if the level rose on it.
    // For DEBUT, SI, FSI, FIN on four lines the levels above the base are 0, 1, 2, 1, with headers
    // on the first two. SI and FSI on one line cancel out and make no header.
    auto endLine = [&] {
        int level = levelPrev;
        if (levelNow > levelPrev) level |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
        ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, level);
        levelPrev = levelNow;
        ++line;
    };

    int i = 0;
    while (i < n) {
        const char c = text[i];
        int length = 1;
        int style = Default;
        // The closing brace belongs to the comment; without one, the comment runs to the end of
        // the text.
        if (c == '{') {
            while (i + length < n && text[i + length - 1] != '}') ++length;
            if (text[i + length - 1] != '}' && i + length < n) ++length;
            style = BraceComment;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            length = 2;
            while (i + length < n &&
                   !(text[i + length - 1] == '/' && text[i + length - 2] == '*' && length > 3))
                ++length;
            style = StarComment;
        } else if (c == '\'') {
            // A string stops before the line end, so a missing quote spoils the colours of one
            // line only.
            while (i + length < n && text[i + length] != '\n' && text[i + length] != '\'')
                ++length;
            if (i + length < n && text[i + length] == '\'') ++length;
            style = String;
        } else if (isDigit(c)) {
            while (i + length < n && isDigit(text[i + length])) ++length;
            style = Number;
        } else if (isLetter(c)) {
            while (i + length < n && (isLetter(text[i + length]) || isDigit(text[i + length])))
                ++length;
            const QByteArray word = text.mid(i, length).toUpper();
            if (IsKeyword(word)) {
                style = Keyword;
                levelNow += FoldDelta(word);
                // A surplus closing word cannot take the level below the base.
                if (levelNow < QsciScintillaBase::SC_FOLDLEVELBASE)
                    levelNow = QsciScintillaBase::SC_FOLDLEVELBASE;
            }
        }
        // Line ends inside a comment still end a fold line.
        for (int k = i; k < i + length; ++k)
            if (text[k] == '\n') endLine();
        // Lengths are in bytes and the pieces follow each other without gaps, which keeps the
        // styling position in step with i.
        setStyling(length, style);
        i += length;
    }
    // The last line has no line end after it, so its level is set here.
    endLine();
}

void LexerW::ApplyLook(const QColor& paper, const QColor& pen, const QFont& font) {
    const bool dark = paper.lightness() < 110;
    setDefaultPaper(paper);
    setDefaultColor(pen);
    setDefaultFont(font);
    // Style -1 stands for all styles, so these two calls must come before the bold and italic
    // fonts set below, which they would overwrite.
    setPaper(paper, -1);
    setFont(font, -1);
    setColor(pen, Default);
    // Keywords share the colour of plain text and stand out by their bold font alone.
    setColor(pen, Keyword);
    QFont bold = font;
    bold.setBold(true);
    setFont(bold, Keyword);
    QFont italic = font;
    italic.setItalic(true);
    const QColor comment = dark ? QColor(0x9c, 0xdc, 0x9c) : QColor(0x00, 0x70, 0x00);
    setColor(comment, BraceComment);
    setColor(comment, StarComment);
    setFont(italic, BraceComment);
    setFont(italic, StarComment);
    setColor(dark ? QColor(0xff, 0xb0, 0x80) : QColor(0xa0, 0x10, 0x10), String);
    setColor(dark ? QColor(0xa0, 0xd0, 0xff) : QColor(0x10, 0x40, 0xa0), Number);
}
