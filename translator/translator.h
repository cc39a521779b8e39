// The W to Pascal translator: one object per run.
//
// A run is a single pass over the source with one token of look-ahead. The
// scanner appends every token, already in its Pascal form, to its output
// line; the parsing routines edit that line and end it into Res.txt at
// statement boundaries, and record each declared name with its type
// descriptor in the symbol table. After the main program and after each
// module (endUnit), the declarations assembly rebuilds the unit's Pascal
// declarations from the symbols and the implementation library into the
// part files, which are joined into Prog_Pascal.txt at the end.
//
// The state is split by lifetime, as Lua splits LexState and FuncState:
//   Scanner (scanner.h)                  the source, the tokens, the output line
//   UnitState (unit_state.h)             the unit being translated
//   PartFiles (part_files.h)             the files written in the exchange folder
//   ProgramState (program_state.h)       what those files hold so far
//   SymbolTable (symbol_table.h)         the declared names, globals then locals
//   ImplementationLibrary                the library the types and routines come from
//
// Each parse routine starts with its rule of the grammar of W,
// docs/grammar_w.md, which the front-end's parser (w/parse) follows too.
// Each source file implements one concern:
//   run.cpp             start-up, the units one after the other, final assembly
//   acceptance.cpp      accept and the syntax errors
//   symbols.cpp         identifier lists, storing declarations
//   declarations.cpp    SOIT sections, types, module frames
//   library.cpp         type keys of names, Pascal names, standard routines
//   type_generators.cpp Pascal types of arrays, structures and machines
//   modules.cpp         module headers, function results, allocation code
//   assembly.cpp        the declarations assembly of one unit
//   init_routines.cpp   the creation routines (INIT_TAB, CREER_ARB...)
//   file_types.cpp      Pascal types of files
//   expressions.cpp     expressions and their types
//   statements.cpp      sequence, assignment, SI, TANTQUE, POUR, APPEL
//   input_output.cpp    LIRE and ECRIRE
//   operations.cpp      machine and file operations, creation statements
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "implementation_library.h"
#include "keywords.h"
#include "part_files.h"
#include "program_state.h"
#include "scanner.h"
#include "symbol_table.h"
#include "unit_state.h"
#include "w/syntax/messages.h"

namespace translator {

using w::Err;
using w::LexErr;

inline constexpr int kMaxSymbols = 100;
inline constexpr int kMaxFunctions = 50; // functions of the main program

// Where a run reads and writes.
struct RunSettings {
    std::filesystem::path sourcePath;     // the W algorithm
    std::filesystem::path exchangeFolder; // Res.txt, the part files, the outputs
    std::filesystem::path rootFolder;     // the installation root (holds lw_pascal)

    // Derives the folders from the Translator's argument: the exchange folder
    // is the argument's folder, the root the folder above it. '/' and '\' both
    // separate folders. Throws std::invalid_argument when the path names a
    // folder or has no folder above the exchange folder.
    static RunSettings fromArgument(const std::string& argument);
};

// How a run ended.
struct RunOutcome {
    enum class Kind { Success, LexicalError, SyntaxError, TableOverflow, IoError };
    Kind kind = Kind::Success;
    std::string dialogText; // what the error dialog shows; empty on success
    std::string message;    // the message of the status file
    long line = 0;          // source line of the error, 0 on success
};

// Where the allocations at the start of a unit's body go.
enum class AllocationTarget { MainProgram, Module };

// A line that a statement generates ahead of the output line.
struct GeneratedLine {
    std::string text;
    bool semicolon; // ";" is added when the line is not the statement's last
};

namespace test {
class Probe;
}

class Translator {
public:
    explicit Translator(RunSettings settings);
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // The whole run. Never throws: every error that ends the run is caught
    // here, the status file is written, and the outcome says what to show.
    RunOutcome run();

private:
    // The tests reach the routines and the state through this one door.
    friend class test::Probe;

    // ==== run.cpp: start-up, the units, assembly of Prog_Pascal.txt ==========
    // Reads the source, opens Res.txt and reads the first token.
    void startRun();
    // Reads the library and opens the part files.
    void openPartFiles();
    void translateProgram();
    // The step between units. beginUnit starts the state of a unit: the
    // main program's with no symbols, a module's with the globals alone.
    // endUnit assembles the unit just translated into the part files and
    // opens the next Res.txt with the comments that followed the unit.
    void beginUnit();
    void endUnit();
    // The main program up to its FIN, into Res.txt (closed at the end).
    void translateMainProgram();
    void closePartFiles();
    void assembleProgram();
    void appendPrincipal();
    // Copies the comment lines carried after a unit's FIN into the new Res.txt.
    void startNextResFile();

    // ==== acceptance.cpp =====================================================
    // Reads the next token when the current one is expected, else ends the run
    // with error (Err::None where the caller has already checked the token).
    void accept(Tok expected, Err error);
    // While a declaration is parsed, the accepted token's part of the type descriptor.
    void addToTypeDescriptor(const std::string& token);
    [[noreturn]] void syntaxError(Err error);
    // A "clear error" of this system's own (undeclared names and the like),
    // reported like a syntax error with the given message.
    [[noreturn]] void semanticError(const std::string& message);
    static std::string syntaxMessage(int number); // "" outside 1..21
    static std::string lexicalMessage(int number);

    // One more level of nesting for the guard's lifetime: every expression,
    // every NON, every block of SI, TANTQUE or POUR, added up along the way
    // as the front-end counts them. Past w::kMaxNesting levels (far below
    // what the stack of the parsing routines allows) the run ends with
    // "Imbrication trop profonde (plus de 100 niveaux)" and the line.
    class NestingGuard {
    public:
        explicit NestingGuard(Translator& t);
        ~NestingGuard() { --t_.nesting_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Translator& t_;
    };

    // ==== symbols.cpp ========================================================
    void readIdentList();
    // Completion and one symbol per name of the declaration.
    void storeDeclaration();

    // ==== declarations.cpp ===================================================
    void translateModule();
    void translateDeclarations();
    void translateDeclaration();
    void parseType();
    void parseHead();
    void parseField();
    void parseFieldList(Err openError);

    // ==== library.cpp ========================================================
    // One line to Machines.txt; a line naming Typestring sets needTypestring.
    void writeMachines(const std::string& line);
    std::string variableKey(const std::string& name) const;
    std::string contentKey(const std::string& name) const;
    std::string elementKey(const std::string& name) const;
    // The descriptor of a name with file buffers followed to their file.
    std::string followBuffers(const std::string& name) const;
    std::string elementTypeName(const std::string& key); // sets needTypestring for S
    std::string scalarPascalName(char letter);           // I B C S; sets needTypestring
    void emitStandardRoutines();

    // ==== type_generators.cpp ================================================
    void emitArrayType(const std::string& key, const std::string& part,
                       const std::string& element);
    void emitStructureType(const std::string& name, const std::string& descriptor,
                           bool typeOnly);
    void emitMachineType(const std::string& name, const std::string& descriptor);
    void emitMachineSection(const std::string& key, const std::string& element,
                            const std::string& order);
    void writeStoringLine(std::string line, bool copiesValues);

    // ==== modules.cpp ========================================================
    void procedureHeader(const std::string& line);
    void functionHeader(const std::string& line);
    void typeParameters(std::string& line);
    // The result type of the function f as declared; "" when f is none.
    std::string resultDescriptor(const std::string& f) const;
    // References to the function f in a body line become references to its
    // result variable, except calls: f(...), or f at the end of the line when
    // callFollows says that the next line opens the call's arguments.
    static void renameResult(const std::string& f, const std::string& variable, std::string& line,
                             bool callFollows = false);
    // The Pascal type of the temporary of the NIL argument number index (in
    // nilArguments): the type of the parameter it is passed to. A parameter
    // that is not a pointer, or a module or parameter that does not exist,
    // ends the run with a message naming the call's line.
    std::string nilArgumentType(size_t index) const;
    // The text that stands for that type in a variable line until the
    // program is assembled.
    static std::string nilArgumentPlaceholder(size_t index);
    void emitStartAllocations(AllocationTarget target);
    void allocateStructure(const std::string& variable, const std::string& descriptor);
    void allocateFields();

    // ==== assembly.cpp =======================================================
    void assembleDeclarations();
    void declareVariable(const std::string& name, const std::string& descriptor);
    void implementationComment(const std::string& descriptor);

    // ==== init_routines.cpp ==================================================
    void emitInitRoutines();
    void emitInitRoutine(const std::string& call);

    // ==== file_types.cpp =====================================================
    void emitFileType(const std::string& name, const std::string& block,
                      const std::string& header);
    struct FileType;
    void emitOpenFilesSection();
    // One routine per directive of a file section.
    void emitFileBodyLine(const FileType& f, const std::string& line);
    void emitFileTitle(const FileType& f, const std::string& rest);
    void emitFileFieldLines(const FileType& f, const std::string& rest);
    void emitFileBlockTypes(const FileType& f, const std::string& rest);
    void emitFileHeaderTypes(const FileType& f, const std::string& rest);
    void emitFileCountedLines(const FileType& f, const std::string& rest, size_t count);
    void emitFileRoutineGroup(const FileType& f, char directive, const std::string& head);
    void writeFileRoutine(const std::string& head, const std::string& body);
    void emitFileTypedef(const FileType& f, const std::string& rest);
    void emitFileBufferCopies(const FileType& f, char directive);

    // ==== expressions.cpp ====================================================
    void expression(std::string& type);
    void simpleExpression(std::string& type);
    void term(std::string& type);
    void factor(std::string& type);
    void standardCall(std::string& type);
    std::string fieldDescriptor(const std::string& operand, long number) const;
    void resolveByConstant(const std::string& constant);
    void resolveByIdentifier(const std::string& name);
    void rewriteHeader(const std::string& number, const std::string& file);

    // ==== statements.cpp =====================================================
    void statementList();
    void statement();
    void assignment();
    void whileStatement();
    void ifStatement();
    void forStatement();
    void callStatement();
    // The pieces of a list text cut at the "," that stand outside brackets,
    // parentheses and string constants: (start, length), 0-based, blanks kept.
    static std::vector<std::pair<size_t, size_t>> splitTopLevel(const std::string& text);
    // The text without the blanks that stand outside string constants, except
    // one blank kept between two words (A DIV 2, NOT X).
    static std::string compactBlanks(const std::string& text);
    // The 0-based place of the "(" of the list that ends the output line with
    // its ")": expected when a "(" stands there, else the first "(" of the
    // line (the scanner may have flushed an overlong line); npos when none.
    size_t closingListStart(size_t expected) const;
    // The arguments of the module call whose list opens at outLine[open] and
    // ends the line: each one that is not a plain variable (or is a FOR
    // control variable) is first assigned, on a line of its own, to a new
    // temporary _PxN, which the call then receives. argTypes[k] is the type
    // of argument k (from 1).
    // module is the called module, for the type of a NIL argument's temporary.
    void passArgumentsByTemporaries(size_t open, const std::vector<std::string>& argTypes,
                                    const std::string& module);
    bool isForVariable(const std::string& name) const;

    // ==== input_output.cpp ===================================================
    void readStatement();
    void writeStatement();
    void declareBoolBuffer();
    // The element descriptor of a file buffer ("*" + file name), wrapped in
    // brackets when it is not a scalar, array or structure form.
    std::string bufferElementDescriptor(const std::string& bufferDescriptor) const;
    // Writes every line but the last (with its ";" when it has one); the last
    // becomes the output line.
    void emitLines(const std::string& prefix, const std::vector<GeneratedLine>& lines);
    void wholeArray(const std::string& d, std::vector<GeneratedLine>& lines,
                    const std::string& variable, bool reading);

    // ==== operations.cpp =====================================================
    void machineOperation();        // Tok::OneArgOp, TwoArgOp, ThreeArgOp
    void elementAssignment();       // AFF_ELEMENT
    void creationStatement();       // CREER_LISTE, INIT_TAB...
    struct CreationValues;
    void assignCreationValues(const std::string& list, const std::string& v, const std::string& d,
                              bool isStruct, CreationValues& out);
    void openStatement();           // OUVRIR
    void sequentialFileStatement(); // LIRESEQ, ECRIRESEQ, RAJOUTER
    void push(const std::string& name);
    void keyName(const std::string& name, size_t nameAt, size_t open);
    size_t openArguments();

    // ======================================================================
    RunSettings settings_;
    PartFiles parts_;
    ImplementationLibrary library_;
    Scanner scanner_;
    SymbolTable symbols_{kMaxSymbols, "Table des symboles saturée"};
    SymbolTable functions_{kMaxFunctions, "Table temporaire des fonctions saturée"};
    ProgramState program_;
    UnitState unit_;
    int nesting_ = 0; // levels of nesting entered (NestingGuard)
};

} // namespace translator
