// Fuzz target: the front-end and the Translator on the same bytes; the run
// stops at the first text on which they disagree (the rules of
// w/tests/agreement/differential_test.cpp, fpc left aside). The Translator
// works in one private folder per process, removed when the process ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "agreement_rules.h"
#include "exchange_files.h"

namespace {

namespace fs = std::filesystem;

fs::path& root() {
    static fs::path root;
    return root;
}

void RemoveRoot() {
    std::error_code ec;
    if (!root().empty()) fs::remove_all(root(), ec);
}

const fs::path& source() {
    static const fs::path source = [] {
        std::string pattern = (fs::temp_directory_path() / "w_agree_fuzz_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root() = pattern;
        std::atexit(RemoveRoot);
        fs::create_directories(root() / orvane::exchange::kFolder);
        fs::create_directories(root() / "lw_pascal");
        fs::copy_file(fs::path(LW_SOURCE_DIR) / "tree" / "lw_pascal" / "implementations_pascal.txt",
                      root() / "lw_pascal" / "implementations_pascal.txt");
        return root() / orvane::exchange::kFolder / orvane::exchange::kWorkingFile;
    }();
    return source;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(source(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    translator::Translator translator(translator::RunSettings::fromArgument(source().string()));
    const wtest::TranslatorSide back = wtest::Classify(translator.run());
    const std::string breach = wtest::Disagreement(back, w::analyse(text));
    if (!breach.empty()) {
        std::fprintf(stderr, "désaccord : %s\n", breach.c_str());
        __builtin_trap();
    }
    return 0;
}
