// The tests' one door into a Translator: its parts and the routines that a
// test drives one at a time (a generator on a small library, a parse routine
// on a few tokens). The Translator grants it friendship; nothing else does.
#pragma once

#include <string>
#include <utility>

#include "translator.h"

namespace translator::test {

// Forwards each call to a private member of one Translator, which it holds by reference, so a test
// and the routines it drives work on the same live state. A test usually fills the tables or the
// scanner through the accessors, calls one routine, then looks at the same parts again for its
// effects. Nothing here checks the order of the calls: a step that relies on an earlier one, such
// as a unit being begun or the part files being open, needs the test to make that call first.
class Probe {
public:
    // Keeps a reference and no copy, so the Translator must outlive the probe.
    explicit Probe(Translator& t) : t_(t) {}

    // These accessors return references to the parts themselves: a change made through one is seen
    // by the next routine, and a reference taken before a call shows the state after it.
    Scanner& scanner() { return t_.scanner_; }
    SymbolTable& symbols() { return t_.symbols_; }
    SymbolTable& functions() { return t_.functions_; }
    UnitState& unit() { return t_.unit_; }
    ProgramState& program() { return t_.program_; }
    PartFiles& parts() { return t_.parts_; }
    ImplementationLibrary& library() { return t_.library_; }

    // The steps of a run.
    void startRun() { t_.startRun(); }
    void openPartFiles() { t_.openPartFiles(); }
    void beginUnit() { t_.beginUnit(); }
    void endUnit() { t_.endUnit(); }
    void translateMainProgram() { t_.translateMainProgram(); }
    void translateModule() { t_.translateModule(); }
    void translateDeclarations() { t_.translateDeclarations(); }
    void assembleDeclarations() { t_.assembleDeclarations(); }

    // Routines.
    void accept(Tok expected, Err error) { t_.accept(expected, error); }
    // The non-const reference lets the routine hand a type back, so the caller must pass a named
    // string.
    void expression(std::string& type) { t_.expression(type); }
    void procedureHeader(const std::string& line) { t_.procedureHeader(line); }
    void functionHeader(const std::string& line) { t_.functionHeader(line); }
    void emitStartAllocations(AllocationTarget target) { t_.emitStartAllocations(target); }
    void allocateStructure(const std::string& variable, const std::string& descriptor) {
        t_.allocateStructure(variable, descriptor);
    }
    void allocateFields() { t_.allocateFields(); }
    void emitArrayType(const std::string& key, const std::string& part, const std::string& element) {
        t_.emitArrayType(key, part, element);
    }
    void emitStructureType(const std::string& name, const std::string& descriptor, bool typeOnly) {
        t_.emitStructureType(name, descriptor, typeOnly);
    }
    void emitMachineType(const std::string& name, const std::string& descriptor) {
        t_.emitMachineType(name, descriptor);
    }
    void emitFileType(const std::string& name, const std::string& block, const std::string& header) {
        t_.emitFileType(name, block, header);
    }
    void emitInitRoutines() { t_.emitInitRoutines(); }
    void emitStandardRoutines() { t_.emitStandardRoutines(); }
    void implementationComment(const std::string& descriptor) { t_.implementationComment(descriptor); }
    // The const covers the probe alone: t_ is a reference, so it does not make the Translator
    // const.
    std::string variableKey(const std::string& name) const { return t_.variableKey(name); }
    std::string contentKey(const std::string& name) const { return t_.contentKey(name); }
    std::string elementKey(const std::string& name) const { return t_.elementKey(name); }
    std::string elementTypeName(const std::string& key) { return t_.elementTypeName(key); }
    std::string scalarPascalName(char letter) { return t_.scalarPascalName(letter); }
    // Static, so it works without a Translator or a Probe. It takes the line by non-const
    // reference, and the test reads the result there.
    static void renameResult(const std::string& f, const std::string& variable, std::string& line,
                             bool callFollows = false) {
        Translator::renameResult(f, variable, line, callFollows);
    }

private:
    Translator& t_;
};

} // namespace translator::test
