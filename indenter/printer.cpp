#include "printer.h"

#include <algorithm>

namespace indenter {

namespace {

// The widths of a text's first and last lines (strings and comments may span
// several lines, written as they are).
struct Extent {
    int first = 0;
    int last = 0;
    bool multiline = false;
};

Extent measure(const std::string& text) {
    const size_t firstEnd = text.find('\n');
    if (firstEnd == std::string::npos) {
        const int width = static_cast<int>(text.size());
        return {width, width, false};
    }
    const size_t lastStart = text.rfind('\n') + 1;
    return {static_cast<int>(firstEnd), static_cast<int>(text.size() - lastStart), true};
}

class Printer {
public:
    Printer(const std::vector<Piece>& pieces, int step) : pieces_(pieces), step_(step) {
        extents_.reserve(pieces.size());
        for (const Piece& p : pieces) extents_.push_back(measure(p.text));
    }

    std::string run() {
        for (size_t i = 0; i < pieces_.size(); ++i) place(i);
        if (!out_.empty()) out_ += '\n';
        return std::move(out_);
    }

private:
    int indentation(int level) const {
        return static_cast<int>(std::min<long long>(static_cast<long long>(level) * step_, kMaxIndent));
    }

    int softLimit() const {
        return std::min(kMaxLineLength, std::max(kWrapColumn, lineIndent_ + kMinRoom));
    }

    // The first-line width of the piece and of those that must stay after it
    // (at most kMaxLineLength: each piece fits a line, not always its followers).
    int unitWidth(size_t i) const {
        int width = extents_[i].first;
        for (size_t j = i + 1; j < pieces_.size() && !extents_[j - 1].multiline; ++j) {
            const Piece& p = pieces_[j];
            // a comment that does not fit moves down on its own (commentMovesDown)
            if (p.opensLine || p.breakable || p.comment) break;
            width += (p.blank ? 1 : 0) + extents_[j].first;
        }
        return std::min(width, kMaxLineLength);
    }

    void newLine(int indent) {
        if (!out_.empty()) out_ += '\n';
        out_.append(static_cast<size_t>(indent), ' ');
        column_ = indent;
        lineEmpty_ = true;
    }

    // A continuation of the current line, where `width` characters must fit.
    void wrap(int width) {
        const int indent = std::min(lineIndent_ + 2 * step_, kMaxIndent);
        newLine(std::max(0, std::min(indent, kMaxLineLength - width)));
    }

    // The first token after piece i (pieces_.size() at the end).
    size_t nextToken(size_t i) const {
        size_t j = i + 1;
        while (j < pieces_.size() && pieces_[j].comment) ++j;
        return j;
    }

    // A comment beside the piece before it that does not fit after it, and
    // that a line of its own follows: it takes a line of its own too, as it
    // would when the arranged text is arranged again.
    bool commentMovesDown(size_t i, int blank) const {
        const Piece& piece = pieces_[i];
        if (!piece.comment || lineEmpty_ || column_ + blank + extents_[i].first <= kMaxLineLength)
            return false;
        const size_t next = nextToken(i);
        return next == pieces_.size() || pieces_[next].opensLine;
    }

    // The level of the line of the first token after piece i (0 at the end).
    int nextLevel(size_t i) const {
        const size_t next = nextToken(i);
        return next < pieces_.size() ? pieces_[next].level : 0;
    }

    void place(size_t i) {
        const Piece& piece = pieces_[i];
        const Extent& extent = extents_[i];
        const bool movesDown = commentMovesDown(i, piece.blank ? 1 : 0);
        if (piece.opensLine || out_.empty() || movesDown) {
            const int indent = indentation(movesDown ? nextLevel(i) : piece.level);
            lineIndent_ = std::max(0, std::min(indent, kMaxLineLength - unitWidth(i)));
            newLine(lineIndent_);
        } else {
            int blank = piece.blank ? 1 : 0;
            if (piece.breakable && !lineEmpty_) {
                const int unit = unitWidth(i);
                if (column_ + blank + unit > softLimit()) wrap(unit);
            }
            // Even where no break is wanted, a line never grows past the limit.
            if (!lineEmpty_ && column_ + blank + extent.first > kMaxLineLength) wrap(unitWidth(i));
            if (lineEmpty_) blank = 0;
            out_.append(static_cast<size_t>(blank), ' ');
            column_ += blank;
        }
        out_ += piece.text;
        column_ = extent.multiline ? extent.last : column_ + extent.first;
        lineEmpty_ = false;
    }

    const std::vector<Piece>& pieces_;
    std::vector<Extent> extents_;
    int step_;
    std::string out_;
    int column_ = 0;
    int lineIndent_ = 0; // the indentation of the line the current one continues
    bool lineEmpty_ = true;
};

} // namespace

std::string print(const std::vector<Piece>& pieces, int step) {
    return Printer(pieces, step).run();
}

} // namespace indenter
