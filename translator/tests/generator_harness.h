// A Translator set up to call the type generators directly: a temporary
// installation root with a small library of the test's own, the part files
// open, and Var.txt open as for the declarations assembly of one unit.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "test_support.h"
#include "probe.h"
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
        probe_ = std::make_unique<Probe>(*translator_);
        probe_->openPartFiles();
        probe_->parts()[Part::Var].open(probe_->parts().path("Var.txt"));
    }

    Probe& translator() { return *probe_; }

    // Adds a symbol as the declarations would.
    void declare(const std::string& name, const std::string& descriptor) {
        probe_->symbols().add(name, descriptor);
    }

    std::vector<std::string> machines() { return closed("Machines.txt"); }
    std::vector<std::string> vars() { return closed("Var.txt"); }
    std::vector<std::string> standard() { return closed("Standard.txt"); }

private:
    std::vector<std::string> closed(const std::string& file) {
        probe_->parts()[Part::Machines].close();
        probe_->parts()[Part::Var].close();
        probe_->parts()[Part::Standard].close();
        return workspace_.lines(file);
    }

    Workspace workspace_;
    std::unique_ptr<translator::Translator> translator_;
    std::unique_ptr<Probe> probe_;
};

} // namespace translator::test
