#include "scroll_width.h"

#include <Qsci/qsciscintilla.h>

ScrollWidthTracker::ScrollWidthTracker(QsciScintilla* editor) : QObject(editor), editor_(editor) {
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 0);
    editor_->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                           QsciScintillaBase::SC_MODEVENTMASKALL);
    connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int linesAdded, int, int, int,
                   int, int) { Changed(position, type, length, linesAdded); });
    Update();
}

int ScrollWidthTracker::LineColumns(int line) const {
    const long end = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    return static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, end));
}

int ScrollWidthTracker::Line(int position) const {
    return static_cast<int>(
        editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
}

// Each change is seen twice: before it, the widest lines it touches leave the
// count; after it, the lines it left are measured. Only when no widest line
// is left are all lines measured again.
void ScrollWidthTracker::Changed(int position, int type, int length, int linesAdded) {
    using Base = QsciScintillaBase;
    if (type & (Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE)) {
        const int first = Line(position);
        const int last = type & Base::SC_MOD_BEFOREDELETE ? Line(position + length) : first;
        for (int line = first; line <= last; ++line)
            if (LineColumns(line) == widest_) --widestLines_;
    } else if (type & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT)) {
        const int first = Line(position);
        const int last = type & Base::SC_MOD_INSERTTEXT ? first + linesAdded : first;
        for (int line = first; line <= last; ++line) {
            const int columns = LineColumns(line);
            if (columns > widest_) {
                widest_ = columns;
                widestLines_ = 0;
            }
            if (columns == widest_) ++widestLines_;
        }
        if (widestLines_ <= 0)
            Update();
        else
            SetScrollWidth();
    }
}

void ScrollWidthTracker::Update() {
    widest_ = 0;
    widestLines_ = 0;
    for (int line = 0, lines = editor_->lines(); line < lines; ++line) {
        const int columns = LineColumns(line);
        if (columns > widest_) {
            widest_ = columns;
            widestLines_ = 0;
        }
        if (columns == widest_) ++widestLines_;
    }
    SetScrollWidth();
}

void ScrollWidthTracker::SetScrollWidth() {
    // A fixed-pitch font: every column is as wide as "M"; two spare columns
    // keep the caret visible at the end of the widest line.
    const long column = editor_->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 0ul, "M");
    const long width = std::max<long>(1, (widest_ + 2) * column);
    if (width != editor_->SendScintilla(QsciScintillaBase::SCI_GETSCROLLWIDTH))
        editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, width);
}
