// A Translator set up to call the type generators directly: a temporary
// installation root with a small library of the test's own, the part files
// open, and Var.txt open as for the declarations assembly of one unit.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "test_support.h"
#include "translator.h"

namespace lwtest {

inline std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class GeneratorHarness {
public:
    explicit GeneratorHarness(const std::string& libraryText) {
        workspace_.UseLibraryText(libraryText);
        translator_ = std::make_unique<lw::Translator>(
            lw::RunSettings::FromArgument(workspace_.SourcePath().string()));
        translator_->OpenPartFiles();
        translator_->VarFile.Open(translator_->Exchange("Var.txt"));
    }

    lw::Translator& T() { return *translator_; }

    // Adds a symbol as the declarations would.
    void Declare(const std::string& name, const std::string& descriptor) {
        lw::Translator& t = *translator_;
        ++t.SymbolCount;
        lw::Symbol& entry = t.SymbolTable[static_cast<size_t>(t.SymbolCount)];
        entry.name = name;
        entry.descriptor = descriptor;
    }

    std::vector<std::string> Machines() { return Closed("Machines.txt"); }
    std::vector<std::string> Vars() { return Closed("Var.txt"); }
    std::vector<std::string> Standard() { return Closed("Standard.txt"); }

private:
    std::vector<std::string> Closed(const std::string& file) {
        translator_->MachinesFile.Close();
        translator_->VarFile.Close();
        translator_->StandardFile.Close();
        return workspace_.Lines(file);
    }

    Workspace workspace_;
    std::unique_ptr<lw::Translator> translator_;
};

} // namespace lwtest
