// The rules that hold the front-end and the Translator together on one text
// (see differential_test.cpp), shared by the tests and the fuzz target.
#pragma once

#include <string>

#include "translator.h"
#include "w/sema/analyse.h"
#include "w/syntax/messages.h"

namespace wtest {

// How the Translator ended on the text.
struct TranslatorSide {
    enum Kind { Success, LexicalOrSyntax, Other } kind = Success;
    long line = 0;
    std::string message;
};
TranslatorSide Classify(const translator::RunOutcome& outcome);

// Does the message come from this template? ({n} matches any text.)
bool FromTemplate(const std::string& message, w::Msg m);

// The breach of the rules, or "" when the two sides agree. The contract with
// fpc is left to the caller (when the front-end accepts).
std::string Disagreement(const TranslatorSide& back, const w::Analysis& front);

} // namespace wtest
