// The C program of a W algorithm, written from its checked syntax tree.
//
// One generator per translation. It walks the main program and each module
// once, writing their C lines, and records meanwhile which library blocks
// the lines call (RuntimeSelection); the program is then assembled: the
// banner and the algorithm's first comments, the library blocks, the
// algorithm's variables, the prototypes, main() and the modules.
//
// The meaning is the one the Pascal translation gives W (see the guide at
// the top of w/ast/ast.h and docs/operations_w.md): every parameter is
// passed by reference (a pointer in C), arrays and structures that are not
// DYNAMIQUE are allocated where they are declared and copied by assignment,
// the rest is shared.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "c_library.h"
#include "c_types.h"
#include "effects.h"
#include "runtime_selection.h"
#include "w/ast/ast.h"

namespace c_translator {

// An algorithm the C translation cannot render (a construct that the checks
// let through but that has no C form), with the line of the construct.
class TranslationError : public std::runtime_error {
  public:
    TranslationError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

// A C expression: its text, whether it can stand as an operand without
// parentheses, and its value when it is an integer constant.
struct CExpr {
    std::string text;
    bool atomic = true;
    std::optional<long long> constant;

    CExpr(std::string t, bool a = true, std::optional<long long> c = std::nullopt)
        : text(std::move(t)), atomic(a), constant(c) {}
};

// One operand of a C call or operator, with the W expression it comes from
// (null for what needs no evaluation, such as an address) and its C type.
struct Operand {
    std::string text;
    const w::Expr* source = nullptr;
    std::string cType;
};

class CGenerator {
  public:
    CGenerator(const w::Program& program, const CLibrary& library);
    CGenerator(const CGenerator&) = delete;
    CGenerator& operator=(const CGenerator&) = delete;

    // The whole C program, line by line.
    std::vector<std::string> generate();

  private:
    // ---- program and declarations (generator.cpp)
    void globals();
    void mainFunction();
    void module(const w::Module& m);
    std::string prototype(const w::Module& m);
    static const w::Symbol* parameter(const w::Module& m, size_t i);
    void declaration(const w::Declaration& d, bool global);
    std::string initialValue(const w::Type* t);
    void allocate(const std::string& variable, const w::Type* t);

    // ---- lines and comments (generator.cpp)
    void line(const std::string& text);
    void commentsBefore(const w::SourcePos& pos);
    void commentsAfter(int line, const w::SourcePos& limit);
    void indent() { depth_ += 1; }
    void outdent() { depth_ -= 1; }

    // ---- types
    TypeRef type(const w::Type* t);
    std::string cTypeOf(const w::Type* t) { return cType(*type(t)); }

    // ---- expressions (expressions.cpp)
    CExpr expression(const w::Expr& e);
    // The expression as a value of type `want` (a CAR becomes a CHAINE...).
    CExpr expressionAs(const w::Expr& e, const w::Type* want);
    CExpr name(const w::NameExpr& n);
    CExpr unary(const w::UnaryExpr& u);
    CExpr binary(const w::BinaryExpr& b);
    CExpr comparison(const w::BinaryExpr& b, const CExpr& left, const CExpr& right);
    CExpr call(const w::Module* module, const std::string& callee, const std::vector<w::Argument>& args,
               int line);
    CExpr builtin(const w::BuiltinExpr& b);
    CExpr element(const w::ElementExpr& e);
    CExpr field(const w::FieldExpr& f);
    CExpr header(const w::HeaderExpr& h);
    std::string arguments(const w::Module* module, const std::vector<w::Argument>& args, int line,
                          std::string* first);
    // The variable's value, and its address (for the routines that change it).
    std::string variable(const w::NameExpr& n);
    std::string address(const w::Expr& e, int line);
    std::string shared(const std::string& section, const std::string& block);
    // Keeps operands in their W order (see effects.h): the assignments of
    // the temporaries that must come first, "w_valeur1 = ..., ", or "".
    std::string inOrder(std::vector<Operand>& operands);
    // The same assignments, one by one, for a statement to write first.
    std::vector<std::string> firstAssignments(std::vector<Operand>& operands);
    // Writes the operation's call after the assignments its operands need.
    void callInOrder(const std::string& routine, std::vector<Operand> operands, const std::string& text);
    static std::string sequenced(const std::string& first, const std::string& call);
    void declareTemporaries(size_t at);
    std::string routine(const w::Type* t, const std::string& block, int field = 0);
    static std::string text(const w::Expr& e);

    // ---- statements (statements.cpp)
    void block(const w::Block& statements, const w::SourcePos& end);
    void statement(const w::Stmt& s);
    void assignment(const w::AssignStmt& s);
    void ifStatement(const w::IfStmt& s);
    void whileStatement(const w::WhileStmt& s);
    void forStatement(const w::ForStmt& s);
    void callStatement(const w::CallStmt& s);
    void readStatement(const w::ReadStmt& s);
    void writeStatement(const w::WriteStmt& s);

    // ---- operations and creations (operations.cpp)
    void operation(const w::OperationStmt& s);
    void fileOperation(const w::OperationStmt& s);
    void creation(const w::CreationStmt& s);
    std::string valueList(const std::vector<w::InitValue>& values, const w::Type* element, int line);
    std::string initValue(const w::InitValue& v, const w::Type* t, int line);
    std::string structureLiteral(const std::vector<w::InitValue>& values, const w::Type* t, int line);
    std::string operationText(const w::OperationStmt& s) const;

    const w::Program& program_;
    const CLibrary& library_;
    Effects effects_;
    std::vector<std::pair<std::string, std::string>> temporaries_; // of the function: C type, name
    RuntimeSelection runtime_;
    std::map<const w::Type*, TypeRef> types_;
    std::vector<std::string>* out_ = nullptr; // the lines being written
    int depth_ = 0;                           // indentation, in steps of 4 blanks
    const w::Module* module_ = nullptr;       // the module being written, null for main
    int loops_ = 0;                           // numbers the POUR limits of a function
    size_t nextComment_ = 0;                  // the first comment not yet written
};

} // namespace c_translator
