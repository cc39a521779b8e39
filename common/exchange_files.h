// The files through which the Editor and the tools talk: each lies in the
// exchange folder "Lw_Tmp" under the installation root, and each name is
// written here once. The Editor and every installed tool rely on these
// spellings: they never change. Looked up under a root, every name matches
// whatever its letter case (install_paths.h).
#pragma once

namespace orvane::exchange {

// The exchange folder, under the installation root.
inline constexpr char kFolder[] = "Lw_Tmp";

// What the Editor hands to a tool, and what every tool hands back.
inline constexpr char kWorkingFile[] = "F_A_X";       // the algorithm, saved before each run
inline constexpr char kStatusFile[] = "f_erreur.txt"; // how the run ended (status_file.h)

// The translators' programs.
inline constexpr char kPascalProgram[] = "Prog_Pascal.txt";
inline constexpr char kCProgram[] = "Prog_c.txt";

// What a run of the interpreter leaves.
inline constexpr char kDataFile[] = "donnees.orw";              // every value read
inline constexpr char kResultsFile[] = "resultats.orw";         // every line written
inline constexpr char kTraceFile[] = "simulation.orw";          // the trace of a simulation
inline constexpr char kTraceStateFile[] = "simulation_etat.jsonl"; // the state behind the trace

// The Editor's own files in the exchange folder.
inline constexpr char kShownTraceFile[] = "Sim.Orw";              // the part of the trace shown so far
inline constexpr char kLastFileRecord[] = "Dernier_fichier.txt"; // the last algorithm opened

// The Pascal translator's part files: written during a run, assembled into
// kPascalProgram at its end, then erased (all but kStatementsPart).
inline constexpr char kStatementsPart[] = "Res.txt";       // statements of the unit being translated
inline constexpr char kDeclarationsPart[] = "Pascal.txt";  // declarations and code of every unit
inline constexpr char kMainBodyPart[] = "Principal.txt";   // the main program's body
inline constexpr char kPrototypesPart[] = "Prototypes.txt"; // forward declarations of the modules
inline constexpr char kStandardPart[] = "Standard.txt";    // the standard functions used
inline constexpr char kOperationsPart[] = "Oper.txt";      // the macro operations used
inline constexpr char kMachinesPart[] = "Machines.txt";    // types and routines of machines, arrays, files
inline constexpr char kVariablesPart[] = "Var.txt";        // variables of the unit being assembled
inline constexpr char kCommentsPart[] = "Comment.txt";     // comments after a module's end, for the next
inline constexpr char kPascalProgramPart[] = "Prog_Pascal.txt.part"; // kPascalProgram while it is written
inline constexpr char kTranslatorMemo[] = "fcompil.orw";   // left empty by a translation that fails

// Every name above but the folder, for tables that list the tree's names.
inline constexpr const char* kAllFiles[] = {
    kWorkingFile,    kStatusFile,       kPascalProgram,   kCProgram,        kDataFile,
    kResultsFile,    kTraceFile,        kTraceStateFile,  kShownTraceFile,  kLastFileRecord,
    kStatementsPart, kDeclarationsPart, kMainBodyPart,    kPrototypesPart,  kStandardPart,
    kOperationsPart, kMachinesPart,     kVariablesPart,   kCommentsPart,    kPascalProgramPart,
    kTranslatorMemo,
};

} // namespace orvane::exchange
