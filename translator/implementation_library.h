// The implementation library lw_pascal/implementations_pascal.txt: sections
// that start with a marker line ("*** L listes", "*** Tableaux statiques",
// "*** ALEANOMBRE"...) and whose body ends at the next line starting with
// "*". The generators find a section, then read its body line by line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace translator {

class ImplementationLibrary {
public:
    // The library's place under the installation root.
    static constexpr const char* kFileName = "lw_pascal/implementations_pascal.txt";

    // Reads the library of the installation root; an IoFailure when it is missing.
    void load(const std::filesystem::path& rootFolder);

    // Positions the library after the first line satisfying rule; the
    // description names the section in the error raised when none does.
    void findSection(const std::function<bool(const std::string&)>& rule,
                     const std::string& description);
    // Contains-text rule ("*** Tableaux statiques", "ALEANOMBRE"...).
    void findSectionContaining(const std::string& marker);
    // Machine rule: the first five characters are "*** " and the letter.
    void findMachineSection(char letter);
    // The next line of the current section, its ending "*" line included.
    // The library ending first is a truncated section, reported as malformed.
    std::string readLine();
    // A line of the current body that a directive uses up; the library is
    // malformed when the body ends (or the library does) before it.
    std::string readFollowingLine();
    // count such lines, skipped.
    void skipFollowingLines(int count);
    // A body line whose first character the current section does not allow.
    [[noreturn]] void bodyLineNotAllowed(const std::string& line) const;
    [[noreturn]] void malformed(const std::string& detail) const;

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;     // next line to read
    std::string section_; // the marker of the section last found (for messages)
};

} // namespace translator
