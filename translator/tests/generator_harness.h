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

namespace translator::test {

inline std::string joinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class GeneratorHarness {
public:
    explicit GeneratorHarness(const std::string& libraryText) {
        workspace_.useLibraryText(libraryText);
        translator_ = std::make_unique<translator::Translator>(
            translator::RunSettings::fromArgument(workspace_.sourcePath().string()));
        translator_->openPartFiles();
        translator_->VarFile.open(translator_->exchange("Var.txt"));
    }

    translator::Translator& translator() { return *translator_; }

    // Adds a symbol as the declarations would.
    void declare(const std::string& name, const std::string& descriptor) {
        translator::Translator& t = *translator_;
        ++t.SymbolCount;
        translator::Symbol& entry = t.SymbolTable[static_cast<size_t>(t.SymbolCount)];
        entry.name = name;
        entry.descriptor = descriptor;
    }

    std::vector<std::string> machines() { return closed("Machines.txt"); }
    std::vector<std::string> vars() { return closed("Var.txt"); }
    std::vector<std::string> standard() { return closed("Standard.txt"); }

private:
    std::vector<std::string> closed(const std::string& file) {
        translator_->MachinesFile.close();
        translator_->VarFile.close();
        translator_->StandardFile.close();
        return workspace_.lines(file);
    }

    Workspace workspace_;
    std::unique_ptr<translator::Translator> translator_;
};

} // namespace translator::test
