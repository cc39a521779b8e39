/*
 * Maps each part to its file name in the exchange folder and moves the part files through their
 * life on disk. Units write between openParts and closeParts; eraseParts then clears the
 * intermediate files, while discardAll is the way out after a failure.
 */
#include "part_files.h"

#include "exchange_files.h"

namespace translator {

namespace {

// The parts that the units fill, in the order they are opened.
constexpr Part kFilledParts[] = {Part::Pascal, Part::Principal, Part::Prototypes,
                                 Part::Standard, Part::Oper,     Part::Machines};
// The files erased once the program is assembled.
constexpr Part kErasedParts[] = {Part::Pascal, Part::Principal, Part::Prototypes, Part::Standard,
                                 Part::Oper,   Part::Machines,  Part::Var,        Part::Comment};

} // namespace

const char* PartFiles::fileName(Part part) {
    // Without a default label, compilers can warn when a new Part has no case here.
    switch (part) {
    case Part::Res: return orvane::exchange::kStatementsPart;
    case Part::Pascal: return orvane::exchange::kDeclarationsPart;
    case Part::Principal: return orvane::exchange::kMainBodyPart;
    case Part::Prototypes: return orvane::exchange::kPrototypesPart;
    case Part::Standard: return orvane::exchange::kStandardPart;
    case Part::Oper: return orvane::exchange::kOperationsPart;
    case Part::Machines: return orvane::exchange::kMachinesPart;
    case Part::Var: return orvane::exchange::kVariablesPart;
    case Part::Comment: return orvane::exchange::kCommentsPart;
    case Part::Program: return orvane::exchange::kPascalProgramPart;
    }
    return "";
}

void PartFiles::openParts() {
    // The enumerator's value indexes files_, so Part::Pascal uses slot 1; adding a Part means
    // enlarging that array.
    for (Part part : kFilledParts) (*this)[part].open(path(fileName(part)));
}

void PartFiles::closeParts() {
    for (Part part : kFilledParts) (*this)[part].close();
}

void PartFiles::eraseParts() const {
    // Var and Comment are erased too, though openParts doesn't open them; Res and Program stay.
    for (Part part : kErasedParts) eraseFile(path(fileName(part)));
}

void PartFiles::discardAll() {
    // Discarding comes before erasing because some platforms refuse to delete an open file.
    for (OutFile& file : files_) file.discard();
    eraseParts();
    eraseFile(path(fileName(Part::Res)));
    eraseFile(path(fileName(Part::Program)));
}

} // namespace translator
