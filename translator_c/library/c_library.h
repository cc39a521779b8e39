// The C implementation library (lw_c/implementations_c.txt), read into
// sections and blocks.
//
// The file's own header explains its form to the teachers who adapt it:
// "*** NAME" opens a section, "== BLOCK : DEPENDENCIES" a block inside it,
// "****" ends the library; lines before the first section and between a
// section's marker and its first block are commentary and never copied.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace c_translator {

// A failure of the translator itself (not of the algorithm), in French.
class ToolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One dependency of a block: "[cond]SECTION/BLOCK", the conditions optional,
// the section empty for a block of the same section.
struct Dependency {
    std::vector<std::string> conditions; // "copie", "!copie"...
    std::string section;                 // "", "BASE", "ELEMENT", "CHAMP"...
    std::string block;
};

struct Block {
    std::string name;
    std::vector<Dependency> dependencies;
    std::vector<std::string> lines; // the template lines, as written
    int line = 0;                   // line number of the "==" marker in the file
};

struct Section {
    std::string name;
    std::vector<Block> blocks;
    int line = 0;

    const Block* find(std::string_view block) const;
    // Position of the block in the section (library order), -1 when absent.
    int indexOf(std::string_view block) const;
};

class CLibrary {
  public:
    // Reads the library text; a malformed text throws ToolError naming the
    // line, a section or block defined twice too.
    static CLibrary parse(std::string_view text, const std::string& fileName);
    static CLibrary load(const std::filesystem::path& file);

    const Section* find(std::string_view section) const;
    const Block* find(std::string_view section, std::string_view block) const;
    const std::vector<Section>& sections() const { return sections_; }
    const std::string& fileName() const { return fileName_; }

  private:
    std::vector<Section> sections_;
    std::string fileName_;
};

} // namespace c_translator
