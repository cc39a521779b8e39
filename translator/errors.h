// The ways a translation run ends early. Each is thrown where it is found
// and caught once, by Translator::Run, which writes the status file and
// gives the caller the dialog text.
#pragma once

#include <stdexcept>
#include <string>

namespace translator {

// One of the six lexical errors (number 1 to 6).
struct LexicalFailure {
    int number;
};

// One of the numbered syntax errors (1 to 21; other numbers have no text).
// line is the source line of the token that did not match.
struct SyntaxFailure {
    int number;
    long line;
};

// A correct-looking algorithm that cannot be translated: a name used but
// never declared, a parameter missing from its module's declarations...
// Reported like a syntax error, with its own message.
struct SemanticFailure {
    std::string message;
    long line;
};

// A full table ("Table des symboles saturée"...): no status file is written.
struct TableOverflow {
    std::string text;
};

// A file that cannot be read or written, or a malformed implementation library.
struct IoFailure {
    std::string text;
};

} // namespace translator
