// The syntax tree of a W algorithm.
//
// ---- A guide for back-end writers (interpreter, C translator, indenter) -------
//
// Getting a tree. w::analyse(source) (w/sema/analyse.h) lexes, parses and
// checks an algorithm and returns a w::Analysis holding the Program and every
// error in source order. Run a back-end only when analysis.ok(): the tree is
// then complete and every annotation below is set. After errors the tree may
// hold gaps (a null ExprPtr, a Type of kind Error): only the checker and the
// live check read such trees.
//
// Shape. A Program holds the main program's declarations and body, then its
// modules (ACTION/FONCTION), in source order. A body is a Block: a vector of
// statements (empty statements are not kept). Every node has `pos`, the line
// and column of its first token; statements, declarations and modules also
// have `endLine` and `tokens` (the indices of their first and last tokens in
// Program::tokens), enough to place comments and to re-indent.
//
// Comments. Program::comments lists every comment with its first and last
// place and its text exactly as written ({...} or /*...*/). A comment belongs
// to the construct whose lines surround it; use the places to attach it.
//
// Names. sema resolves every use of a name before any back-end runs:
//   - NameExpr::symbol points to its Symbol; NameExpr::storage and
//     NameExpr::slot say where the value lives: Storage::Global and the slot in
//     the main program's frame (Program::globals), or Storage::Local and the
//     slot in the current module's frame (Module::frame). No back-end ever
//     looks a name up by its text.
//   - Parameters take the first slots of their module's frame, in header
//     order; then come the module's own declarations; last, for a FONCTION,
//     its result (SymbolKind::Result), which its name designates inside its
//     own body (F := 3 sets the result; F in an expression reads it; F(x)
//     calls it).
//   - CallExpr and CallStmt carry `module`, the Module they call.
// Types. Every expression has `type` (w/ast/types.h), made once by the
// Program's TypeTable: compare types by pointer. ECRIRE and LIRE act by the
// type of each item (a whole array or structure is read or written element by
// element, one value per line).
//
// Meaning, as the generated Pascal gives it (docs/operations_w.md for the
// operations):
//   - Arguments. Every parameter is passed by reference. An argument that is
//     a plain variable (Argument::byReference) is shared with the module; any
//     other argument (an expression, a constant, or the control variable of
//     an enclosing POUR that counts by 1 or -1) is first copied into a
//     temporary, so the module's changes to it are lost.
//   - Values. Arrays and structures that are not DYNAMIQUE are copied by
//     assignment (S1 := S2 copies the value); DYNAMIQUE ones and machines are
//     pointers, shared by assignment.
//   - POUR. ForStmt::form tells how the loop runs: Up and Down evaluate the
//     start and the limit once (Pascal FOR ... TO / DOWNTO); SteppedUp and
//     SteppedDown assign the start, then test V <= limit (V >= limit) before
//     each round and add the step after it, the limit and the step being
//     evaluated again each time.
//   - Expressions follow Pascal's precedence: NON binds tightest, then
//     * / ET, then + - OU, then one comparison at most. "/" is the integer
//     division; a unary sign applies to the first term of its expression.
//   - Integers are 32 bits; a literal holds up to 2147483647.
//
// Depth. The parser refuses nesting deeper than kMaxNesting (w/syntax/limits.h)
// levels, so a recursive walk of a tree that analysed without error stays
// within that depth (plus a few levels per statement).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "w/ast/types.h"
#include "w/syntax/diagnostic.h"
#include "w/syntax/lexer.h"

namespace w {

struct Module;
struct Symbol;

// Indices of a construct's first and last tokens in Program::tokens.
struct TokenRange {
    int first = -1;
    int last = -1;
};

// ---- Expressions -------------------------------------------------------------

enum class ExprKind : unsigned char {
    Integer,  // 42
    String,   // 'texte'
    Boolean,  // VRAI, FAUX
    Nil,      // NIL
    Name,     // a variable, parameter, buffer, or a function's result in its body
    Unary,    // NON e, -e, +e
    Binary,   // e op e
    Call,     // F(a, b): a FONCTION of the algorithm
    Builtin,  // VALEUR(P), MAX(A, B), FINFICH(F)...
    Element,  // ELEMENT(base[i, j])
    Field,    // STRUCT(s, n)
    Header,   // ENTETE(f, n)
};

struct Expr {
    ExprKind kind;
    SourcePos pos;
    const Type* type = nullptr; // set by sema
    bool parenthesized = false; // written between parentheses (pos is then the inner first token)

    explicit Expr(ExprKind k) : kind(k) {}
    virtual ~Expr() = default;
    template <class T> T& as() { return static_cast<T&>(*this); }
    template <class T> const T& as() const { return static_cast<const T&>(*this); }
};
using ExprPtr = std::unique_ptr<Expr>;

struct IntegerLit : Expr {
    int64_t value = 0; // up to 10 digits; sema refuses more than 2147483647
    IntegerLit() : Expr(ExprKind::Integer) {}
};

struct StringLit : Expr {
    std::string value; // the characters (a doubled quote gave one)
    StringLit() : Expr(ExprKind::String) {}
};

struct BooleanLit : Expr {
    bool value = false;
    BooleanLit() : Expr(ExprKind::Boolean) {}
};

struct NilLit : Expr {
    NilLit() : Expr(ExprKind::Nil) {}
};

enum class Storage : unsigned char { Global, Local };

struct NameExpr : Expr {
    std::string name;               // as the Translator spells it (Mavariable)
    std::string spelling;           // as written
    const Symbol* symbol = nullptr; // set by sema
    Storage storage = Storage::Global;
    int slot = -1;                  // index in the frame of `storage`
    NameExpr() : Expr(ExprKind::Name) {}
};

enum class UnaryOp : unsigned char { Not, Minus, Plus };

struct UnaryExpr : Expr {
    UnaryOp op = UnaryOp::Not;
    ExprPtr operand;
    UnaryExpr() : Expr(ExprKind::Unary) {}
};

enum class BinaryOp : unsigned char {
    Add, Sub, Or,          // + - OU (also "!")
    Mul, Div, And,         // * / ET (also "&"); "/" is the integer division
    Eq, Ne, Lt, Le, Gt, Ge // = (#, <>, ^=) < <= > >=
};
bool isComparison(BinaryOp op);
const char* binaryOpText(BinaryOp op); // "+", "/", "ET", "<>"...

struct BinaryExpr : Expr {
    BinaryOp op = BinaryOp::Add;
    SourcePos opPos; // the operator (pos is the left operand's first token)
    ExprPtr left, right;
    BinaryExpr() : Expr(ExprKind::Binary) {}
};

// One argument of a module call.
struct Argument {
    ExprPtr value;
    bool byReference = false; // set by sema: the module shares this variable
};

struct CallExpr : Expr {
    std::string callee; // the function's name (Translator spelling)
    std::vector<Argument> args;
    const Module* module = nullptr; // set by sema
    CallExpr() : Expr(ExprKind::Call) {}
};

enum class Builtin : unsigned char {
    // one argument
    AleaChaine, AleaNombre, Degre, Fd, Fg, FileVide, Info, LongChaine, Pere, PileVide,
    Precedent, Suivant, Valeur,
    // two arguments
    Fils, Infor, Caract, Exp, Max, Min, Mod,
    // one file name
    AllocBloc, FinFich,
};
const char* builtinName(Builtin b); // "VALEUR", "ALLOC_BLOC"...

struct BuiltinExpr : Expr {
    Builtin fn = Builtin::Valeur;
    std::vector<ExprPtr> args;
    BuiltinExpr() : Expr(ExprKind::Builtin) {}
};

// ELEMENT(base[i, j]), and the target of AFF_ELEMENT(base[i, j], v).
struct ElementExpr : Expr {
    ExprPtr base; // an array: a variable, VALEUR(P), STRUCT(S, 3)...
    std::vector<ExprPtr> indices;
    ElementExpr() : Expr(ExprKind::Element) {}
};

// STRUCT(base, field)
struct FieldExpr : Expr {
    ExprPtr base;
    int field = 0; // from 1
    FieldExpr() : Expr(ExprKind::Field) {}
};

// ENTETE(file, field)
struct HeaderExpr : Expr {
    ExprPtr file;
    int field = 0; // from 1
    HeaderExpr() : Expr(ExprKind::Header) {}
};

// ---- Statements --------------------------------------------------------------

enum class StmtKind : unsigned char {
    Assign, If, While, For, Call, Read, Write, Operation, Creation,
};

struct Stmt {
    StmtKind kind;
    SourcePos pos;
    int endLine = 0;
    TokenRange tokens;

    explicit Stmt(StmtKind k) : kind(k) {}
    virtual ~Stmt() = default;
    template <class T> T& as() { return static_cast<T&>(*this); }
    template <class T> const T& as() const { return static_cast<const T&>(*this); }
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

// target := value
struct AssignStmt : Stmt {
    std::unique_ptr<NameExpr> target;
    ExprPtr value;
    AssignStmt() : Stmt(StmtKind::Assign) {}
};

// SI cond [:] then [SINON otherwise] FSI
struct IfStmt : Stmt {
    ExprPtr cond;
    Block then;
    bool hasElse = false;
    SourcePos elsePos; // the SINON
    Block otherwise;
    SourcePos endPos;  // the FSI
    IfStmt() : Stmt(StmtKind::If) {}
};

// TANTQUE cond [:] body FTQ
struct WhileStmt : Stmt {
    ExprPtr cond;
    Block body;
    SourcePos endPos; // the FTQ
    WhileStmt() : Stmt(StmtKind::While) {}
};

enum class ForForm : unsigned char {
    Up,          // no step, or a step written 1 or +1
    Down,        // a step written -1
    SteppedUp,   // another step not written with a leading "-"
    SteppedDown, // another step written with a leading "-"
};

// POUR var := start, limit [, step] [:] body FPOUR
struct ForStmt : Stmt {
    std::unique_ptr<NameExpr> var;
    ExprPtr start, limit;
    ExprPtr step; // null when none
    ForForm form = ForForm::Up;
    Block body;
    SourcePos endPos; // the FPOUR
    ForStmt() : Stmt(StmtKind::For) {}
};

// APPEL callee[(args)]
struct CallStmt : Stmt {
    std::string callee;
    SourcePos calleePos;
    std::vector<Argument> args;
    const Module* module = nullptr; // set by sema
    CallStmt() : Stmt(StmtKind::Call) {}
};

// LIRE(a, b...)
struct ReadStmt : Stmt {
    std::vector<std::unique_ptr<NameExpr>> targets;
    ReadStmt() : Stmt(StmtKind::Read) {}
};

// ECRIRE(e1, e2...)
struct WriteStmt : Stmt {
    std::vector<ExprPtr> items;
    WriteStmt() : Stmt(StmtKind::Write) {}
};

enum class Operation : unsigned char {
    // one argument
    AllocStruct, AllocTab, Allouer, CreerFile, CreerNoeud, CreerPile, Fermer, Liberer,
    LibererNoeud, LiberStruct, LiberTab,
    // two arguments
    AffAdr, AffAdrd, AffAdrg, AffDegre, AffFd, AffFg, AffInfo, AffPere, AffVal, Defiler,
    Depiler, Empiler, Enfiler,
    // three arguments
    AffEntete, AffFils, AffInfor, AffStruct, EcrireDir, LireDir,
    // AFF_ELEMENT(base[i...], v): args[0] is an ElementExpr
    AffElement,
    // OUVRIR(f, name, mode)
    Ouvrir,
    // file and buffer names
    EcrireSeq, LireSeq, Rajouter,
};
const char* operationName(Operation op); // "AFF_VAL", "OUVRIR"...

struct OperationStmt : Stmt {
    Operation op = Operation::Allouer;
    std::vector<ExprPtr> args; // as written
    int field = 0;             // AFF_STRUCT, AFF_ENTETE: the field number (args[1])
    OperationStmt() : Stmt(StmtKind::Operation) {}
};

// One value of a creation list: an expression, or a nested list [a, b...]
// (a structure element, or an array field of a structure).
struct InitValue {
    SourcePos pos;
    ExprPtr expr;                // null for a nested list
    std::vector<InitValue> list; // the nested list
    bool isList() const { return expr == nullptr; }
};

enum class Creation : unsigned char {
    CreerArb, CreerArm, CreerFile, CreerListe, CreerListeBi, CreerPile, InitStruct, InitTab,
    InitVect,
};
const char* creationName(Creation c); // "CREER_LISTE", "INIT_TAB"...

// CREER_LISTE(target, [values...]) and the others
struct CreationStmt : Stmt {
    Creation op = Creation::CreerListe;
    std::unique_ptr<NameExpr> target;
    std::vector<InitValue> values;
    CreationStmt() : Stmt(StmtKind::Creation) {}
};

// ---- Names and declarations --------------------------------------------------

enum class SymbolKind : unsigned char {
    Variable, // a scalar, machine, array or structure
    File,     // FICHIER
    Buffer,   // a BUFFER of a file: a variable of the file's record type
    Module,   // an ACTION or FONCTION declared in the main program
    Result,   // a FONCTION's result, inside its body
};

struct Symbol {
    std::string name;     // Translator spelling
    SymbolKind kind = SymbolKind::Variable;
    const Type* type = nullptr;
    Storage storage = Storage::Global;
    int slot = -1;        // in the frame of `storage`; -1 for modules
    SourcePos declared;
    bool isParameter = false;
    int parameterIndex = -1;       // from 0, in header order
    const Symbol* file = nullptr;  // Buffer: its file
    const Module* module = nullptr; // Module: its definition (null when never defined)
};

struct DeclaredName {
    std::string name;     // Translator spelling
    std::string spelling; // as written
    SourcePos pos;
    Symbol* symbol = nullptr; // set by sema
};

enum class DeclKind : unsigned char {
    Variables, // names UN type
    File,      // names UN FICHIER DE ... [ENTETE (...)] BUFFER buffers
    Action,    // names UNE ACTION
    Function,  // names UNE FONCTION(result)
};

struct Declaration {
    DeclKind kind = DeclKind::Variables;
    SourcePos pos;
    int endLine = 0;
    TokenRange tokens;
    std::vector<DeclaredName> names;
    const Type* type = nullptr;          // the names' type (a Function type for FONCTION)
    std::vector<DeclaredName> buffers;   // File: the BUFFER names
};

// ---- Modules and the program -------------------------------------------------

struct Module {
    bool isFunction = false;
    SourcePos pos; // the ACTION or FONCTION keyword
    int endLine = 0;
    TokenRange tokens;
    DeclaredName name;
    std::vector<DeclaredName> params;    // in header order
    const Type* result = nullptr;        // FONCTION: the result type of its header
    std::vector<Declaration> decls;
    SourcePos debut;                     // its DEBUT
    Block body;
    SourcePos fin;                       // its FIN

    // set by sema
    const Symbol* declaredAs = nullptr;   // the main program's declaration of the module
    const Symbol* resultSymbol = nullptr; // FONCTION: the result in its frame
    std::vector<const Symbol*> frame;     // slot -> symbol (parameters first)
};

struct Program {
    std::vector<Declaration> decls; // the main program's
    SourcePos debut;
    Block body;
    SourcePos fin;
    std::vector<std::unique_ptr<Module>> modules;

    std::vector<Token> tokens;     // every token, the final End included
    std::vector<Comment> comments; // every comment, in order

    TypeTable types;
    std::deque<Symbol> symbols;         // owner of every symbol
    std::vector<const Symbol*> globals; // slot -> symbol of the main program's frame
};

} // namespace w
