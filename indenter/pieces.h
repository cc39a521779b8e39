// An algorithm as the printer takes it: its tokens and comments in source
// order, each with how it joins the piece before.
//
// Comments stay beside the code they were written beside:
//   - a comment that starts on the line where the piece before it ends stays
//     right after that piece, on the same line;
//   - a comment on lines of its own before a line of the arranged text keeps
//     lines of its own, indented as that line;
//   - a comment on lines of its own inside a statement joins the statement's
//     line, after the piece before it.
// Each rule gives the same decision when the arranged text is read again, so
// arranging twice changes nothing.
#pragma once

#include <string>
#include <vector>

#include "layout.h"
#include "w/ast/ast.h"

namespace indenter {

struct Piece {
    std::string text;       // as printed: keywords in the chosen case, the rest as written
    bool comment = false;
    bool opensLine = false; // starts a new line, indented for `level`
    int level = 0;
    bool blank = true;      // a blank before it when it shares a line with the piece before
    bool breakable = true;  // a line too long may be broken before it
};

std::vector<Piece> makePieces(const w::Program& program, const std::vector<TokenPlace>& places,
                              bool upperKeywords);

} // namespace indenter
