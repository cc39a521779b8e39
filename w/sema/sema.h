// The checks' state and routines, shared by their files:
//   scopes.cpp      declarations, modules, frames and the look-up of names
//   statements.cpp  statements
//   expressions.cpp expressions, standard functions and module calls
//   operations.cpp  machine and file operations, creation statements
//   tables.cpp      the Translator's table limits
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "w/ast/ast.h"
#include "w/syntax/messages.h"

namespace w::detail {

class Sema {
public:
    Sema(Program& program, std::vector<Diagnostic>& diagnostics);
    void run();

    // ---- scopes.cpp -------------------------------------------------------------
    void declareGlobals();
    void bindModules();
    // The module's frame and scope: its parameters, its own names, its result.
    void declareModule(Module& m);
    Symbol* declare(DeclaredName& n, SymbolKind kind, const Type* type, std::map<std::string, Symbol*>& scope,
                    Storage storage, std::vector<const Symbol*>& frame);
    void checkDeclaredType(const Declaration& d);
    // The symbol a name designates here: the current module's own names
    // first, then the main program's. Null when undeclared.
    const Symbol* lookup(const std::string& name) const;
    // Resolves a name use; reports an undeclared name. Gives the symbol.
    const Symbol* resolve(NameExpr& n);

    // ---- statements.cpp ---------------------------------------------------------
    void block(Block& b);
    void statement(Stmt& s);
    void assignStatement(AssignStmt& s);
    void condition(ExprPtr& cond, const char* statement);
    void forStatement(ForStmt& s);
    void readStatement(ReadStmt& s);
    void writeStatement(WriteStmt& s);
    // A name a statement stores into (LIRE, DEPILER, LIRESEQ...): a variable,
    // not the counter of a running POUR.
    void checkWritable(NameExpr& n, const char* what);

    // ---- expressions.cpp -------------------------------------------------------
    const Type* expression(Expr* e);
    const Type* name(NameExpr& n);
    const Type* unary(UnaryExpr& u);
    const Type* binary(BinaryExpr& b);
    const Type* call(CallExpr& c);
    const Type* builtin(BuiltinExpr& b);
    const Type* element(ElementExpr& e);
    const Type* field(FieldExpr& f);
    const Type* header(HeaderExpr& h);
    // The module a call names, checked against the call's form.
    const Module* callee(const std::string& name, SourcePos pos, bool asFunction);
    void arguments(const Module* m, const std::string& name, SourcePos pos, std::vector<Argument>& args);

    // ---- operations.cpp ----------------------------------------------------------
    void operation(OperationStmt& s);
    void operationArguments(OperationStmt& s);
    void creation(CreationStmt& s);
    // The argument must be of one of the kinds; reports otherwise. Gives its type.
    const Type* expectKind(Expr* e, const char* op, std::initializer_list<TypeKind> kinds,
                           bool dynamicOnly = false);
    // A value stored into a place of type target; a file's record may be a
    // buffer, other places may not.
    void expectValue(Expr* e, const Type* target, const char* op, bool fileRecord = false);
    void expectInteger(Expr* e, const char* what);
    // The first argument of an operation named after it (see startsWithName).
    void expectNamed(const Expr* e, const char* op);

    // ---- tables.cpp --------------------------------------------------------------
    void checkTables();

    void error(SourcePos pos, std::string message, DiagKind kind = DiagKind::Check);
    TypeTable& types() { return program_.types; }

    Program& program_;
    std::vector<Diagnostic>& diagnostics_;
    std::map<std::string, Symbol*> globals_;
    std::map<std::string, Symbol*> locals_;
    std::map<std::string, Module*> definitions_;
    std::map<const Module*, std::map<std::string, Symbol*>> scopes_; // each module's own names
    Module* current_ = nullptr;            // the module being checked (null: the main program)
    std::vector<const Symbol*> forCounters_; // counters of the running POUR loops (Up/Down forms)
    std::set<std::pair<const Module*, std::string>> undeclared_; // undeclared names already reported
    int depth_ = 0;                        // walk depth, bounded like the parse
    bool tooDeep_ = false;
};

} // namespace w::detail
