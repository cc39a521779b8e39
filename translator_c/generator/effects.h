// Which modules may change something that the rest of an expression sees.
//
// W evaluates the operands of an expression from left to right, as the
// Pascal program and the interpreter do; C leaves the order of a call's
// arguments open (gcc takes them from right to left). The order only shows
// when an operand calls a module that changes a variable, a value in memory,
// or the input or output: such a module is "active", and the operands before
// it are then kept in temporaries first.
#pragma once

#include <map>

#include "w/ast/ast.h"

namespace c_translator {

class Effects {
  public:
    explicit Effects(const w::Program& program);

    // Whether evaluating e may call an active module.
    bool active(const w::Expr& e) const;

  private:
    bool activeModule(const w::Module* m) const;
    bool changesSomething(const w::Module& m) const;
    bool changes(const w::Stmt& s) const;

    std::map<const w::Module*, bool> active_;
};

} // namespace c_translator
