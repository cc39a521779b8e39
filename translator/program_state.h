// What the part files hold so far, and what the assembly of Prog_Pascal.txt
// needs to know at the end: this state lives as long as the run.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace translator {

// NIL passed as a module argument: the module, the argument's number (from
// 1) and the source line of the call.
struct NilArgument {
    std::string module;
    size_t parameter;
    long line;
};

struct ProgramState {
    bool isMainProgram = true; // the main program is the unit being assembled
    // The [keys] of the types, routines and creation routines written so far.
    std::string emittedTypes, emittedRoutines, emittedInits;
    std::string commentedTypes; // \descriptors with their "Implémentation" comment
    bool headerComment = false;  // comment lines stand ahead of the main program
    bool needSysutils = false, needTypestring = false;
    bool openFilesEmitted = false; // the routines of open files are written
    int tempRecordCounter = 0;     // the copies _Vect_TempN, _Struct_TempN
    // The Pascal types of each module's parameters, in order, as its header
    // declares them.
    std::map<std::string, std::vector<std::string>> parameterTypes;
    std::vector<NilArgument> nilArguments;
};

} // namespace translator
