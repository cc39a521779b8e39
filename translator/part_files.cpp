#include "part_files.h"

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
    switch (part) {
    case Part::Res: return "Res.txt";
    case Part::Pascal: return "Pascal.txt";
    case Part::Principal: return "Principal.txt";
    case Part::Prototypes: return "Prototypes.txt";
    case Part::Standard: return "Standard.txt";
    case Part::Oper: return "Oper.txt";
    case Part::Machines: return "Machines.txt";
    case Part::Var: return "Var.txt";
    case Part::Comment: return "Comment.txt";
    case Part::Program: return "Prog_Pascal.txt.part";
    }
    return "";
}

void PartFiles::openParts() {
    for (Part part : kFilledParts) (*this)[part].open(path(fileName(part)));
}

void PartFiles::closeParts() {
    for (Part part : kFilledParts) (*this)[part].close();
}

void PartFiles::eraseParts() const {
    for (Part part : kErasedParts) eraseFile(path(fileName(part)));
}

void PartFiles::discardAll() {
    for (OutFile& file : files_) file.discard();
    eraseParts();
    eraseFile(path(fileName(Part::Res)));
    eraseFile(path(fileName(Part::Program)));
}

} // namespace translator
