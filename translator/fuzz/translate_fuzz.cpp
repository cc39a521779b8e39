// Fuzz target: the whole Translator on arbitrary source bytes, with the real
// implementation library. Every input must end in an outcome (success or a
// reported error), never a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "exchange_files.h"
#include "translator.h"

namespace {

namespace fs = std::filesystem;

// The run's installation root: a private folder in the temporary folder,
// removed when the fuzzer ends. The path is never destroyed, so that the
// handler run at exit still finds it.
const fs::path& root() {
    static const fs::path* const root = [] {
        std::string pattern = (fs::temp_directory_path() / "lw_fuzz_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        const fs::path* r = new fs::path(pattern);
        fs::create_directories(*r / orvane::exchange::kFolder);
        fs::create_directories(*r / "lw_pascal");
        fs::copy_file(fs::path(LW_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt",
                      *r / "lw_pascal" / "implementations_pascal.txt",
                      fs::copy_options::overwrite_existing);
        return r;
    }();
    static const bool cleanup = [] {
        return std::atexit([] {
            std::error_code ec;
            fs::remove_all(*root, ec);
        }) == 0;
    }();
    (void)cleanup;
    return *root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path source = root() / orvane::exchange::kFolder / orvane::exchange::kWorkingFile;
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    translator::Translator translator(translator::RunSettings::fromArgument(source.string()));
    const translator::RunOutcome outcome = translator.run();
    if (outcome.kind == translator::RunOutcome::Kind::IoError &&
        outcome.dialogText.find("Erreur interne") != std::string::npos)
        __builtin_trap(); // an unexpected exception escaped the translation
    return 0;
}
