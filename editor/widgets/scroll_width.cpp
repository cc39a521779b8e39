#include "scroll_width.h"

#include <Qsci/qsciscintilla.h>

#include <QTimer>

ScrollWidthTracker::ScrollWidthTracker(QsciScintilla* editor) : QObject(editor), editor_(editor) {
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 0);
    connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int linesAdded, int, int, int, int,
                   int) { Changed(position, type, linesAdded); });
    Update();
}

int ScrollWidthTracker::LineColumns(int line) const {
    const long end = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    return static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, end));
}

void ScrollWidthTracker::Changed(int position, int type, int linesAdded) {
    if (type & QsciScintillaBase::SC_MOD_DELETETEXT) {
        // The widest line may be gone: measure them all, once the change is
        // over.
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, &ScrollWidthTracker::Update);
        }
    } else if ((type & QsciScintillaBase::SC_MOD_INSERTTEXT) && !pending_) {
        // Only the lines that took the text can have grown.
        const int first = static_cast<int>(
            editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
        int wider = widest_;
        for (int line = first; line <= first + linesAdded && line < editor_->lines(); ++line)
            wider = std::max(wider, LineColumns(line));
        if (wider != widest_) {
            widest_ = wider;
            pending_ = true;
            QTimer::singleShot(0, this, &ScrollWidthTracker::Update);
        }
    }
}

void ScrollWidthTracker::Update() {
    pending_ = false;
    int widest = 0;
    for (int line = 0, lines = editor_->lines(); line < lines; ++line)
        widest = std::max(widest, LineColumns(line));
    widest_ = widest;
    // A fixed-pitch font: every column is as wide as "M"; two spare columns
    // keep the caret visible at the end of the widest line.
    const long column = editor_->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 0ul, "M");
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH,
                           std::max<long>(1, (widest + 2) * column));
}
