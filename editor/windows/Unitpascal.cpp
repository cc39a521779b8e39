/*
 * Shows an algorithm beside its translation into Pascal or C, and saves or prints the translation.
 * Prepare and SetTranslation belong before the showing: showEvent runs FormActivate, which reloads
 * the algorithm and calls FormCreate to reset the file name and status panels. The caption of
 * Panel2 carries the file name between these methods. The event filter follows mouse, focus and
 * keys in the two panes to update the caret panel and to switch the save and print buttons.
 */
#include "Unitpascal.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_context.h"
#include "model/document_io.h"
#include "widgets/editor_control.h"
#include "widgets/icons.h"
#include "widgets/panels.h"

// Ends the name with the wanted extension. With "PAS", "tri" and "tri." both give "tri.PAS",
// "tri.pas" is kept as typed, and "tri.txt" becomes "tri.txt.PAS" because another extension is not
// replaced.
QString TranslationSaveName(const QString& chosen, const QString& ext) {
    QString name = chosen;
    while (name.endsWith('.'))
        name.chop(1);
    if (name.endsWith("." + ext, Qt::CaseInsensitive)) return name;
    return name + "." + ext;
}

TForm4::TForm4(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), context_(context), dialogs_(dialogs) {
    setObjectName("Form4");
    setWindowTitle("Vers PASCAL");
    setModal(true);
    setSizeGripEnabled(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel2 = new TPanel("Panel2", this);
    Panel2->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel2->SetCaption("Sanstitre.PAS");
    auto button = [this](const QString& name, orvane::Glyph glyph, const QString& hint,
                         void (TForm4::*handler)()) {
        auto* b = new QToolButton(Panel2);
        b->setObjectName(name);
        b->setIcon(orvane::GlyphIcon(glyph));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setToolTip(hint);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    SpeedButton3 =
        button("SpeedButton3", orvane::Glyph::Save, "Sauver", &TForm4::SpeedButton3Click);
    SpeedButton5 =
        button("SpeedButton5", orvane::Glyph::Print, "Imprimer", &TForm4::SpeedButton5Click);
    SpeedButton7 =
        button("SpeedButton7", orvane::Glyph::Help, "Comment traduire", &TForm4::SpeedButton7Click);
    SpeedButton11 =
        button("SpeedButton11", orvane::Glyph::Quit, "Quitter", &TForm4::SpeedButton11Click);
    // Buttons at the left end, in reading order.
    for (QToolButton* b : {SpeedButton11, SpeedButton7, SpeedButton5, SpeedButton3})
        Panel2->AddLeft(b);
    outer->addWidget(Panel2);

    Panel1 = new TPanel("Panel1", this);
    Panel1->SetColours(QColor(0x00, 0x80, 0x00), Qt::white);
    Panel1->SetBoldCaption(2);
    Panel1->SetCaption("Traduction  W  --->  PASCAL");
    outer->addWidget(Panel1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    RichEdit1 = new QTextEdit(splitter);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    {
        QFont font = EditorFont(10);
        font.setBold(true);
        RichEdit1->setFont(font);
        QPalette p = RichEdit1->palette();
        p.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
        RichEdit1->setPalette(p);
    }
    // Mouse events of a scroll area go to its viewport, so a filter on RichEdit1 itself would not
    // see the clicks.
    RichEdit1->viewport()->installEventFilter(this);

    SynEdit1 = new QsciScintilla(splitter);
    SynEdit1->setObjectName("SynEdit1");
    SynEdit1->setUtf8(true);
    SynEdit1->setEolMode(QsciScintilla::EolUnix);
    SynEdit1->setFont(EditorFont(10));
    SynEdit1->setMarginType(0, QsciScintilla::NumberMargin);
    SynEdit1->setMarginWidth(0, "00000");
    SynEdit1->setMarginsFont(EditorFont(10));
    SynEdit1->setMarginsBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    SynEdit1->setReadOnly(true);
    PrepareEditorControl(SynEdit1, this);
    connect(SynEdit1, &QsciScintilla::textChanged, this, &TForm4::SynEdit1Change);
    // The position arguments are dropped because UpdateCaretPanel hands the control itself to the
    // status bar.
    connect(SynEdit1, &QsciScintilla::cursorPositionChanged, this,
            [this](int, int) { UpdateCaretPanel(); });
    splitter->addWidget(RichEdit1);
    splitter->addWidget(SynEdit1);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    outer->addWidget(splitter, 1);

    // The two handlers connected above use StatusBar1, so no text or caret change may be made in
    // this constructor before this line.
    StatusBar1 = new TStatusBar("StatusBar1", {50, 100, 150, 50}, this);
    StatusBar1->setMinimumHeight(22);
    outer->addWidget(StatusBar1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    QAction* save = PopupMenu2->addAction("Enre&gistrer", this, &TForm4::SpeedButton3Click);
    save->setShortcut(QKeySequence("Ctrl+S"));
    QAction* print = PopupMenu2->addAction("&Imprimer", this, &TForm4::SpeedButton5Click);
    print->setShortcut(QKeySequence("Ctrl+I"));
    PopupMenu2->addSeparator();
    QAction* help = PopupMenu2->addAction("&Aide", this, &TForm4::SpeedButton7Click);
    help->setShortcut(QKeySequence("F1"));
    // The shortcuts work anywhere in the window.
    addActions({save, print, help});
    connect(SynEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(SynEdit1->mapToGlobal(at)); });

    resize(1100, 700);
    // Comes last because it uses Panel2, SynEdit1 and StatusBar1, which must exist by then.
    FormCreate();
}

void TForm4::Prepare(bool toPascal) {
    setWindowTitle(toPascal ? "Traduction vers PASCAL" : "Traduction vers C");
    Panel1->SetCaption(toPascal ? "Traduction  W  --->  PASCAL" : "Traduction  W  --->  C");
    // More than a label: FormCreate copies this caption into TranslationFileName, and saving
    // treats both "Sanstitre" names as a file not yet named. Changing one of these texts means
    // changing SpeedButton3Click too.
    Panel2->SetCaption(toPascal ? "Sanstitre.PAS" : "Sanstitre.C");
}

void TForm4::SetTranslation(const QString& text) {
    SynEdit1->clear();
    SynEdit1->setReadOnly(false);
    SynEdit1->setText(text);
    SynEdit1->setReadOnly(true);
    // Leaves no undo step leading back to the previous translation.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    SynEdit1->setCursorPosition(0, 0);
}

void TForm4::FormCreate() {
    TranslationFileName = Panel2->Caption();
    // Loading a translation can set "Modifié" through SynEdit1Change. Clearing the flag here and
    // panel 1 below makes the fresh text count as unchanged.
    SynEdit1->setModified(false);
    StatusBar1->SetPanelText(2, "Insertion");
    StatusBar1->SetPanelText(1, "");
    StatusBar1->SetPanelText(0, "1 : 1");
}

void TForm4::FormActivate() {
    // Taken from the context at each showing, so the left pane follows the algorithm as it is now.
    RichEdit1->setPlainText(context_.AlgorithmLines().join('\n'));
    RichEdit1->setReadOnly(true);
    // Each showing starts afresh: file name, modified flag and panels.
    FormCreate();
    // The last showing may have ended with a click in the algorithm pane, which turns these
    // buttons off.
    SpeedButton3->setEnabled(true);
    SpeedButton5->setEnabled(true);
    SynEdit1->setFocus();
    SynEdit1->setFirstVisibleLine(0);
}

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Only watches: after its handler has run, each event still goes to the base class filter, so the
// panes keep their normal behaviour.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        RichEdit1MouseDown();
    } else if (watched == SynEdit1 && event->type() == QEvent::FocusIn) {
        SynEdit1Enter();
    } else if (watched == SynEdit1 && event->type() == QEvent::KeyPress) {
        SynEdit1KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == SynEdit1 && event->type() == QEvent::KeyRelease) {
        SynEdit1KeyUp();
    } else if (watched == SynEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        SynEdit1MouseDown();
    } else if (watched == SynEdit1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        SynEdit1MouseUp();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::SpeedButton3Click() {
    const bool pascal = IsPascal();
    const QString ext = pascal ? "PAS" : "C";
    // Reports its own failure, so the callers below only have to leave. The modified flag and the
    // file name then stay as they were.
    auto save = [this](const QString& name) {
        QString problem;
        if (orvane::SaveText(name, EditorLines(SynEdit1).join('\n'), &problem)) return true;
        dialogs_.Error(this, problem);
        return false;
    };
    // A translation that already has a name is written there without asking. After a first save as
    // "tri.PAS", the next one goes straight to that file.
    if (TranslationFileName != "Sanstitre.PAS" && TranslationFileName != "Sanstitre.C") {
        if (!save(TranslationFileName)) return;
    } else {
        orvane::FileRequest request;
        request.title = "Enregistrer la traduction";
        request.folder = context_.Commands().ExamplesFolder();
        request.filter = pascal ? "*.PAS|*.PAS" : "*.C|*.C";
        request.confirmOverwrite = true;
        const QString chosen = dialogs_.SaveFileName(this, request);
        // An empty name means that no file was chosen; nothing is saved or changed.
        if (chosen.isEmpty()) return;
        const QString name = TranslationSaveName(chosen, ext);
        if (!save(name)) return;
        // Kept only once the file is written, so after a failed first save the next attempt asks
        // for a name again.
        TranslationFileName = name;
        Panel2->SetCaption(name);
    }
    SynEdit1->setModified(false);
    StatusBar1->SetPanelText(1, "");
}

void TForm4::SpeedButton5Click() {
    // Starting from a QString makes + join the texts, as two plain literals cannot be added.
    // Pascal gives "*** Programme Pascal ***".
    const QString heading =
        QString("*** ") + (IsPascal() ? "Programme Pascal" : "Programme C") + " ***";
    context_.PrintText(this, windowTitle(), SynEdit1->font(), Qt::black, heading,
                       EditorLines(SynEdit1));
}

void TForm4::SpeedButton7Click() {
    const QString page =
        IsPascal() ? "Lw_expose\\Impl_pascal\\index.htm" : "Lw_expose\\Impl_c\\index.htm";
    dialogs_.OpenUrl(QUrl::fromLocalFile(context_.Commands().Under(page)));
}

void TForm4::SpeedButton11Click() {
    close();
}

// Save and print act on the translation, so a click in the algorithm turns their buttons off until
// SynEdit1Enter sees the focus return to the translation.
void TForm4::RichEdit1MouseDown() {
    SpeedButton3->setEnabled(false);
    SpeedButton5->setEnabled(false);
}

void TForm4::SynEdit1Enter() {
    SpeedButton3->setEnabled(true);
    SpeedButton5->setEnabled(true);
}

void TForm4::UpdateCaretPanel() {
    StatusBar1->ShowCaret(SynEdit1);
}

// The filter runs before the control handles the key, so the caret shown here is the one before
// the move. The cursor signal and SynEdit1KeyUp bring in the new position.
void TForm4::SynEdit1KeyDown(int key) {
    UpdateCaretPanel();
    if (key == Qt::Key_Insert) StatusBar1->ToggleTypingMode();
}

void TForm4::SynEdit1KeyUp() {
    UpdateCaretPanel();
}
void TForm4::SynEdit1MouseDown() {
    UpdateCaretPanel();
}
void TForm4::SynEdit1MouseUp() {
    UpdateCaretPanel();
}

// Only ever sets the mark; FormCreate and a successful save remove it.
void TForm4::SynEdit1Change() {
    if (SynEdit1->isModified()) StatusBar1->SetPanelText(1, "Modifié");
}
