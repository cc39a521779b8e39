// The scanner: source characters, tokens in their Pascal form, comments, and
// the output line that every accepted token is echoed into.
#include "scanner.h"

#include "errors.h"
#include "pascal_names.h"

namespace translator {

using w::LexErr;

void Scanner::start(std::vector<std::string> sourceLines) {
    sourceLines_ = std::move(sourceLines);
    sourceIndex_ = 0;
    sourceLine_.clear();
    sourceLineLength_ = 0;
    column_ = 0;
    char_ = ' ';
    lineNumber_ = 1;
    text_.clear();
    indentLevel_ = 2;
    outLine_ = "  ";
    savedIndent_ = indentLevel_;
    scan();
}

void Scanner::flushLine() {
    if (!outLine_.empty()) writeLine(outLine_);
    outLine_ = indentation(indentLevel_);
}

void Scanner::lexicalError(LexErr error) { throw LexicalFailure{static_cast<int>(error)}; }

void Scanner::classify() { class_ = w::CharClass(char_); }

// nextChar past the end of the source line: the next line is read.
void Scanner::nextSourceLine() {
    // A comment being copied, or just copied, ends its output line here.
    if (echoDone_) {
        writeLine(commentBuffer());
        commentBuffer().clear();
    }
    std::string& line = sourceLine_;
    line.clear();
    if (sourceIndex_ < sourceLines_.size()) line = sourceLines_[sourceIndex_++];
    if (line.size() > kSourceLineLimit) line.resize(kSourceLineLimit);
    for (char& c : line)
        if (c == '\t') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The last line gets the end mark "$"; reading past the end gives it again.
    line += sourceIndex_ >= sourceLines_.size() ? " $" : " ";
    if (line.size() > kSourceLineLimit) line.resize(kSourceLineLimit);
    char_ = ' ';
    if (!line.empty()) {
        ++lineNumber_;
        column_ = 1;
        char_ = line[0];
        classify();
    }
    sourceLineLength_ = static_cast<long>(line.size());
}

void Scanner::nextChar() {
    ++column_;
    if (column_ > sourceLineLength_) return nextSourceLine();
    char_ = sourceLine_[static_cast<size_t>(column_ - 1)];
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

// Appends the previous token to the output line; a line that would grow past
// its limit is written out first.
void Scanner::echoPrevious() {
    if (outLine_.size() + 1 + previousText_.size() > kOutLineLimit) {
        indentLevel_ = savedIndent_;
        if (!outLine_.empty()) writeLine(outLine_);
        outLine_ = indentation(indentLevel_);
    }
    outLine_ += ' ';
    outLine_ += previousText_;
}

// A comment is copied into the output as a Pascal comment in braces: after
// END, ";" or FIN it starts a line of its own and the following tokens go on
// after it; elsewhere it is written at once on a line of its own, ahead of
// the statement it stands in.
void Scanner::copyComment(bool braces) {
    if (!echoDone_) echoPrevious();
    echoDone_ = true;
    if (previousText_ == "END" || previousText_ == ";" || previousText_ == "$FIN") {
        commentInLine_ = true;
        writeLine(outLine_);
        outLine_ = indentation(indentLevel_);
    } else {
        commentInLine_ = false;
        commentLine_ = indentation(indentLevel_);
    }
    // nextChar may write and empty the buffer at each line end, so the
    // buffer is named afresh at each use.
    commentBuffer() += "{";
    nextChar(); // past "{" or past the "*" of "/*"
    if (braces) {
        while (char_ != '}') {
            if (char_ == '$') lexicalError(LexErr::EofInComment);
            commentBuffer() += char_ == '{' ? ' ' : char_;
            nextChar();
        }
        commentBuffer() += "}";
        nextChar();
    } else {
        for (;;) {
            if (char_ == '$') lexicalError(LexErr::EofInComment);
            if (char_ == '*') {
                nextChar();
                if (char_ == '/') {
                    commentBuffer() += "}";
                    nextChar();
                    break;
                }
                commentBuffer() += '*';
                continue;
            }
            // A brace would end or open the Pascal comment early.
            commentBuffer() += char_ == '{' || char_ == '}' ? ' ' : char_;
            nextChar();
        }
    }
    if (!commentInLine_) {
        writeLine(commentLine_);
        commentLine_.clear();
    }
}

// number -> digit { digit }    at most 10 digits, leading zeros dropped
void Scanner::scanNumber() {
    char digits[10];
    size_t size = 0;
    int count = 0;
    while (class_ == w::kDigitClass) {
        if (++count <= 10) digits[size++] = char_;
        nextChar();
    }
    if (count > 10) lexicalError(LexErr::NumberTooLong);
    size_t first = 0;
    while (size - first > 1 && digits[first] == '0') ++first;
    token_ = Tok::Number;
    text_.assign(digits + first, size - first);
}

// word -> letter { letter | digit }    a keyword or an identifier, at most 19 characters
void Scanner::scanWord() {
    char word[19];
    size_t size = 0;
    int count = 0;
    while (class_ == w::kDigitClass || class_ == w::kLetterClass) {
        if (++count <= 19) word[size++] = upperWordChar(char_);
        nextChar();
    }
    if (count >= 20) lexicalError(LexErr::IdentifierTooLong);
    const std::string_view upper(word, size);
    if (const Keyword* keyword = LookupKeyword(upper)) {
        token_ = keyword->code;
        text_ = keyword->pascal;
    } else {
        token_ = Tok::Identifier;
        text_ = upper;
        normaliseIdentifier(text_);
        text_ = pascalIdentifier(std::move(text_));
    }
}

// string -> "'" { character | "''" } "'"    a doubled quote stands for one quote
void Scanner::scanString() {
    std::string text;
    int count = 0;
    for (;;) {
        nextChar();
        if (char_ == '$') lexicalError(LexErr::EofInString);
        char c = char_;
        if (c == '\'') {
            nextChar();
            if (char_ == '$') lexicalError(LexErr::EofInString);
            if (char_ != '\'') break;
        }
        if (++count <= 255) {
            text += c;
            if (c == '\'') text += '\'';
        }
    }
    if (count >= 256) lexicalError(LexErr::StringTooLong);
    token_ = Tok::String;
    text_ = "'" + text + "'";
}

void Scanner::scan() {
    previousText_ = text_;
    previousToken_ = token_;
    echoDone_ = false;

    for (;;) {
        std::string text;
        while (char_ == ' ') nextChar();
        switch (class_) {
        case w::kDigitClass: scanNumber(); break;
        case w::kLetterClass: scanWord(); break;
        case w::kSymbolClass: { // one-character symbol
            const SymbolToken symbol = OneCharSymbol(char_);
            token_ = symbol.code;
            text_ = symbol.pascal;
            nextChar();
            break;
        }
        case w::kSlashOrBraceClass: // comment, or "/" for DIV
            if (char_ == '{') {
                copyComment(true);
                continue;
            }
            nextChar();
            if (char_ == '*') {
                copyComment(false);
                continue;
            }
            token_ = Tok::MulOp;
            text_ = "DIV";
            break;
        case w::kLessClass: // "<", "<=", "<>"
            text = "<";
            nextChar();
            if (char_ == '=' || char_ == '>') {
                text += char_;
                nextChar();
            }
            token_ = Tok::Comparison;
            text_ = text;
            break;
        case w::kGreaterClass: // ">", ">="
            text = ">";
            nextChar();
            if (char_ == '=') {
                text += char_;
                nextChar();
            }
            token_ = Tok::Comparison;
            text_ = text;
            break;
        case w::kColonClass: // ":" or ":="
            nextChar();
            if (char_ == '=') {
                nextChar();
                token_ = Tok::Assign;
                text_ = ":=";
            } else {
                token_ = Tok::Colon;
                text_ = ":";
            }
            break;
        case w::kQuoteClass: scanString(); break;
        case w::kCaretClass: // "^" is NOT, "^=" is "different" (Pascal "<>")
            nextChar();
            if (char_ == '=') {
                nextChar();
                token_ = Tok::Comparison;
                text_ = "<>";
            } else {
                token_ = Tok::Not;
                text_ = "NOT";
            }
            break;
        default: // end of input, or a character W does not know
            if (char_ != '$') lexicalError(LexErr::InvalidCharacter);
            token_ = Tok::End;
            text_.clear();
            if (!echoDone_) {
                outLine_ += ' ';
                outLine_ += previousText_;
            }
            return;
        }
        break;
    }
    if (echoDone_) {
        echoDone_ = false;
        return;
    }
    echoPrevious();
}

} // namespace translator
