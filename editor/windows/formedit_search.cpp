// The main window's find, replace and go-to-line commands. The dialogs only
// collect what to look for; the loops are orvane::TextSearch's, and the
// editor answers them through EditorSearchUi.
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include "AllerLigneUnit.h"
#include "Unit_recherche.h"
#include "Unit_remplacer.h"
#include "formedit.h"
#include "model/text_search.h"
#include "widgets/panels.h"

namespace {

// Every line of the editor, the last one too when it is empty, so that line
// numbers are the editor's own.
QStringList EditorAllLines(const QsciScintilla* editor) {
    QString text = editor->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

// The editor seen by the find and replace loops. Places arrive as a line and
// a column in characters; the editor counts bytes of UTF-8.
class EditorSearchUi : public orvane::SearchUi {
  public:
    EditorSearchUi(QWidget* window, QsciScintilla* editor, orvane::Dialogs& dialogs)
        : window_(window), editor_(editor), dialogs_(dialogs) {}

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

    void ReplaceLines(const QList<orvane::LineText>& lines) override {
        // One change for the undo command; each line keeps its marks.
        editor_->beginUndoAction();
        for (const orvane::LineText& line : lines) {
            const long start = LineStart(line.line);
            const long end =
                editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line.line);
            const QByteArray bytes = line.text.toUtf8();
            editor_->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
            editor_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                                   static_cast<uintptr_t>(bytes.size()), bytes.constData());
        }
        editor_->endUndoAction();
    }

    void CaretToStart() override { editor_->setCursorPosition(0, 0); }

  private:
    long LineStart(int line) const {
        return editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    }
    static long Utf8Length(const QString& text) { return static_cast<long>(text.toUtf8().size()); }

    QWidget* window_;
    QsciScintilla* editor_;
    orvane::Dialogs& dialogs_;
};

} // namespace

void TForm105::Chercher1Click() {
    Form_recherche->SearchCancelled = false;
    dialogs_.ShowModal(*Form_recherche);
    if (Form_recherche->SearchCancelled) return;
    orvane::TextSearch search(EditorAllLines(SynEdit1));
    EditorSearchUi ui(this, SynEdit1, dialogs_);
    search.Find(Form_recherche->Pattern(), ui);
}

void TForm105::Remplacer1Click() {
    Form_remplacer->ReplaceCancelled = false;
    dialogs_.ShowModal(*Form_remplacer);
    if (Form_remplacer->ReplaceCancelled) return;
    const QString pattern = Form_remplacer->Pattern();
    const QString replacement = Form_remplacer->Replacement();
    if (pattern.isEmpty() || replacement.isEmpty()) return;
    orvane::TextSearch search(EditorAllLines(SynEdit1));
    EditorSearchUi ui(this, SynEdit1, dialogs_);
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
