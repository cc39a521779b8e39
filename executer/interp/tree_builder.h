// Builds the executable tree (code.h) from an analysed syntax tree.
#pragma once

#include "w/ast/source_text.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code.h"
#include "runtime/types.h"
#include "w/ast/ast.h"

namespace executer {

// The whole algorithm, ready to run.
struct ExecutableProgram {
    TypeTable types;
    std::vector<const Type*> globalTypes;
    std::vector<bool> globalAllocated;
    std::vector<std::string> globalNames;
    std::deque<ExecutableModule> modules;
    Code main;
    int finLine = 0;
};

// A construct the interpreter cannot run (the front-end let through
// something it does not know): the line and a French message.
struct UnsupportedConstruct {
    int line = 0;
    std::string message;
};

class TreeBuilder {
public:
    // `program` must have analysed without error, and outlive the result.
    explicit TreeBuilder(const w::Program& program);
    std::unique_ptr<ExecutableProgram> build(); // throws UnsupportedConstruct

    // The runtime type of a front-end type.
    const Type* type(const w::Type* t);

    // Parts, for the files of this folder.
    EvalPtr expression(const w::Expr& e);
    Code block(const w::Block& b);
    ExecPtr statement(const w::Stmt& s);
    Place place(const w::NameExpr& n);
    std::vector<ExecutableArgument> arguments(const std::vector<w::Argument>& args);
    const ExecutableModule& module(const w::Module* m, int line);

    ExecPtr operation(const w::OperationStmt& s);
    ExecPtr creation(const w::CreationStmt& s);
    ExecPtr read(const w::ReadStmt& s);
    ExecPtr write(const w::WriteStmt& s);

    [[noreturn]] void fail(int line, const std::string& message) const;

private:
    const w::Program& program_;
    std::unique_ptr<ExecutableProgram> out_;
    std::map<const w::Type*, const Type*> types_;
    std::map<const w::Module*, ExecutableModule*> modules_;
};

// How the algorithm writes an expression, for traces and messages.
using w::sourceText;

} // namespace executer
