// The scanner: source characters, tokens in their Pascal form, comments, and
// the output line OutLine that every accepted token is echoed into.
#include "translator.h"

#include "errors.h"
#include "keywords.h"
#include "pascal_names.h"
#include "text.h"

namespace translator {

void Translator::writeRes(const std::string& line) { ResFile.line(line); }

void Translator::flushLine() {
    if (!OutLine.empty()) writeRes(OutLine);
    OutLine = indent(IndentLevel);
}

void Translator::lexicalError(LexErr error) { throw LexicalFailure{static_cast<int>(error)}; }

void Translator::classify() { CurClass = CharClass(CurChar); }

namespace {

// NextChar past the end of the source line: the next line is read.
void nextSourceLine(Translator& t) {
    // A comment being copied, or just copied, ends its output line here.
    if (t.EchoDone) {
        std::string& buffer = t.CommentInLine ? t.OutLine : t.CommentLine;
        t.writeRes(buffer);
        buffer.clear();
    }
    constexpr size_t limit = Translator::kSourceLineLimit;
    std::string& line = t.SourceLine;
    line.clear();
    if (t.SourceIndex < t.SourceLines.size()) line = t.SourceLines[t.SourceIndex++];
    if (line.size() > limit) line.resize(limit);
    for (char& c : line)
        if (c == '\t') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The last line gets the end mark "$"; reading past the end gives it again.
    line += t.SourceIndex >= t.SourceLines.size() ? " $" : " ";
    if (line.size() > limit) line.resize(limit);
    t.CurChar = ' ';
    if (!line.empty()) {
        ++t.LineNumber;
        t.Column = 1;
        t.CurChar = line[0];
        t.classify();
    }
    t.SourceLineLength = static_cast<long>(line.size());
}

} // namespace

void Translator::nextChar() {
    ++Column;
    if (Column > SourceLineLength) return nextSourceLine(*this);
    CurChar = SourceLine[static_cast<size_t>(Column - 1)];
    classify();
}

namespace {

// Letters, digits and "_" in upper case.
char upperWordChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Identifiers keep an upper-case first letter and lower-case others.
void normaliseIdentifier(std::string& upper) {
    for (size_t i = 1; i < upper.size(); ++i)
        if (upper[i] >= 'A' && upper[i] <= 'Z') upper[i] = static_cast<char>(upper[i] - 'A' + 'a');
}

} // namespace

void Translator::scan() {
    PrevTokenText = TokenText;
    PrevTokenCode = TokenCode;
    EchoDone = false;

    // Appends the previous token to OutLine; a line that would grow past its
    // limit is written out first.
    auto echoPrevious = [this] {
        if (OutLine.size() + 1 + PrevTokenText.size() > kOutLineLimit) {
            IndentLevel = SavedIndent;
            if (!OutLine.empty()) writeRes(OutLine);
            OutLine = indent(IndentLevel);
        }
        OutLine += ' ';
        OutLine += PrevTokenText;
    };

    // A comment is copied into the output as a Pascal comment in braces:
    // after END, ";" or FIN it starts a line of its own and the following
    // tokens go on after it; elsewhere it is written at once on a line of
    // its own, ahead of the statement it stands in.
    auto copyComment = [this, &echoPrevious](bool braces) {
        if (!EchoDone) echoPrevious();
        EchoDone = true;
        if (PrevTokenText == "END" || PrevTokenText == ";" || PrevTokenText == "$FIN") {
            CommentInLine = true;
            writeRes(OutLine);
            OutLine = indent(IndentLevel);
        } else {
            CommentInLine = false;
            CommentLine = indent(IndentLevel);
        }
        // NextChar may write and empty the buffer at each line end, so the
        // member is named afresh at each use.
        auto buffer = [this]() -> std::string& { return CommentInLine ? OutLine : CommentLine; };
        buffer() += "{";
        nextChar(); // past "{" or past the "*" of "/*"
        if (braces) {
            while (CurChar != '}') {
                if (CurChar == '$') lexicalError(LexErr::EofInComment);
                buffer() += CurChar == '{' ? ' ' : CurChar;
                nextChar();
            }
            buffer() += "}";
            nextChar();
        } else {
            for (;;) {
                if (CurChar == '$') lexicalError(LexErr::EofInComment);
                if (CurChar == '*') {
                    nextChar();
                    if (CurChar == '/') {
                        buffer() += "}";
                        nextChar();
                        break;
                    }
                    buffer() += '*';
                    continue;
                }
                // A brace would end or open the Pascal comment early.
                buffer() += CurChar == '{' || CurChar == '}' ? ' ' : CurChar;
                nextChar();
            }
        }
        if (!CommentInLine) {
            writeRes(CommentLine);
            CommentLine.clear();
        }
    };

    for (;;) {
        std::string text;
        while (CurChar == ' ') nextChar();
        switch (CurClass) {
        case w::kDigitClass: { // number
            char digits[10];
            size_t size = 0;
            int count = 0;
            while (CurClass == w::kDigitClass) {
                if (++count <= 10) digits[size++] = CurChar;
                nextChar();
            }
            if (count > 10) lexicalError(LexErr::NumberTooLong);
            size_t first = 0; // leading zeros dropped
            while (size - first > 1 && digits[first] == '0') ++first;
            TokenCode = Tok::Number;
            TokenText.assign(digits + first, size - first);
            break;
        }
        case w::kLetterClass: { // identifier or keyword
            char word[19];
            size_t size = 0;
            int count = 0;
            while (CurClass == w::kDigitClass || CurClass == w::kLetterClass) {
                if (++count <= 19) word[size++] = upperWordChar(CurChar);
                nextChar();
            }
            if (count >= 20) lexicalError(LexErr::IdentifierTooLong);
            const std::string_view upper(word, size);
            if (const Keyword* keyword = LookupKeyword(upper)) {
                TokenCode = keyword->code;
                TokenText = keyword->pascal;
            } else {
                TokenCode = Tok::Identifier;
                TokenText = upper;
                normaliseIdentifier(TokenText);
                TokenText = pascalIdentifier(std::move(TokenText));
            }
            break;
        }
        case w::kSymbolClass: { // one-character symbol
            const SymbolToken symbol = OneCharSymbol(CurChar);
            TokenCode = symbol.code;
            TokenText = symbol.pascal;
            nextChar();
            break;
        }
        case w::kSlashOrBraceClass: // comment, or "/" for DIV
            if (CurChar == '{') {
                copyComment(true);
                continue;
            }
            nextChar();
            if (CurChar == '*') {
                copyComment(false);
                continue;
            }
            TokenCode = Tok::MulOp;
            TokenText = "DIV";
            break;
        case w::kLessClass: // "<", "<=", "<>"
            text = "<";
            nextChar();
            if (CurChar == '=' || CurChar == '>') {
                text += CurChar;
                nextChar();
            }
            TokenCode = Tok::Comparison;
            TokenText = text;
            break;
        case w::kGreaterClass: // ">", ">="
            text = ">";
            nextChar();
            if (CurChar == '=') {
                text += CurChar;
                nextChar();
            }
            TokenCode = Tok::Comparison;
            TokenText = text;
            break;
        case w::kColonClass: // ":" or ":="
            nextChar();
            if (CurChar == '=') {
                nextChar();
                TokenCode = Tok::Assign;
                TokenText = ":=";
            } else {
                TokenCode = Tok::Colon;
                TokenText = ":";
            }
            break;
        case w::kQuoteClass: { // string constant; a doubled quote stands for one quote
            int count = 0;
            for (;;) {
                nextChar();
                if (CurChar == '$') lexicalError(LexErr::EofInString);
                char c = CurChar;
                if (c == '\'') {
                    nextChar();
                    if (CurChar == '$') lexicalError(LexErr::EofInString);
                    if (CurChar != '\'') break;
                }
                if (++count <= 255) {
                    text += c;
                    if (c == '\'') text += '\'';
                }
            }
            if (count >= 256) lexicalError(LexErr::StringTooLong);
            TokenCode = Tok::String;
            TokenText = "'" + text + "'";
            break;
        }
        case w::kCaretClass: // "^" is NOT, "^=" is "different" (Pascal "<>")
            nextChar();
            if (CurChar == '=') {
                nextChar();
                TokenCode = Tok::Comparison;
                TokenText = "<>";
            } else {
                TokenCode = Tok::Not;
                TokenText = "NOT";
            }
            break;
        default: // end of input, or a character W does not know
            if (CurChar != '$') lexicalError(LexErr::InvalidCharacter);
            TokenCode = Tok::End;
            TokenText.clear();
            if (!EchoDone) {
                OutLine += ' ';
                OutLine += PrevTokenText;
            }
            return;
        }
        break;
    }
    if (EchoDone) {
        EchoDone = false;
        return;
    }
    echoPrevious();
}

} // namespace translator
