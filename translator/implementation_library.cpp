/*
 * Holds the library's lines in memory and hands them out through one cursor shared by searches and
 * reads. A search puts the cursor just past a marker line, and each read then moves it on by one.
 * Loading must come first, since a search over no lines fails. Errors detected here are thrown as
 * IoFailure.
 */
#include "implementation_library.h"

#include "errors.h"
#include "install_paths.h"
#include "text.h"
#include "text_files.h"

namespace translator {

namespace fs = std::filesystem;

void ImplementationLibrary::load(const fs::path& rootFolder) {
    const fs::path path = orvane::resolveUnderRoot(rootFolder, kFileName);
    if (!fs::is_regular_file(path))
        throw IoFailure{"Bibliothèque d'implémentation introuvable : " + path.string()};
    lines_ = readLines(path);
    next_ = 0;
}

// Each search restarts at the top, so sections can be requested in any order and more than once;
// the first matching line wins.
void ImplementationLibrary::findSection(const std::function<bool(const std::string&)>& rule,
                                        const std::string& description) {
    section_ = description;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (rule(lines_[i])) {
            next_ = i + 1;
            return;
        }
    }
    // With the cursor at the end, a read after a failed search throws instead of continuing in the
    // previous section.
    next_ = lines_.size();
    malformed("section « " + description + " » introuvable");
}

void ImplementationLibrary::findSectionContaining(const std::string& marker) {
    findSection([&marker](const std::string& line) { return contains(line, marker); }, marker);
}

// Only the prefix counts: 'L' matches "*** L listes", but also any line starting "*** Lx".
void ImplementationLibrary::findMachineSection(char letter) {
    const std::string marker = std::string("*** ") + letter;
    findSection([&marker](const std::string& line) { return startsWith(line, marker); }, marker);
}

std::string ImplementationLibrary::readLine() {
    // Every body ends with a line that starts with "*": a library cut short
    // ends inside a section.
    if (next_ >= lines_.size())
        malformed("section « " + section_ +
                  " » tronquée (la bibliothèque finit avant la fin de la section)");
    return lines_[next_++];
}

std::string ImplementationLibrary::readFollowingLine() {
    const std::string line = readLine();
    if (startsWith(line, "*"))
        malformed("section « " + section_ + " » : fin de section au milieu d'une directive");
    return line;
}

// Stops with an exception at a "*" line, so a count that is too large cannot run into the next
// section.
void ImplementationLibrary::skipFollowingLines(int count) {
    for (int i = 0; i < count; ++i) readFollowingLine();
}

void ImplementationLibrary::bodyLineNotAllowed(const std::string& line) const {
    malformed("section « " + section_ + " » : ligne non permise « " + line + " »");
}

void ImplementationLibrary::malformed(const std::string& detail) const {
    throw IoFailure{std::string("Bibliothèque ") + kFileName + " : " + detail};
}

} // namespace translator
