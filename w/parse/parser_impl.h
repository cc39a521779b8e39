// The parser's state and routines, shared by its three files:
//   program.cpp     the program, modules, declarations and types
//   statements.cpp  statements
//   expressions.cpp expressions
#pragma once

#include <string>
#include <vector>

#include "w/ast/ast.h"
#include "w/syntax/limits.h"
#include "w/syntax/messages.h"

namespace w::detail {

// Thrown once an error is recorded; caught where the parser can go on.
struct ParseStop {};
// Thrown when too many errors were recorded: the parse ends.
struct ParseAbort {};

class Parser {
public:
    // Reads program.tokens.
    Parser(Program& program, std::vector<Diagnostic>& diagnostics);

    void parseProgram();

    // ---- tokens ----------------------------------------------------------------
    const Token& cur() const { return tokens_[pos_]; }
    const Token& peek(size_t ahead = 1) const;
    const Token& prev() const { return tokens_[pos_ > 0 ? pos_ - 1 : 0]; }
    int index() const { return static_cast<int>(pos_); }
    bool at(Tok t) const { return cur().code == t; }
    void advance();
    // The current token when it has code t (and moves past it); otherwise
    // syntax error e, as the Translator's Accept.
    const Token& accept(Tok t, Err e);
    // An identifier expected: a reserved word there gets its own message.
    const Token& acceptName(Err e);

    // ---- errors ------------------------------------------------------------------
    [[noreturn]] void fail(Err e);
    [[noreturn]] void fail(SourcePos pos, std::string message, DiagKind kind = DiagKind::Syntax);
    // Records an error without stopping.
    void report(SourcePos pos, std::string message, DiagKind kind);
    // After an error: the parse goes on quietly until a construct completes.
    void recovered() { quiet_ = false; }

    // One more operator in a chain (A + B + C...), until the chain ends.
    class Chain {
    public:
        explicit Chain(Parser& p) : p_(p) {}
        ~Chain() { p_.treeDepth_ -= count_; }
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        void next();

    private:
        Parser& p_;
        int count_ = 0;
    };

    // One more level of nesting for the life of the object.
    class Nest {
    public:
        explicit Nest(Parser& p);
        ~Nest() {
            --p_.depth_;
            --p_.treeDepth_;
        }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Parser& p_;
    };

    // ---- program.cpp ---------------------------------------------------------------
    void module();
    void expectDebut();
    void declarations(std::vector<Declaration>& out);
    Declaration declaration();
    std::vector<DeclaredName> identList();
    const Type* type(bool& isFile);
    const Type* fileType();
    const Type* chainType();
    const Type* field();
    const Type* fieldList(Err openError, bool dynamicAllowed);
    const Type* typeWord();
    int number(Err e);

    // ---- statements.cpp --------------------------------------------------------------
    Block statementList(Err closer);
    StmtPtr statement(Err closer);
    StmtPtr ifStatement();
    StmtPtr whileStatement();
    StmtPtr forStatement();
    StmtPtr callStatement();
    StmtPtr readStatement();
    StmtPtr writeStatement();
    StmtPtr operationStatement();
    StmtPtr elementAssignment();
    StmtPtr creationStatement();
    StmtPtr openStatement();
    StmtPtr sequentialFileStatement();
    StmtPtr assignment(Err closer);
    void skipStatement();
    void closeBlock(Tok closer, Err e, SourcePos& endPos);

    // ---- expressions.cpp ---------------------------------------------------------------
    ExprPtr expression();
    ExprPtr simpleExpression();
    ExprPtr term();
    ExprPtr factor();
    ExprPtr standardCall();
    // The array of ELEMENT(base[...]) and AFF_ELEMENT(base[...], v).
    ExprPtr elementBase();
    std::unique_ptr<NameExpr> name(const Token& t);
    std::vector<Argument> arguments();

    Program& program_;

private:
    const std::vector<Token>& tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
    int treeDepth_ = 0;
    bool quiet_ = false;
    int elementBase_ = -1; // the nesting level of an array before "[", when one is parsed
    std::vector<Diagnostic>& diagnostics_;
};

// The statement that a token can start (beyond an assignment).
bool startsStatement(Tok t);

} // namespace w::detail
