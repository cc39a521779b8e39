// The Translator's scanner and parser run on a text, for the tests that hold
// the front-end and the Translator to one reading of W.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// A private folder in the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

TranslatorScan ScanWithTranslator(const std::string& source, const ScratchFolder& scratch);

// How the whole Translator ends on a text (translation into the scratch
// folder, which must hold an installation tree: see MakeInstallation).
struct TranslatorRun {
    bool success = false;
    bool syntaxOrLexical = false; // a lexical, syntax or name error (status 2)
    long line = 0;
    std::string message;
    std::string pascal; // Prog_Pascal.txt on success
};
void MakeInstallation(const ScratchFolder& scratch);
TranslatorRun TranslateWithTranslator(const std::string& source, const ScratchFolder& scratch);

// Every .Alg file of the shared corpus and of the student examples.
std::vector<std::filesystem::path> CorpusAlgorithms();
std::string ReadFile(const std::filesystem::path& path);

} // namespace wtest
