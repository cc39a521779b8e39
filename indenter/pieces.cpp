/*
 * Merges the tokens and the comments, two lists in source order, into the one list the printer
 * takes. Before each token it hands out the comments that begin earlier, placing each by the
 * source line where the previous piece ended and by whether the coming token opens a line. Spacing
 * between tokens comes from joinTokens.
 */
#include "pieces.h"

#include "spacing.h"

namespace indenter {

namespace {

std::string printed(const w::Token& token, bool upperKeywords) {
    std::string text = token.text;
    if (!token.keyword) return text;
    // Keywords are ASCII: a letter outside it makes an invalid word.
    for (char& c : text) {
        if (upperKeywords && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upperKeywords && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

std::vector<Piece> makePieces(const w::Program& program, const std::vector<TokenPlace>& places,
                              bool upperKeywords) {
    std::vector<Piece> pieces;
    pieces.reserve(program.tokens.size() + program.comments.size());
    const w::Token* prev = nullptr;
    const w::Token* beforePrev = nullptr;
    int prevEndLine = 0; // the last line of the piece before (0: none yet)
    size_t c = 0;
    for (size_t i = 0; i < program.tokens.size(); ++i) {
        const w::Token& token = program.tokens[i];
        const bool end = token.code == w::Tok::End;
        // End gives no piece, but comments left before it are placed as if a line at level 0
        // followed.
        const TokenPlace next = end ? TokenPlace{true, 0} : places[i];
        // c runs on from token to token, so each comment is taken once; at End the position no
        // longer counts and the rest all go.
        for (; c < program.comments.size() && (end || program.comments[c].begin < token.pos); ++c) {
            const w::Comment& comment = program.comments[c];
            Piece piece;
            piece.text = comment.text;
            piece.comment = true;
            const bool besidePrevious = prevEndLine > 0 && comment.begin.line == prevEndLine;
            if (besidePrevious || (prevEndLine > 0 && !next.opensLine)) {
                piece.breakable = false;
            } else {
                piece.opensLine = true;
                piece.level = next.level;
            }
            pieces.push_back(std::move(piece));
            // A second comment starting on this line then counts as beside the first.
            prevEndLine = comment.end.line;
        }
        if (end) break;
        Piece piece;
        piece.text = printed(token, upperKeywords);
        if (next.opensLine) {
            piece.opensLine = true;
            piece.level = next.level;
        } else if (prev) {
            const Join join = joinTokens(beforePrev, *prev, token);
            // After a comment a blank is put even where the tokens alone would touch. prev is set
            // here, so pieces has a last element.
            piece.blank = join.blank || pieces.back().comment;
            piece.breakable = join.breakable;
        }
        pieces.push_back(std::move(piece));
        prevEndLine = token.end.line;
        beforePrev = prev;
        prev = &token;
    }
    return pieces;
}

} // namespace indenter
