// The Translator run on a text, for the tests that hold the front-end and
// the Translator to one reading of W.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace wtest {

struct ScannedToken {
    int code = 0;
    std::string text; // the Translator's TokenText
    long line = 0;    // LineNumber - 1 once the token is read
};

struct TranslatorScan {
    std::vector<ScannedToken> tokens; // up to the end token (included) or the lexical error
    int lexicalError = 0;             // its number, 0 when none
    long errorLine = 0;
};

// Every token the Translator's scanner reads from the text.
TranslatorScan ScanWithTranslator(const std::string& source, translator::test::Workspace& ws);

// Every .Alg file of the shared corpus and of the student examples.
std::vector<std::filesystem::path> CorpusAlgorithms();

} // namespace wtest
