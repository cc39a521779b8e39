// The lexer: W source text to tokens, following the Translator's lexical
// rules exactly (the same lines, the same tokens, the same codes), and keeping
// what the Translator drops: each token's spelling and place, and every
// comment with its place.
//
// Source lines are prepared as the Translator prepares them: cut at 255
// characters, tabs read as blanks, trailing blanks removed, one blank added at
// the end of each line and " $" at the end of the last one; "$" outside strings
// and comments ends the algorithm. Unlike the Translator, the lexer goes on
// after a lexical error, so that every error of an algorithm can be listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "w/syntax/diagnostic.h"
#include "w/syntax/keywords.h"
#include "w/syntax/tokens.h"

namespace w {

struct Token {
    Tok code = Tok::End;
    SourcePos pos;            // its first character
    SourcePos end;            // its last character (pos for the end of the algorithm)
    std::string text;         // as written (a string keeps its quotes and line ends)
    // identifier: its name as the Translator spells it (Mavariable)
    // keyword:    the keyword in upper case
    // number:     the digits without leading zeros (at most 10)
    // string:     its characters (a doubled quote gives one; at most 255)
    // symbol:     the symbol ("<=", ":=", "/"...)
    std::string value;
    const Keyword* keyword = nullptr; // the keyword table entry, for keywords
    bool dollarNext = false;  // the character right after the token is "$"
};

struct Comment {
    SourcePos begin;   // its "{" or "/"
    SourcePos end;     // its "}" or final "/" (the last character read for an unclosed one)
    std::string text;  // as written, delimiters included; lines joined with "\n"
    bool braces = true; // { ... } rather than /* ... */
    bool closed = true;
};

struct LexResult {
    std::vector<Token> tokens;     // always ends with one Tok::End token
    std::vector<Comment> comments; // in order
    std::vector<Diagnostic> diagnostics;
};

LexResult lex(std::string_view source);

// The token's text in its Pascal form, as the Translator's scanner gives it
// (keywords translated, identifiers capitalised, "/" as DIV, strings quoted).
std::string pascalText(const Token& token);

// The source split into lines as the Translator reads them: at each "\n", a
// "\r" before it dropped; no last empty line after a final "\n".
std::vector<std::string_view> sourceLines(std::string_view source);

} // namespace w
