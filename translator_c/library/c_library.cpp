/*
 * Reads the text of the C library into sections and blocks, and finds them again by name. load
 * takes in the whole file and hands it to parse, which goes through it line by line and remembers
 * the open section and block: a marker opens a new one, and other lines go to the open block.
 * Dependencies are split into their parts here but not looked up, so a name that matches no block
 * raises nothing at this stage. A malformed text throws, and no partial library is returned.
 */
#include "c_library.h"

#include <fstream>
#include <sstream>

namespace c_translator {
namespace {

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return trimRight(s.substr(first));
}

[[noreturn]] void malformed(const std::string& file, int line, const std::string& reason) {
    throw ToolError("Bibliothèque C mal formée (" + file + ", ligne " + std::to_string(line) +
                    ") : " + reason);
}

// dependency -> [cond][cond]SECTION/BLOCK | [cond]BLOCK
Dependency parseDependency(const std::string& token, const std::string& file, int line) {
    // "[copie][!x]BASE/NOM" gives the conditions "copie" and "!x", the section "BASE" and the
    // block "NOM". The "!" stays in the condition's text, and only the first slash after the
    // brackets separates.
    Dependency d;
    size_t at = 0;
    while (at < token.size() && token[at] == '[') {
        const size_t close = token.find(']', at);
        if (close == std::string::npos) malformed(file, line, "crochet non fermé dans « " + token + " »");
        d.conditions.push_back(token.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    const std::string rest = token.substr(at);
    const size_t slash = rest.find('/');
    if (slash == std::string::npos) {
        d.block = rest;
    } else {
        d.section = rest.substr(0, slash);
        d.block = rest.substr(slash + 1);
    }
    if (d.block.empty()) malformed(file, line, "dépendance vide dans « " + token + " »");
    return d;
}

// block marker -> "==" NAME [":" dependency {dependency}]
Block parseBlockMarker(const std::string& text, const std::string& file, int line) {
    Block b;
    b.line = line;
    // The caller has already seen the two "=" signs, so there are always two characters to skip.
    std::string rest = trim(text.substr(2));
    const size_t colon = rest.find(':');
    // Without a colon, substr up to npos takes the whole text as the name.
    b.name = trim(rest.substr(0, colon));
    if (b.name.empty()) malformed(file, line, "bloc sans nom");
    if (colon == std::string::npos) return b;
    // Dependencies are separated by blanks, which a [condition] may hold.
    std::string token;
    int depth = 0;
    // The blank added at the end closes the last dependency, which would otherwise stay in token.
    for (const char c : rest.substr(colon + 1) + " ") {
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if ((c == ' ' || c == '\t') && depth <= 0) {
            if (!token.empty()) b.dependencies.push_back(parseDependency(token, file, line));
            token.clear();
            continue;
        }
        token += c;
    }
    // Inside an open bracket blanks no longer separate, so the rest of the line is still in token
    // and would be lost silently.
    if (depth > 0) malformed(file, line, "crochet non fermé dans « " + token + " »");
    return b;
}

} // namespace

// The pointer leads into the section's own vector: it holds only as long as blocks is not changed.
const Block* Section::find(std::string_view block) const {
    for (const Block& b : blocks)
        if (b.name == block) return &b;
    return nullptr;
}

int Section::indexOf(std::string_view block) const {
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].name == block) return static_cast<int>(i);
    return -1;
}

// library -> commentary {section} "****"
// section -> "*** " NAME {commentary} {block}
// block   -> "== " NAME [":" dependencies] {template line}
CLibrary CLibrary::parse(std::string_view text, const std::string& fileName) {
    CLibrary library;
    library.fileName_ = fileName;
    std::istringstream in{std::string(text)};
    std::string raw;
    int line = 0;
    bool ended = false;
    Section* section = nullptr;
    Block* block = nullptr;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Must be tested before "***", which also begins this line. Whatever follows the end
        // marker is not read.
        if (raw.rfind("****", 0) == 0) {
            ended = true;
            break;
        }
        if (raw.rfind("***", 0) == 0) {
            const std::string name = trim(raw.substr(3));
            if (name.empty()) malformed(fileName, line, "section sans nom");
            if (library.find(name)) malformed(fileName, line, "section " + name + " déjà définie");
            // push_back may move the sections, so section is taken again from the vector and block
            // is cleared. Until a "==" line comes, block stays null and the lines are skipped as
            // commentary.
            library.sections_.push_back(Section{name, {}, line});
            section = &library.sections_.back();
            block = nullptr;
            continue;
        }
        if (!section) continue; // the commentary at the top
        if (raw.rfind("==", 0) == 0) {
            Block b = parseBlockMarker(raw, fileName, line);
            if (section->find(b.name))
                malformed(fileName, line, "bloc " + b.name + " déjà défini dans " + section->name);
            section->blocks.push_back(std::move(b));
            block = &section->blocks.back();
            continue;
        }
        // Indentation is kept. A line of blanks becomes empty here, which the removal of empty
        // lines at the end relies on.
        if (block) block->lines.push_back(trimRight(raw));
    }
    if (!ended) malformed(fileName, line, "la ligne « **** » qui termine la bibliothèque manque");
    // The empty lines that separate blocks are not part of them.
    for (Section& s : library.sections_)
        for (Block& b : s.blocks)
            while (!b.lines.empty() && b.lines.back().empty()) b.lines.pop_back();
    return library;
}

CLibrary CLibrary::load(const std::filesystem::path& file) {
    // Binary mode may leave a carriage return at the end of a line; parse removes it.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ToolError("Bibliothèque C introuvable : " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

const Section* CLibrary::find(std::string_view section) const {
    for (const Section& s : sections_)
        if (s.name == section) return &s;
    return nullptr;
}

const Block* CLibrary::find(std::string_view section, std::string_view block) const {
    const Section* s = find(section);
    return s ? s->find(block) : nullptr;
}

} // namespace c_translator
