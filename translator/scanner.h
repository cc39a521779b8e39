// The Translator's scanner: the source characters, the current and previous
// tokens in their Pascal form, the comments copied as Pascal comments, and
// the output line every accepted token is echoed into.
//
// Its state lives as long as the run. The parsing routines read the tokens,
// edit the output line (outLine) and end it into Res.txt (flushLine,
// writeLine) at statement boundaries.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "keywords.h"
#include "text_files.h"
#include "w/syntax/messages.h"

namespace translator {

// Each level of nesting indents the Pascal text by this many blanks.
inline constexpr int kIndentStep = 2;
// Indentation stops growing at this many blanks; the level keeps counting.
inline constexpr int kMaxIndentBlanks = 60;
// Source lines are cut at this many characters, output lines at this many.
inline constexpr size_t kSourceLineLimit = 255;
inline constexpr size_t kOutLineLimit = 10024;

// The blanks that start a line indented by blanks, at most kMaxIndentBlanks.
inline std::string indentation(long blanks) {
    return std::string(static_cast<size_t>(std::clamp(blanks, 0L, static_cast<long>(kMaxIndentBlanks))), ' ');
}

class Scanner {
public:
    // res is where the lines of the unit being translated go (Res.txt).
    explicit Scanner(OutFile& res) : res_(res) {}
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Starts on the source lines with the output line at the first level of
    // indentation, and reads the first token.
    void start(std::vector<std::string> sourceLines);
    // Reads the next token; the current one is echoed into the output line.
    // Ends the run with a LexicalFailure on a lexical error.
    void scan();

    Tok token() const { return token_; }
    const std::string& text() const { return text_; }
    Tok previousToken() const { return previousToken_; }
    const std::string& previousText() const { return previousText_; }
    // The current token is not echoed when the next one is read.
    void dropText() { text_.clear(); }
    // The source line the scanner has reached (one past the current token's,
    // as error lines are counted).
    long lineNumber() const { return lineNumber_; }
    // The end mark of the source is under the scanner.
    bool atSourceEnd() const { return char_ == '$'; }
    // The parse stops here as if the source ended.
    void markEnd() { token_ = Tok::End; }

    // The output line being built, that the parsing routines edit.
    std::string& outLine() { return outLine_; }
    const std::string& outLine() const { return outLine_; }
    // Writes the output line (when not empty) and starts a new one at the
    // current indentation.
    void flushLine();
    // One line to Res.txt.
    void writeLine(const std::string& line) { res_.line(line); }

    int indentLevel() const { return indentLevel_; }
    void setIndentLevel(int level) { indentLevel_ = level; }
    void indentMore() { indentLevel_ += kIndentStep; }
    void indentLess() { indentLevel_ -= kIndentStep; }
    // The level an output line grown past kOutLineLimit starts again at.
    void saveIndent() { savedIndent_ = indentLevel_; }

private:
    void nextChar();
    void nextSourceLine();
    void classify();
    [[noreturn]] void lexicalError(w::LexErr error);
    void echoPrevious();
    void copyComment(bool braces);
    std::string& commentBuffer() { return commentInLine_ ? outLine_ : commentLine_; }
    void scanNumber();
    void scanWord();
    void scanString();

    OutFile& res_;
    std::vector<std::string> sourceLines_;
    size_t sourceIndex_ = 0; // next source line to read
    std::string sourceLine_;
    long sourceLineLength_ = 0;
    long column_ = 0;
    long lineNumber_ = 1;
    char char_ = ' ';
    int class_ = w::kOtherClass;
    std::string text_, previousText_;
    Tok token_ = Tok::End, previousToken_ = Tok::End;
    bool echoDone_ = false, commentInLine_ = false;
    std::string outLine_, commentLine_;
    int indentLevel_ = 2, savedIndent_ = 2;
};

} // namespace translator
