/*
 * Searches and replaces over an upper-cased copy of the text. A search maps each hit in the folded
 * copy back to offsets in the text, then to the line, column and position the window sees.
 * Replacements are queued as edits against the unchanged text, so that replacing does not fold
 * everything again; running length shifts keep the reported places right meanwhile. A replacement
 * is only accepted for the occurrence the latest step gave. The queue is merged into the text when
 * the lines are asked for, or when a search starts again before the last edit.
 */
#include "text_search.h"

#include <algorithm>
#include <numeric>

namespace orvane {
namespace {

// The texts of the find and replace commands.
const QString kNextQuestion = QStringLiteral("Prochaine occurence ?");
const QString kReplaceQuestion = QStringLiteral("Remplacer ?");
const QString kFindCaption = QStringLiteral("Recherche");
const QString kReplaceCaption = QStringLiteral("Remplacement");
const QString kEndOfText = QStringLiteral("Fin de texte!");
const QString kNotFound = QStringLiteral("Texte non trouvé!");
const QString kCountSuffix = QStringLiteral("  remplacements effectués.");

// The code point that starts at text[i], and how many units it takes.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype* units) {
    const QChar c = text[i];
    // A half without its partner falls through and counts as a character of one unit, so malformed
    // text still advances.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

// A replacement stays on its line: line ends typed or pasted become blanks.
QString OnOneLine(QString text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    // The pair goes first: "a\r\nb" must give one blank, and the single replacements below would
    // give two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

// ---------------------------------------------------------------------------
// CaseFolder

namespace {
// Marks a table entry not computed yet. It must differ from -1, which is a computed answer.
constexpr int kUnknown = -2;
}

CaseFolder::CaseFolder(const QLocale& locale) : locale_(locale), single_(0x10000, kUnknown) {}

// Results are cached per code point. The reference points into the hash, so use it before the next
// call, which may insert and move the entries.
const QString& CaseFolder::Upper(char32_t character) {
    auto it = upper_.constFind(character);
    if (it == upper_.constEnd())
        it = upper_.insert(character, locale_.toUpper(QString::fromUcs4(&character, 1)));
    return *it;
}

int CaseFolder::Single(char16_t unit) {
    int& single = single_[unit];
    if (single == kUnknown) {
        // Half a pair has no upper case of its own; -1 makes Fold() leave its fast path, and
        // FoldFrom() then reads the pair whole.
        if (QChar::isSurrogate(unit)) {
            single = -1;
        } else {
            const QString& upper = Upper(unit);
            single = upper.size() == 1 ? upper.front().unicode() : -1;
        }
    }
    return single;
}

QString CaseFolder::Upper(QStringView text) {
    QString upper;
    upper.reserve(text.size());
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        upper += Upper(CodePointAt(text, i, &units));
    return upper;
}

// ---------------------------------------------------------------------------
// TextSearch

TextSearch::TextSearch(const QString& text, const QLocale& locale) : folder_(locale) {
    if (text.contains(QLatin1Char('\r'))) {
        QString lines = text;
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        Load(lines);
    } else {
        Load(text);
    }
}

TextSearch::TextSearch(const QStringList& lines, const QLocale& locale)
    : TextSearch(lines.join(QLatin1Char('\n')), locale) {}

void TextSearch::Load(QString text) {
    text_ = std::move(text);
    lineStarts_.assign(1, 0);
    // Each start is the offset just after a "\n": "a\nb" gives 0 and 2. A final "\n" adds an empty
    // last line.
    for (qsizetype at = 0; (at = text_.indexOf(QLatin1Char('\n'), at)) >= 0;)
        lineStarts_.push_back(++at);
    Fold();
}

void TextSearch::Fold() {
    origin_.clear();
    mapped_ = false;
    const qsizetype n = text_.size();
    // Sized in advance and written by index, which holds only while each unit folds to exactly one
    // unit.
    folded_.resize(n);
    const QChar* in = text_.constData();
    QChar* out = folded_.data();
    for (qsizetype i = 0; i < n; ++i) {
        const int upper = folder_.Single(in[i].unicode());
        if (upper < 0) {
            // A character outside the basic plane, or whose upper case is
            // longer: the slower way from here.
            FoldFrom(i);
            return;
        }
        out[i] = QChar(static_cast<char16_t>(upper));
    }
}

// Keeps the first index units already folded and appends the rest. With "aßb" the folded text is
// "ASSB" and origin_ becomes 0, 1, 1, 2: both "S" point back to the "ß".
void TextSearch::FoldFrom(qsizetype index) {
    folded_.truncate(index);
    qsizetype units = 1;
    for (qsizetype i = index; i < text_.size(); i += units) {
        const QString& upper = folder_.Upper(CodePointAt(text_, i, &units));
        if (!mapped_ && upper.size() != units) {
            // From here on the folded text no longer lines up with the text.
            mapped_ = true;
            origin_.resize(folded_.size());
            // Everything folded before this character kept its length, so those units map to
            // themselves.
            std::iota(origin_.begin(), origin_.end(), qsizetype(0));
        }
        if (mapped_) origin_.insert(origin_.end(), upper.size(), i);
        folded_.append(upper);
    }
}

// The folded pattern is kept between steps, since the loops search for the same one again and
// again.
const QString& TextSearch::FoldedPattern(const QString& pattern) {
    if (pattern != pattern_ || foldedPattern_.isEmpty()) {
        pattern_ = pattern;
        foldedPattern_ = folder_.Upper(pattern);
    }
    return foldedPattern_;
}

qsizetype TextSearch::SearchPosition() const {
    // Each line end above counts two characters.
    return cursor_ == 0 ? 0 : cursor_ + shift_ + LineOf(cursor_);
}

qsizetype TextSearch::LineEnd(int line) const {
    return static_cast<size_t>(line) + 1 < lineStarts_.size() ? lineStarts_[line + 1] - 1
                                                              : text_.size();
}

int TextSearch::LineOf(qsizetype offset) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return static_cast<int>(after - lineStarts_.begin()) - 1;
}

qsizetype TextSearch::FoldedIndex(qsizetype offset) const {
    if (!mapped_) return offset;
    // origin_ never decreases, so a binary search finds the first folded unit of the character: in
    // "aßb", offset 2 gives 3.
    return std::lower_bound(origin_.begin(), origin_.end(), offset) - origin_.begin();
}

qsizetype TextSearch::Origin(qsizetype foldedIndex) const {
    if (!mapped_) return foldedIndex;
    // The end of a match may be the end of the folded text, which has no entry in origin_.
    return foldedIndex >= folded_.size() ? text_.size() : origin_[foldedIndex];
}

// A match must begin and end between characters of the text, not inside the
// upper case of one ("S" is not found in "ß").
bool TextSearch::IsBoundary(qsizetype foldedIndex) const {
    return !mapped_ || foldedIndex == 0 || foldedIndex >= folded_.size() ||
           origin_[foldedIndex] != origin_[foldedIndex - 1];
}

std::optional<Occurrence> TextSearch::Next(const QString& pattern) {
    found_ = false;
    last_.reset();
    // After a return to the start, the search covers replaced text again.
    if (!edits_.empty() && cursor_ < edits_.back().start + edits_.back().length) ApplyEdits();
    qsizetype at = -1;
    const QString& upper = FoldedPattern(pattern);
    if (!upper.isEmpty() && !pattern.contains(QLatin1Char('\r')) &&
        !pattern.contains(QLatin1Char('\n'))) {
        for (qsizetype from = FoldedIndex(cursor_); (at = folded_.indexOf(upper, from)) >= 0;
             from = at + 1)
            if (IsBoundary(at) && IsBoundary(at + upper.size())) break;
    }
    if (at < 0) {
        endReached_ = true;
        // The next step starts over from the top. The pending edits stay queued, which Replace()
        // relies on after its last step.
        cursor_ = 0;
        shift_ = 0;
        shiftLine_ = -1;
        lineShift_ = 0;
        return std::nullopt;
    }
    const qsizetype start = Origin(at);
    const qsizetype end = Origin(at + upper.size());
    const int line = LineOf(start);
    Occurrence occurrence;
    occurrence.position = start + shift_ + line + 1;
    occurrence.length = end - start;
    occurrence.line = line;
    // Only earlier replacements on this same line move the column; those on lines above do not.
    occurrence.column = start - lineStarts_[line] + (line == shiftLine_ ? lineShift_ : 0);
    cursor_ = end;
    found_ = true;
    last_ = Edit{start, end - start, line, QString()};
    return occurrence;
}

void TextSearch::ReplaceLast(const QString& replacement) {
    if (!last_) return;
    const QString text = OnOneLine(replacement);
    if (edits_.empty()) edits_.reserve(64);
    const qsizetype delta = text.size() - last_->length;
    const int line = last_->line;
    // Offsets stay those of text_. As the search moves only forward between merges, the queue is
    // sorted and without overlaps, which EditedLines() and ApplyEdits() need.
    edits_.push_back(Edit{last_->start, last_->length, line, text});
    shift_ += delta;
    if (line == shiftLine_) {
        lineShift_ += delta;
    } else {
        shiftLine_ = line;
        lineShift_ = delta;
    }
    // Cleared so that a second call cannot queue the same occurrence twice.
    last_.reset();
}

QList<LineText> TextSearch::EditedLines() const {
    QList<LineText> lines;
    for (size_t i = 0; i < edits_.size();) {
        // Consecutive edits of one line are merged into one entry; lines without an edit are left
        // out.
        const int line = edits_[i].line;
        QString text;
        qsizetype at = lineStarts_[line];
        for (; i < edits_.size() && edits_[i].line == line; ++i) {
            text += QStringView(text_).mid(at, edits_[i].start - at);
            text += edits_[i].replacement;
            at = edits_[i].start + edits_[i].length;
        }
        text += QStringView(text_).mid(at, LineEnd(line) - at);
        lines.push_back(LineText{line, text});
    }
    return lines;
}

void TextSearch::ApplyEdits() {
    if (edits_.empty()) return;
    QString text;
    qsizetype length = text_.size();
    for (const Edit& edit : edits_)
        length += edit.replacement.size() - edit.length;
    text.reserve(length);
    qsizetype at = 0;
    for (const Edit& edit : edits_) {
        text += QStringView(text_).mid(at, edit.start - at);
        text += edit.replacement;
        at = edit.start + edit.length;
    }
    text += QStringView(text_).mid(at);
    // Places after the replacements move with them.
    cursor_ += shift_;
    if (last_) last_->start += shift_;
    shift_ = 0;
    shiftLine_ = -1;
    lineShift_ = 0;
    edits_.clear();
    Load(text);
}

QStringList TextSearch::Lines() {
    ApplyEdits();
    return text_.split(QLatin1Char('\n'));
}

void TextSearch::Find(const QString& pattern, SearchUi& ui) {
    if (!pattern.isEmpty()) {
        do {
            if (const std::optional<Occurrence> occurrence = Next(pattern))
                ui.Select(*occurrence);
            else
                ui.Message(kFindCaption, kEndOfText, SearchUi::Icon::Exclamation);
            // Once the end is reached, its message has been shown and no question follows.
            if (endReached_) break;
            if (ui.Ask(kNextQuestion) != SearchUi::Answer::Yes) break;
        } while (found_);
    }
    ui.CaretToStart();
}

int TextSearch::Replace(const QString& pattern, const QString& replacement, bool all,
                        SearchUi& ui) {
    // Returns before any search, so not even the count message appears.
    if (pattern.isEmpty() || replacement.isEmpty()) return 0;
    int count = 0;
    for (;;) {
        const std::optional<Occurrence> occurrence = Next(pattern);
        if (!occurrence) {
            if (!all) ui.Message(kReplaceCaption, kNotFound, SearchUi::Icon::Exclamation);
            break;
        }
        if (all) {
            ReplaceLast(replacement);
            ++count;
            continue;
        }
        ui.Select(*occurrence);
        const SearchUi::Answer answer = ui.Ask(kReplaceQuestion);
        if (answer == SearchUi::Answer::Cancel) break;
        if (answer == SearchUi::Answer::Yes) {
            // The window changes its text while the occurrence is still selected; the queue then
            // follows so that later positions match. Both get the same one-line text.
            ui.ReplaceSelection(OnOneLine(replacement));
            ReplaceLast(replacement);
            ++count;
        }
    }
    // The failed last step left the queue unmerged, so the edits can still be read here.
    if (all && !edits_.empty()) {
        ui.ReplaceLines(EditedLines());
        // The caret stands after the last replacement, as after typing it.
        const Edit& final = edits_.back();
        const int line = final.line;
        // Length changes before the final edit, in the document and on its own line. Replacing
        // each "a" of "aa" by "bcd": the final edit ends at 1 + 3 = 4, before is 2, so the caret
        // gets column 6 and position 7.
        qsizetype before = 0, beforeOnLine = 0;
        for (const Edit& edit : edits_) {
            if (&edit == &final) break;
            const qsizetype delta = edit.replacement.size() - edit.length;
            before += delta;
            if (edit.line == line) beforeOnLine += delta;
        }
        const qsizetype end = final.start + final.replacement.size();
        ui.Select(
            Occurrence{end + before + line + 1, 0, line, end - lineStarts_[line] + beforeOnLine});
    }
    ui.Message(kReplaceCaption, QString::number(count) + kCountSuffix, SearchUi::Icon::Information);
    return count;
}

} // namespace orvane
