// The shared corpus as test cases: every algorithm of tests/corpus/programs
// and every student example of tree/Lw_exemples, with its input and the
// output it must print.
#pragma once

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lwctest {

struct CorpusCase {
    std::string name;
    std::filesystem::path algorithm, input, expected;
};

inline void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<CorpusCase> CorpusCases() {
    namespace fs = std::filesystem;
    std::vector<CorpusCase> cases;
    const fs::path corpus = fs::path(LWC_SOURCE_DIR) / "tests" / "corpus";
    auto add = [&](const std::string& name, const fs::path& algorithm, const fs::path& stem) {
        fs::path input = stem, expected = stem;
        input += ".in";
        expected += ".out";
        cases.push_back({name, algorithm, input, expected});
    };
    for (const auto& entry : fs::directory_iterator(corpus / "programs"))
        if (entry.path().extension() == ".Alg")
            add(entry.path().stem().string(), entry.path(), entry.path().parent_path() / entry.path().stem());
    for (const auto& entry : fs::directory_iterator(fs::path(LWC_SOURCE_DIR) / "tree" / "Lw_exemples"))
        if (entry.path().extension() == ".Alg")
            add("exemple_" + entry.path().stem().string(), entry.path(), corpus / "examples" / entry.path().stem());
    std::sort(cases.begin(), cases.end(), [](const CorpusCase& a, const CorpusCase& b) { return a.name < b.name; });
    return cases;
}

// A test name made of letters, digits and "_".
inline std::string CaseName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

} // namespace lwctest
