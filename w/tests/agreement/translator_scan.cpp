#include "translator_scan.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "errors.h"
#include "translator.h"

namespace fs = std::filesystem;

namespace wtest {

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "w_agree_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
    fs::create_directories(path_ / "Lw_Tmp");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace

TranslatorScan ScanWithTranslator(const std::string& source, const ScratchFolder& scratch) {
    const fs::path file = scratch.Path() / "Lw_Tmp" / "F_A_X";
    WriteFile(file, source);
    lw::RunSettings settings = lw::RunSettings::FromArgument(file.string());
    lw::Translator t(settings);
    TranslatorScan scan;
    try {
        t.StartRun();
        for (;;) {
            scan.tokens.push_back({t.TokenCode, t.TokenText, t.LineNumber - 1});
            if (t.TokenCode == 0) break;
            t.Scan();
        }
    } catch (const lw::LexicalFailure& e) {
        scan.lexicalError = e.number;
        scan.errorLine = t.LineNumber - 1;
    }
    t.ResFile.Close();
    return scan;
}

void MakeInstallation(const ScratchFolder& scratch) {
    fs::create_directories(scratch.Path() / "lw_pascal");
    fs::copy_file(fs::path(LW_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt",
                  scratch.Path() / "lw_pascal" / "implementations_pascal.txt",
                  fs::copy_options::overwrite_existing);
}

TranslatorRun TranslateWithTranslator(const std::string& source, const ScratchFolder& scratch) {
    const fs::path file = scratch.Path() / "Lw_Tmp" / "F_A_X";
    WriteFile(file, source);
    std::error_code ec;
    fs::remove(scratch.Path() / "Lw_Tmp" / "Prog_Pascal.txt", ec);
    lw::Translator t(lw::RunSettings::FromArgument(file.string()));
    const lw::RunOutcome outcome = t.Run();
    TranslatorRun run;
    run.success = outcome.kind == lw::RunOutcome::Kind::Success;
    run.syntaxOrLexical = outcome.kind == lw::RunOutcome::Kind::SyntaxError ||
                          outcome.kind == lw::RunOutcome::Kind::LexicalError;
    run.line = outcome.line;
    run.message = outcome.kind == lw::RunOutcome::Kind::Success ? "" : outcome.message;
    if (run.success) run.pascal = ReadFile(scratch.Path() / "Lw_Tmp" / "Prog_Pascal.txt");
    return run;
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
