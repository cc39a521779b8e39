// The algorithms of the shared corpus that are run, for every tool's tests:
// tests/corpus/programs/<name>.Alg with <name>.in (optional) and <name>.out,
// and the student examples tree/Lw_exemples/<name>.Alg, whose input and
// output are tests/corpus/examples/<name>.in and .out.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace corpus {

struct RunCase {
    std::string name; // the program's name, or exemple_<name> for an example
    std::filesystem::path algorithm, input, expected;
};

// Every case under the source tree `source`, sorted by name.
inline std::vector<RunCase> RunCases(const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    std::vector<RunCase> cases;
    auto add = [&](const std::string& name, const fs::path& algorithm, const fs::path& stem) {
        cases.push_back({name, algorithm, fs::path(stem.string() + ".in"),
                         fs::path(stem.string() + ".out")});
    };
    const fs::path programs = source / "tests" / "corpus" / "programs";
    if (fs::exists(programs))
        for (const auto& entry : fs::directory_iterator(programs))
            if (entry.path().extension() == ".Alg")
                add(entry.path().stem().string(), entry.path(),
                    entry.path().parent_path() / entry.path().stem());
    const fs::path examples = source / "tree" / "Lw_exemples";
    if (fs::exists(examples))
        for (const auto& entry : fs::directory_iterator(examples))
            if (entry.path().extension() == ".Alg")
                add("exemple_" + entry.path().stem().string(), entry.path(),
                    source / "tests" / "corpus" / "examples" / entry.path().stem());
    std::sort(cases.begin(), cases.end(),
              [](const RunCase& a, const RunCase& b) { return a.name < b.name; });
    return cases;
}

// The case as a test run names it.
inline void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// A name fit for a test: letters and digits, "_" for the rest.
inline std::string TestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace corpus
