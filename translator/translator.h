// The W to Pascal translator: one object per run.
//
// A run is a single pass over the source with one token of look-ahead. The
// scanner appends every token, already in its Pascal form, to OutLine; the
// parsing routines edit that line and end it into Res.txt at statement
// boundaries, and record each declared name with its type descriptor in
// SymbolTable. After the main program and after each module, the
// declarations assembly rebuilds the unit's Pascal declarations from the
// symbols and the implementation library into the part files, which are
// joined into Prog_Pascal.txt at the end.
//
// Each parse routine starts with its rule of the grammar of W,
// docs/grammar_w.md, which the front-end's parser (w/parse) follows too.
//
// The members keep the names the translation rules use (Scan, OutLine,
// SymbolTable...). Each source file implements one concern:
//   run.cpp             start-up, program pass, part files, final assembly
//   scanner.cpp         characters, tokens, comments, OutLine and FlushLine
//   acceptance.cpp      Accept and the syntax-error texts
//   symbols.cpp         SymbolTable, identifier lists, storing declarations
//   declarations.cpp    SOIT sections, types, module frames
//   library.cpp         the implementation library, type keys, standard routines
//   type_generators.cpp Pascal types of arrays, structures and machines
//   modules.cpp         module headers, function results, allocation code
//   assembly.cpp        the declarations assembly of one unit
//   file_types.cpp      Pascal types of files
//   expressions.cpp     expressions and their types
//   statements.cpp      sequence, assignment, SI, TANTQUE, POUR, APPEL
//   input_output.cpp    LIRE and ECRIRE
//   operations.cpp      machine and file operations, creation statements
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "keywords.h"
#include "text_files.h"
#include "w/syntax/messages.h"

namespace translator {

using w::Err;
using w::LexErr;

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

struct Symbol {
    std::string name;       // as the scanner spells identifiers (Mavariable)
    std::string descriptor; // the type descriptor (I, L+I, V(10)+C, X(I), /I...)
};

class Translator {
public:
    explicit Translator(RunSettings settings);

    // The whole run. Never throws: every error that ends the run is caught
    // here, the status file is written, and the outcome says what to show.
    RunOutcome run();

    // ---- Limits -------------------------------------------------------------
    static constexpr int kMaxSymbols = 100;
    static constexpr int kMaxTempIdents = 20;
    static constexpr int kMaxFields = 50;    // fields or components of one type
    static constexpr int kMaxFunctions = 50; // FunctionTable
    static constexpr int kMaxArgs = 50;      // argument types of one call
    static constexpr size_t kOutLineLimit = 10024;
    static constexpr size_t kSourceLineLimit = 255;
    // Indentation stops growing at this many blanks; the level keeps counting.
    static constexpr int kMaxIndentBlanks = 60;

    // ==== run.cpp: start-up, program pass, assembly of Prog_Pascal.txt =======
    // Reads the source, opens Res.txt and reads the first token.
    void startRun();
    void translateProgram();
    // The main program up to its FIN, into Res.txt (closed at the end).
    void translateMainProgram();
    void openPartFiles();
    void closePartFiles();
    void assembleProgram();
    void appendPrincipal();
    // After an input/output failure: closes every output file without
    // writing more, and erases the part files, Res.txt and the unfinished
    // Prog_Pascal.txt.part.
    void discardPartFiles();
    std::filesystem::path exchange(const std::string& fileName) const;
    // Empties the per-module generation state (UsedRoutines, InitRequests,
    // ResultName, ControlVarNeeded, BoolBufferDeclared).
    void resetModuleState();
    // Copies the comment lines carried after a unit's FIN into the new Res.txt.
    void startNextResFile();

    // ==== scanner.cpp ========================================================
    void nextChar();
    void classify();
    void scan();
    [[noreturn]] void lexicalError(LexErr error);
    void flushLine();
    // The blanks that start a line indented by blanks, at most kMaxIndentBlanks.
    std::string indent(long blanks) const { return std::string(static_cast<size_t>(std::clamp(blanks, 0L, static_cast<long>(kMaxIndentBlanks))), ' '); }
    void writeRes(const std::string& line); // one line to ResFile

    // One more level of nesting for the guard's lifetime: every expression,
    // every NON, every block of SI, TANTQUE or POUR, added up along the way
    // as the front-end counts them. Past w::kMaxNesting levels (far below
    // what the stack of the parsing routines allows) the run ends with
    // "Imbrication trop profonde (plus de 100 niveaux)" and the line.
    class NestingGuard {
    public:
        explicit NestingGuard(Translator& t);
        ~NestingGuard() { --t_.Nesting; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Translator& t_;
    };

    // ==== acceptance.cpp =====================================================
    // Reads the next token when the current one is expected, else ends the run
    // with error (Err::None where the caller has already checked the token).
    void accept(Tok expected, Err error);
    [[noreturn]] void syntaxError(Err error);
    // A "clear error" of this system's own (undeclared names and the like),
    // reported like a syntax error with the given message.
    [[noreturn]] void semanticError(const std::string& message);
    static std::string syntaxMessage(int number); // "" outside 1..21
    static std::string lexicalMessage(int number);

    // ==== symbols.cpp ========================================================
    void readIdentList();
    // Adds a symbol; the 101st ends the run with "Table des symboles saturée".
    void addSymbol(const std::string& name, const std::string& descriptor);
    // Index (1-based) of the newest entry named name, 0 when none.
    int lookupSymbol(const std::string& name) const;
    // Index of an entry named name among FirstLocal..SymbolCount, 0 when none.
    int lookupLocal(const std::string& name) const;
    // Descriptor of the newest entry named name; "" when undeclared.
    std::string descriptorOf(const std::string& name) const;
    // Completion and one symbol per name of TempIdents.
    void storeDeclaration();

    // ==== declarations.cpp ===================================================
    void translateModule();
    void translateDeclarations();
    void translateDeclaration();
    void parseType();
    void parseHead();
    void parseField();

    // ==== library.cpp ========================================================
    // Positions the library after the first line satisfying rule; the
    // description names the section in the error raised when none does.
    void findSection(const std::function<bool(const std::string&)>& rule,
                     const std::string& description);
    // Contains-text rule ("*** Tableaux statiques", "ALEANOMBRE"...).
    void findSectionContaining(const std::string& marker);
    // Machine rule: the first five characters are "*** " and the letter.
    void findMachineSection(char letter);
    // The next line of the current section, its ending "*" line included.
    // The library ending first is a truncated section, reported as malformed.
    std::string readLibraryLine();
    [[noreturn]] void libraryMalformed(const std::string& detail);
    // A line of the current body that a directive uses up; the library is
    // malformed when the body ends (or the library does) before it.
    std::string readFollowingLine();
    // A body line whose first character the current section does not allow.
    [[noreturn]] void bodyLineNotAllowed(const std::string& line);
    // One line to MachinesFile; a line naming Typestring sets NeedTypestring.
    void writeMachines(const std::string& line);
    std::string variableKey(const std::string& name) const;
    std::string contentKey(const std::string& name) const;
    std::string elementKey(const std::string& name) const;
    std::string elementTypeName(const std::string& key); // sets NeedTypestring for S
    std::string scalarPascalName(char letter);           // I B C S; sets NeedTypestring
    void emitStandardRoutines();

    // ==== type_generators.cpp ================================================
    void emitArrayType(const std::string& key, const std::string& part,
                       const std::string& element);
    void emitStructureType(const std::string& name, const std::string& descriptor,
                           bool typeOnly);
    void emitMachineType(const std::string& name, const std::string& descriptor);
    // A type text cut at each separator outside parentheses: the fields of a
    // structure (","), the components of a chain ("+"). More than kMaxFields
    // pieces fill the type table and end the run.
    static std::vector<std::string> cutTypeText(const std::string& text, char separator);

    // ==== modules.cpp ========================================================
    void procedureHeader(const std::string& line);
    void functionHeader(const std::string& line);
    // References to the function f in a body line become references to its
    // result variable, except calls: f(...), or f at the end of the line when
    // callFollows says that the next line opens the call's arguments.
    static void renameResult(const std::string& f, const std::string& variable, std::string& line,
                             bool callFollows = false);
    // The Pascal type of the temporary of the NIL argument number index (in
    // NilArguments): the type of the parameter it is passed to. A parameter
    // that is not a pointer, or a module or parameter that does not exist,
    // ends the run with a message naming the call's line.
    std::string nilArgumentType(size_t index) const;
    // The text that stands for that type in a variable line until the
    // program is assembled.
    static std::string nilArgumentPlaceholder(size_t index);
    enum class AllocationTarget { MainProgram, Module };
    void emitStartAllocations(AllocationTarget target);
    void allocateStructure(const std::string& variable, const std::string& descriptor);
    void allocateFields();

    // ==== assembly.cpp =======================================================
    void assembleDeclarations();
    void implementationComment(const std::string& descriptor);
    void emitInitRoutines();

    // ==== file_types.cpp =====================================================
    void emitFileType(const std::string& name, const std::string& block,
                      const std::string& header);

    // ==== expressions.cpp ====================================================
    void expression(std::string& type);
    void simpleExpression(std::string& type);
    void term(std::string& type);
    void factor(std::string& type);
    void standardCall(std::string& type);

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
    // The 0-based place of the "(" of the list that ends OutLine with its ")":
    // expected when a "(" stands there, else the first "(" of the line (the
    // scanner may have flushed an overlong line); npos when there is none.
    size_t closingListStart(size_t expected) const;
    // The arguments of the module call whose list opens at OutLine[open] and
    // ends the line: each one that is not a plain variable (or is a FOR
    // control variable) is first assigned, on a line of its own, to a new
    // temporary _PxN, which the call then receives. argTypes[k] is the type
    // of argument k (from 1).
    // module is the called module, for the type of a NIL argument's temporary.
    void passArgumentsByTemporaries(size_t open, const std::vector<std::string>& argTypes,
                                    const std::string& module);
    // The control variables of the FOR loops being translated, innermost
    // last: Pascal forbids passing them by reference, so a call passes a copy.
    std::vector<std::string> ForVariables;
    bool isForVariable(const std::string& name) const;

    // ==== input_output.cpp ===================================================
    void readStatement();
    void writeStatement();
    void declareBoolBuffer();
    // The element descriptor of a file buffer ("*" + file name), wrapped in
    // brackets when it is not a scalar, array or structure form.
    std::string bufferElementDescriptor(const std::string& bufferDescriptor) const;

    // ==== operations.cpp =====================================================
    void machineOperation();     // Tok::OneArgOp, TwoArgOp, ThreeArgOp
    void elementAssignment();    // AFF_ELEMENT
    void creationStatement();    // CREER_LISTE, INIT_TAB...
    void openStatement();        // OUVRIR
    void sequentialFileStatement(); // LIRESEQ, ECRIRESEQ, RAJOUTER

    // ======================================================================
    // State. Everything is reset by the constructor and OpenPartFiles.
    // ======================================================================
    RunSettings Settings;

    // -- run (files and assembly flags)
    std::filesystem::path ExchangeFolder, RootFolder;
    std::vector<std::string> SourceLines; // the source, read at start
    size_t SourceIndex = 0;               // next source line to read
    OutFile ResFile, PascalFile, PrincipalFile, PrototypesFile, StandardFile, OperFile,
        MachinesFile, VarFile, CommentFile, ProgPascalFile;
    std::filesystem::path LibraryPath;
    std::vector<std::string> LibraryLines; // the implementation library
    size_t LibraryPos = 0;                 // next library line to read
    bool HeaderComment = false, NeedSysutils = false, NeedTypestring = false;

    // -- scanner
    std::string SourceLine;
    long SourceLineLength = 0;
    long Column = 0;
    long LineNumber = 1;
    char CurChar = ' ';
    int CurClass = w::kOtherClass;
    std::string TokenText, PrevTokenText;
    Tok TokenCode = Tok::End, PrevTokenCode = Tok::End;
    bool EchoDone = false, CommentInLine = false;
    std::string OutLine, CommentLine;
    int IndentLevel = 2, IndentStep = 2, SavedIndent = 2;
    int Nesting = 0; // levels of nesting entered (NestingGuard)

    // -- acceptance and declarations
    bool Declaring = false;
    std::string TypeDescriptor;
    bool IsAction = false, FileDeclared = false, LastHeadArray = false, LastHeadArm = false;

    // -- symbols
    std::array<Symbol, kMaxSymbols + 1> SymbolTable; // entries 1..100
    int SymbolCount = 0;
    int FirstLocal = 1;
    std::array<std::string, kMaxTempIdents + 1> TempIdents; // entries 1..20
    int TempIdentCount = 0;

    // -- library and generation lists
    std::string EmittedTypes, EmittedRoutines, UsedRoutines;
    std::string LibrarySection; // the marker of the section last found (for messages)

    // -- modules
    std::string ModuleHeader, ExcludedNames, ResultName;
    std::string ResultVariable; // where the function ResultName keeps its value
    std::array<Symbol, kMaxFunctions + 1> FunctionTable; // entries 1..50
    int FunctionCount = 0;
    std::string LoopVarName;
    int LoopVarCount = 0;
    bool ControlVarNeeded = false;
    long ModuleLine = 0; // source line of the module header being translated
    // The Pascal types of each module's parameters, in order, as its header
    // declares them.
    std::map<std::string, std::vector<std::string>> ParameterTypes;
    // NIL passed as a module argument: the module, the argument's number
    // (from 1) and the source line of the call.
    struct NilArgument {
        std::string module;
        size_t parameter;
        long line;
    };
    std::vector<NilArgument> NilArguments;

    // -- assembly
    bool IsMainProgram = true;
    std::string CommentedTypes, InitRequests, EmittedInits;

    // -- files
    bool OpenFilesEmitted = false;

    // -- expressions and statements
    std::string PendingCalls;
    int TempCounter = 0;
    std::array<std::string, kMaxArgs + 1> ArgTypes; // entries 1..50

    // -- input and output
    bool BoolBufferDeclared = false;
    int TempRecordCounter = 0;
};

} // namespace translator
