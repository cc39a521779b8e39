#include "translator_scan.h"

#include <algorithm>

#include "errors.h"
#include "pascal_names.h"

namespace fs = std::filesystem;

namespace wtest {

TranslatorScan ScanWithTranslator(const std::string& source, translator::test::Workspace& ws) {
    TranslatorScan scan;
    std::unique_ptr<translator::Translator> t;
    try {
        t = ws.start(source);
        for (;;) {
            // A name that means something in Pascal is renamed there; its W
            // reading is the same.
            scan.tokens.push_back({w::code(t->TokenCode), t->TokenCode == w::Tok::Identifier ? translator::wSpelling(t->TokenText) : t->TokenText,
                                   t->LineNumber - 1});
            if (t->TokenCode == w::Tok::End) break;
            t->scan();
        }
    } catch (const translator::LexicalFailure& e) {
        scan.lexicalError = e.number;
        scan.errorLine = t ? t->LineNumber - 1 : 1;
    }
    return scan;
}

std::vector<fs::path> CorpusAlgorithms() {
    std::vector<fs::path> files;
    for (const char* folder : {"tests/corpus/programs", "tree/Lw_exemples"})
        for (const auto& entry : fs::directory_iterator(fs::path(LW_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".Alg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace wtest
