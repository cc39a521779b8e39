// Finding and replacing text in the document, as the main window's find and
// replace commands do it: the document walked from its start, each
// occurrence selected in turn, the student asked whether to go on. No widget
// here: the window answers the questions and moves the selection through
// SearchUi.
//
// Positions are those of the editor's whole text with its lines joined by
// two-character line ends, 1-based. Letter case is ignored: the pattern and
// the text are put in upper case by the rules of a locale, one character at
// a time, so that a character whose upper case is longer ("ß" gives "SS")
// still maps back to its own place in the text.
#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvane {

// An occurrence in the document as it stands when it is found.
struct Occurrence {
    qsizetype position = 0; // 1-based; each line end counts two characters
    qsizetype length = 0;   // characters of the document it covers
    int line = 0;           // 0-based line
    qsizetype column = 0;   // 0-based column in that line
    bool operator==(const Occurrence&) const = default;
};

// A line's new contents, after a replace-all.
struct LineText {
    int line = 0; // 0-based
    QString text;
    bool operator==(const LineText&) const = default;
};

// What the find and replace loops need from the window.
class SearchUi {
  public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { Information, Exclamation };

    virtual ~SearchUi() = default;
    // A question with the buttons Yes, No and Cancel.
    virtual Answer Ask(const QString& question) = 0;
    // A message box with its caption and icon.
    virtual void Message(const QString& caption, const QString& text, Icon icon) = 0;
    // Focuses the editor and selects the occurrence; a length of 0 puts the
    // caret there.
    virtual void Select(const Occurrence& occurrence) = 0;
    // Replaces the occurrence just selected.
    virtual void ReplaceSelection(const QString& replacement) = 0;
    // Gives lines their new contents at once, as one change.
    virtual void ReplaceLines(const QList<LineText>& lines) = 0;
    // Puts the caret at the start of the document, without a selection.
    virtual void CaretToStart() = 0;
};

// Upper case by a locale's rules, character by character.
class CaseFolder {
  public:
    explicit CaseFolder(const QLocale& locale);
    // The upper case of one character (a code point).
    const QString& Upper(char32_t character);
    QString Upper(QStringView text);
    // The upper case of a unit of the basic plane when it is one unit too;
    // -1 otherwise (and for a half of a surrogate pair).
    int Single(char16_t unit);

  private:
    QLocale locale_;
    QHash<char32_t, QString> upper_;
    std::vector<int> single_; // by unit: its single upper case, -1, or kUnknown
};

// One find or replace command over the document. Nothing survives into the
// next command: the main window makes a new one each time.
class TextSearch {
  public:
    // The document's text, its lines ended by "\n" (or "\r\n").
    explicit TextSearch(const QString& text, const QLocale& locale = QLocale());
    // The document's lines, without their line ends.
    explicit TextSearch(const QStringList& lines, const QLocale& locale = QLocale());

    // The state of the loops: characters of the document already searched,
    // whether the last step found an occurrence, whether it found none.
    qsizetype SearchPosition() const;
    bool FoundFlag() const { return found_; }
    bool EndReached() const { return endReached_; }

    // The find loop, from the start of the document: each occurrence
    // selected, then "Prochaine occurence ?"; "Fin de texte!" after the last;
    // the caret back at the start. An empty pattern only moves the caret.
    void Find(const QString& pattern, SearchUi& ui);

    // The replace loop. In replace-all mode every occurrence is replaced
    // without a question; otherwise each is selected and "Remplacer ?"
    // asked. Ends with the number of replacements in a message, and returns
    // it. An empty pattern or replacement does nothing.
    int Replace(const QString& pattern, const QString& replacement, bool all, SearchUi& ui);

    // One step: the next occurrence after the first SearchPosition()
    // characters, or nullopt (and SearchPosition() back to 0) when there is
    // none. A pattern that holds a line end is never found.
    std::optional<Occurrence> Next(const QString& pattern);
    // Replaces the occurrence that Next() gave last (and only that one); the
    // next step resumes after the replacement.
    void ReplaceLast(const QString& replacement);

    // The document's lines with every replacement made so far.
    QStringList Lines();

  private:
    struct Edit {
        qsizetype start; // in text_
        qsizetype length;
        int line;
        QString replacement;
    };

    void Load(QString text);
    // Fills folded_ (and origin_ when lengths change) from text_.
    void Fold();
    void FoldFrom(qsizetype index);
    // Makes the pending replacements part of text_.
    void ApplyEdits();
    const QString& FoldedPattern(const QString& pattern);
    qsizetype LineEnd(int line) const;
    // The place in folded_ from which text_[offset] on is searched.
    qsizetype FoldedIndex(qsizetype offset) const;
    qsizetype Origin(qsizetype foldedIndex) const;
    bool IsBoundary(qsizetype foldedIndex) const;
    int LineOf(qsizetype offset) const;
    QList<LineText> EditedLines() const;

    CaseFolder folder_;
    // The text before the pending edits, lines ended by "\n": a position
    // counts one more character for each line above.
    QString text_;
    QString folded_; // text_ in upper case
    // For each unit of folded_, the unit of text_ where its character starts;
    // not kept (mapped_ false) while every character kept its length.
    std::vector<qsizetype> origin_;
    bool mapped_ = false;
    std::vector<qsizetype> lineStarts_;
    std::vector<Edit> edits_; // replacements not yet applied to text_, in order

    qsizetype cursor_ = 0;     // where the next step starts, in text_
    qsizetype shift_ = 0;      // length change of the document before cursor_
    int shiftLine_ = -1;       // the line of the last replacement...
    qsizetype lineShift_ = 0;  // ...and the length change of that line so far
    std::optional<Edit> last_; // the occurrence Next() gave last, in text_
    QString pattern_, foldedPattern_;
    bool found_ = false;
    bool endReached_ = false;
};

} // namespace orvane
