/*
 * Resolves a relative path one component at a time, trying the exact spelling first, then an entry
 * that differs only by case, then the canonical spelling for a name not on disk. canonicalName
 * serves that last step from two tables, the one here and the exchange names. Nothing is created
 * on disk.
 */
#include "install_paths.h"

#include "exchange_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace orvane {
namespace {

// One spelling per name of the installation tree; the exchange folder's
// files are those of exchange_files.h.
constexpr std::array kTreeNames = {
    "Lw_editeur",  exchange::kFolder, "lw_pascal",   "lw_Compiler",  "Lw_arranger",
    "Lw_executer", "lw_c",        "Lw_exemples", "Lw_expose",    "Chemin.txt",
    "options.txt", "implementations_pascal.txt", "implementations_c.txt",
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::string canonicalName(const std::string& name) {
    const std::string key = lower(name);
    for (const char* known : kTreeNames)
        if (lower(known) == key) return known;
    for (const char* known : exchange::kAllFiles)
        if (lower(known) == key) return known;
    return name;
}

std::filesystem::path pathFromAnySeparators(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), '\\', '/');
    return std::filesystem::path(s);
}

std::filesystem::path resolveUnderRoot(const std::filesystem::path& root,
                                       const std::string& relative) {
    namespace fs = std::filesystem;
    fs::path current = root;
    std::string rel = relative;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    size_t start = 0;
    // For "lw_tmp/x" (8 characters) the parts end at 6 and 8; start then becomes 9 and the loop
    // stops.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        const std::string part = rel.substr(start, end - start);
        start = end + 1;
        // Leading, doubled and trailing separators give empty parts, so "/a//b/" resolves like
        // "a/b".
        if (part.empty() || part == ".") continue;
        std::error_code ec;
        if (fs::exists(current / part, ec)) {
            current /= part;
            continue;
        }
        std::string found;
        const std::string key = lower(part);
        // If the folder cannot be listed, `ec` is set, the loop ends and the canonical spelling is
        // used. When several entries differ only by case, the first one listed wins.
        for (fs::directory_iterator it(current, ec), stop; !ec && it != stop; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (lower(entry) == key) {
                found = entry;
                break;
            }
        }
        current /= found.empty() ? canonicalName(part) : found;
    }
    return current;
}

} // namespace orvane
