// The main window's find, replace and go-to-line commands. The dialogs only
// collect what to look for; the loops are orvane::TextSearch's, and the
// editor answers them through EditorSearchUi.
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <functional>

#include "AllerLigneUnit.h"
#include "Unit_recherche.h"
#include "Unit_remplacer.h"
#include "formedit.h"
#include "model/text_search.h"
#include "widgets/panels.h"

namespace {

// The editor seen by the find and replace loops. Places arrive as a line and
// a column in characters; the editor counts bytes of UTF-8.
class EditorSearchUi : public orvane::SearchUi {
  public:
    using LinesReplacer = std::function<void(const QList<orvane::LineText>&)>;
    EditorSearchUi(QWidget* window, QsciScintilla* editor, orvane::Dialogs& dialogs,
                   LinesReplacer replaceLines)
        : window_(window), editor_(editor), dialogs_(dialogs),
          replaceLines_(std::move(replaceLines)) {}

    Answer Ask(const QString& question) override {
        switch (dialogs_.Confirm(window_, question, true)) {
        case orvane::Dialogs::Answer::Yes:
            return Answer::Yes;
        case orvane::Dialogs::Answer::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }

    void Message(const QString& caption, const QString& text, Icon icon) override {
        dialogs_.Message(window_, caption, text,
                         icon == Icon::Exclamation ? orvane::Dialogs::Icon::Exclamation
                                                   : orvane::Dialogs::Icon::Information);
    }

    void Select(const orvane::Occurrence& occurrence) override {
        editor_->setFocus();
        const QString line = editor_->text(occurrence.line);
        const long start = LineStart(occurrence.line) + Utf8Length(line.left(occurrence.column));
        const long end = start + Utf8Length(line.mid(occurrence.column, occurrence.length));
        // Caret at the end, as after a selection made forwards.
        editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
        editor_->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    }

    void ReplaceSelection(const QString& replacement) override {
        editor_->replaceSelectedText(replacement);
    }

    void ReplaceLines(const QList<orvane::LineText>& lines) override { replaceLines_(lines); }

    void CaretToStart() override { editor_->setCursorPosition(0, 0); }

  private:
    long LineStart(int line) const {
        return editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    }
    static long Utf8Length(const QString& text) { return static_cast<long>(text.toUtf8().size()); }

    QWidget* window_;
    QsciScintilla* editor_;
    orvane::Dialogs& dialogs_;
    LinesReplacer replaceLines_;
};

} // namespace

// QScintilla binds Ctrl+L to cutting the line and would take the key before
// the menu does.
void TForm105::FreeSearchKeys() {
    QsciCommandSet* commands = SynEdit1->standardCommands();
    for (QAction* action : {Chercher1, Remplacer1, Allerlaligne1}) {
        const int key = action->shortcut()[0].toCombined();
        while (QsciCommand* command = commands->boundTo(key)) {
            if (command->key() == key) command->setKey(0);
            if (command->alternateKey() == key) command->setAlternateKey(0);
        }
    }
}

void TForm105::Chercher1Click() {
    Form_recherche->SearchCancelled = false;
    dialogs_.ShowModal(*Form_recherche);
    if (Form_recherche->SearchCancelled) return;
    orvane::TextSearch search(SynEdit1->text());
    EditorSearchUi ui(this, SynEdit1, dialogs_, {});
    search.Find(Form_recherche->Pattern(), ui);
}

void TForm105::Remplacer1Click() {
    Form_remplacer->ReplaceCancelled = false;
    dialogs_.ShowModal(*Form_remplacer);
    if (Form_remplacer->ReplaceCancelled) return;
    const QString pattern = Form_remplacer->Pattern();
    const QString replacement = Form_remplacer->Replacement();
    if (pattern.isEmpty() || replacement.isEmpty()) return;
    orvane::TextSearch search(SynEdit1->text());
    EditorSearchUi ui(this, SynEdit1, dialogs_, [this](const QList<orvane::LineText>& lines) {
        ReplaceLinesKeepingMarks(lines);
    });
    search.Replace(pattern, replacement, Form_remplacer->ReplaceAll(), ui);
}

void TForm105::Allerlaligne1Click() {
    AllerLigneDlg->SetLineCount(SynEdit1->lines());
    AllerLigneDlg->setResult(QDialog::Rejected);
    dialogs_.ShowModal(*AllerLigneDlg);
    if (AllerLigneDlg->result() != QDialog::Accepted) return;
    const int n = std::clamp(AllerLigneDlg->Line(), 1, SynEdit1->lines());
    SynEdit1->setFocus();
    SynEdit1->setCursorPosition(n - 1, 0);
    SynEdit1->ensureLineVisible(n - 1);
    StatusBar1->SetPanelText(0, QString("%1 : 1").arg(n));
}

// The lines from the first to the last one changed are replaced in one edit:
// the editor reports each edit with work in proportion to its place in the
// text, so one edit stays fast on a long document, and so does its undoing.
// The marks of each line of that span are put back afterwards, the lines
// that changed marked as changed, and the bookmarks found again.
void TForm105::ReplaceLinesKeepingMarks(const QList<orvane::LineText>& lines) {
    if (lines.isEmpty()) return;
    const int first = lines.front().line;
    const int last = lines.back().line;
    std::vector<unsigned> marks;
    for (int line = first; line <= last; ++line)
        marks.push_back(SynEdit1->markersAtLine(line));
    int bookmarkLine[10];
    for (int b = 0; b < 10; ++b)
        bookmarkLine[b] = bookmarkHandles_[b] >= 0 ? SynEdit1->markerLine(bookmarkHandles_[b]) : -1;

    QStringList span;
    std::vector<bool> changed;
    qsizetype next = 0;
    for (int line = first; line <= last; ++line) {
        const bool replaced = next < lines.size() && lines[next].line == line;
        if (replaced) {
            span << lines[next++].text;
        } else {
            QString text = SynEdit1->text(line);
            while (text.endsWith('\n') || text.endsWith('\r'))
                text.chop(1);
            span << text;
        }
        changed.push_back(replaced);
    }
    const long start = SynEdit1->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
    const long end = SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
    const QByteArray bytes = span.join('\n').toUtf8();
    SynEdit1->beginUndoAction();
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                            static_cast<uintptr_t>(bytes.size()), bytes.constData());
    SynEdit1->endUndoAction();

    for (int line = first; line <= last; ++line) {
        unsigned mask = marks[line - first];
        for (int b = 0; b < 10; ++b)
            if (bookmarkLine[b] == line) mask &= ~(1u << b);
        if (changed[line - first]) {
            mask |= 1u << kChangedMarker;
            mask &= ~(1u << kSavedMarker);
        }
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_MARKERDELETE, line, -1L);
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_MARKERADDSET, line, static_cast<long>(mask));
    }
    for (int b = 0; b < 10; ++b)
        if (bookmarkLine[b] >= first && bookmarkLine[b] <= last)
            bookmarkHandles_[b] = SynEdit1->markerAdd(bookmarkLine[b], b);
}
