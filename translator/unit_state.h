// The state of the unit being translated (the main program or one module),
// as Lua's FuncState is to its LexState: the Translator holds one, privately,
// and the step between two units (Translator::beginUnit) starts it over.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace translator {

inline constexpr int kMaxTempIdents = 20; // names of one declaration
inline constexpr int kMaxArgs = 50;       // argument types of one call

struct UnitState {
    // -- the declaration being parsed
    bool declaring = false; // every accepted token adds its part to typeDescriptor
    std::string typeDescriptor;
    bool isAction = false, fileDeclared = false, lastHeadArray = false, lastHeadArm = false;
    std::array<std::string, kMaxTempIdents + 1> tempIdents; // the names of one declaration, 1..20
    int tempIdentCount = 0;

    // -- the module
    long moduleLine = 0;          // source line of the module header
    std::string moduleHeader;     // its Pascal header, once typed
    std::string excludedNames;    // [names] that get no variable line: parameters, results
    std::string resultName;       // the function being translated
    std::string resultVariable;   // where that function keeps its value
    std::string loopVarName;      // the loop variable of generated loops
    int loopVarCount = 0;
    bool controlVarNeeded = false; // the unit declares _Izw

    // -- what the unit's assembly takes from the library
    std::string usedRoutines; // [standard routines]
    std::string initRequests; // [creation calls]

    // -- expressions and statements
    std::string pendingCalls; // machine functions waiting for their operand, innermost first
    int tempCounter = 0;      // the temporaries _PxN of module arguments
    std::array<std::string, kMaxArgs + 1> argTypes; // 1..50
    // The control variables of the FOR loops being translated, innermost
    // last: Pascal forbids passing them by reference, so a call passes a copy.
    std::vector<std::string> forVariables;
    bool boolBufferDeclared = false;
};

} // namespace translator
