/*
 * Feeds a text to the Translator's scanner through a workspace file, and records the tokens up to
 * the end token or the lexical failure. It also lists the algorithms that the agreement tests run
 * on.
 */
#include "translator_scan.h"

#include <algorithm>

#include "errors.h"
#include "pascal_names.h"
#include "scanner.h"
#include "text_files.h"

namespace fs = std::filesystem;

namespace wtest {

TranslatorScan ScanWithTranslator(const std::string& source, translator::test::Workspace& ws) {
    TranslatorScan scan;
    translator::test::writeText(ws.sourcePath(), source);
    translator::OutFile res;
    res.open(ws.exchange() / "Res.txt");
    translator::Scanner scanner(res);
    bool started = false;
    try {
        scanner.start(translator::readLines(ws.sourcePath()));
        started = true;
        for (;;) {
            // A name that means something in Pascal is renamed there; its W
            // reading is the same.
            scan.tokens.push_back({w::code(scanner.token()),
                                   scanner.token() == w::Tok::Identifier ? translator::wSpelling(scanner.text())
                                                                         : scanner.text(),
                                   scanner.lineNumber() - 1});
            // The test follows the push, so the end token is recorded too.
            if (scanner.token() == w::Tok::End) break;
            scanner.scan();
        }
    } catch (const translator::LexicalFailure& e) {
        // Tokens read before the failure stay in the result, so a caller can still compare them.
        scan.lexicalError = e.number;
        scan.errorLine = started ? scanner.lineNumber() - 1 : 1;
    }
    return scan;
}

std::vector<fs::path> CorpusAlgorithms() {
    std::vector<fs::path> files;
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"})
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Alg") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives fixed-seed tests the same files in the same
    // order, and so the same mutants.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace wtest
