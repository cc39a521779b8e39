// The files a run writes in the exchange folder: Res.txt, the translation of
// the unit in progress; the part files that the units fill one after the
// other; and Prog_Pascal.txt, assembled from them at the end. They live as
// long as the run.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "text_files.h"

namespace translator {

enum class Part {
    Res,        // Res.txt: the unit being translated, as the scanner writes it
    Pascal,     // Pascal.txt: headers, declarations and module bodies
    Principal,  // Principal.txt: the main program's body
    Prototypes, // Prototypes.txt: the FORWARD declarations of the modules
    Standard,   // Standard.txt: the standard routines taken from the library
    Oper,       // Oper.txt: the creation routines (INIT_TAB, CREER_ARB...)
    Machines,   // Machines.txt: the types and routines of machines and files
    Var,        // Var.txt: the variable lines of the unit being assembled
    Comment,    // Comment.txt: the comments after a unit's FIN, for the next one
    Program,    // Prog_Pascal.txt.part: the program, renamed Prog_Pascal.txt once whole
};

class PartFiles {
public:
    explicit PartFiles(std::filesystem::path exchangeFolder)
        : exchangeFolder_(std::move(exchangeFolder)) {}

    // The file of the exchange folder named fileName.
    std::filesystem::path path(const std::string& fileName) const { return exchangeFolder_ / fileName; }
    // The name of a part's file in the exchange folder.
    static const char* fileName(Part part);
    OutFile& operator[](Part part) { return files_[static_cast<size_t>(part)]; }

    // Opens the part files that the units fill (Pascal.txt to Machines.txt).
    void openParts();
    // Closes them, ready to be read back.
    void closeParts();
    // Erases them from the exchange folder.
    void eraseParts() const;
    // After an input/output failure: every file is closed without writing
    // more, and the part files, Res.txt and the unfinished program erased.
    void discardAll();

private:
    std::filesystem::path exchangeFolder_;
    std::array<OutFile, 10> files_;
};

} // namespace translator
