/*
 * Shows an algorithm beside the trace of its simulation and replays that trace step by step.
 * FormActivate has to succeed before the window is shown: it loads the text and starts the replay,
 * and showEvent then marks the beginning. Each step command asks replay_ for a step and hands it
 * to ShowStep, which updates both panes before showing messages. Hiding the window closes the
 * replay, so the next opening goes through FormActivate again.
 */
#include "Unit6.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_context.h"
#include "model/document_io.h"
#include "widgets/editor_control.h"
#include "widgets/icons.h"
#include "widgets/panels.h"
#include "widgets/wlexer.h"

namespace {

// The trace pane keeps its selection visible when it loses the focus.
void KeepSelectionVisible(QWidget* pane) {
    QPalette p = pane->palette();
    // Qt paints a widget in an inactive window with the Inactive colours, so the Active highlight
    // pair is copied there.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    pane->setPalette(p);
}

} // namespace

Tform6::Tform6(EditorContext& context, orvane::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), context_(context), dialogs_(dialogs) {
    setObjectName("form6");
    setWindowTitle("O R V A N E - I I  //  Environnement de Simulation");
    setModal(true);
    setSizeGripEnabled(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The commands: one action each, shared by the tool bar and the context
    // menu; their shortcuts work anywhere in the window.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The first two fields are references to the window's member pointers. The loop below can
    // therefore fill those members through the table, although its entries are const.
    struct Command {
        QAction*& action;
        QToolButton*& button;
        const char* name;
        const char* caption;
        const char* text;
        const char* hint;
        const char* shortcut;
        orvane::Glyph glyph;
        void (Tform6::*handler)();
    };
    const Command commands[] = {
        {Recommencer1, SpeedButton1, "SpeedButton1", "&Recommencer", "Recommencer",
         "Demarrer la simulation", "", orvane::Glyph::Restart, &Tform6::speedbutton1click},
        {Passuivant1, SpeedButton2, "SpeedButton2", "Pas &suivant", "Pas suivant",
         "Pas suivant   F9", "F9", orvane::Glyph::Step, &Tform6::SpeedButton2Click},
        {Sortieboucle1, SpeedButton3, "SpeedButton3", "Sortie de la &boucle courante",
         "Sortie de boucle", "Sortie de la boucle courante    Ctrl-F9", "Ctrl+F9",
         orvane::Glyph::ExitLoop, &Tform6::SpeedButton3Click},
        {Sortiemodule1, SpeedButton4, "SpeedButton4", "Sortie du &module courant",
         "Sortie de module", "Sortie du module courant    Ctrl-F7", "Ctrl+F7",
         orvane::Glyph::ExitModule, &Tform6::SpeedButton4Click},
        {Arreter1, SpeedButton5, "SpeedButton5", "Arre&ter la simulation", "Arrêter",
         "Arreter la simulation", "", orvane::Glyph::Stop, &Tform6::SpeedButton5Click},
    };
    for (const Command& c : commands) {
        c.action = PopupMenu1->addAction(orvane::GlyphIcon(c.glyph), QString::fromUtf8(c.caption));
        // The name is the caption without its mnemonic mark and spaces: "Pas &suivant" gives
        // "Passuivant", then "Passuivant1".
        c.action->setObjectName(QString::fromUtf8(c.caption).remove('&').remove(' ') + "1");
        // An empty shortcut text means no key, as for the restart and stop commands.
        if (*c.shortcut) c.action->setShortcut(QKeySequence(c.shortcut));
        connect(c.action, &QAction::triggered, this, c.handler);
        // The window holds the action as well as the menu, so the shortcut also answers while the
        // menu is closed.
        addAction(c.action);
        c.button = new QToolButton(ToolBar1);
        c.button->setObjectName(c.name);
        c.button->setIcon(orvane::GlyphIcon(c.glyph));
        c.button->setText(QString::fromUtf8(c.text));
        c.button->setToolTip(QString::fromUtf8(c.hint));
        c.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        c.button->setAutoRaise(true);
        connect(c.button, &QToolButton::clicked, this, c.handler);
        ToolBar1->addWidget(c.button);
    }
    outer->addWidget(ToolBar1);

    Panel1 = new TPanel("Panel1", this);
    Panel1->SetColours(QColor(0x00, 0x00, 0x80), Qt::white);
    Panel1->SetBoldCaption(2);
    Panel1->SetCaption("Environnement de simulation");
    outer->addWidget(Panel1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    SynEdit1 = new QsciScintilla(splitter);
    SynEdit1->setObjectName("SynEdit1");
    SynEdit1->setUtf8(true);
    SynEdit1->setEolMode(QsciScintilla::EolUnix);
    lexer_ = new LexerW(SynEdit1);
    SynEdit1->setLexer(lexer_);
    SynEdit1->setMarginType(0, QsciScintilla::NumberMargin);
    // Room for five digits, measured from the sample text.
    SynEdit1->setMarginWidth(0, "00000");
    SynEdit1->setMarginsBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    SynEdit1->setReadOnly(true);
    // The line being run stands out even when the trace pane has the focus.
    SynEdit1->setSelectionBackgroundColor(QColor(0x20, 0x50, 0xa0));
    SynEdit1->setSelectionForegroundColor(Qt::white);
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scintilla starts with a wide fixed scroll range. Starting from 1 with tracking on lets the
    // range grow to the widest line displayed, so short algorithms do not scroll into empty space.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);

    RichEdit2 = new QPlainTextEdit(splitter);
    RichEdit2->setObjectName("RichEdit2");
    RichEdit2->setReadOnly(true);
    RichEdit2->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setContextMenuPolicy(Qt::CustomContextMenu);
    KeepSelectionVisible(RichEdit2);
    // The lambda copies the pane pointer because the loop variable is gone by the time the signal
    // fires. The position arrives in the pane's coordinates and the menu needs screen coordinates.
    for (QWidget* pane : std::initializer_list<QWidget*>{SynEdit1, RichEdit2})
        connect(pane, &QWidget::customContextMenuRequested, this,
                [this, pane](const QPoint& at) { PopupMenu1->popup(pane->mapToGlobal(at)); });
    splitter->addWidget(SynEdit1);
    splitter->addWidget(RichEdit2);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    outer->addWidget(splitter, 1);

    resize(1100, 700);
}

Tform6::~Tform6() = default;

bool Tform6::FormActivate() {
    // Look and font are read at each opening, so a change made in the options since the last one
    // is picked up here.
    const QFont font = context_.TextFont();
    lexer_->ApplyLook(Qt::white, Qt::black, font);
    SynEdit1->setMarginsFont(font);
    RichEdit2->setFont(font);
    QString problem;
    const std::optional<QString> algorithm =
        orvane::LoadText(context_.Commands().WorkingFile(), &problem);
    // Leaves before either pane's text is replaced and before the replay starts.
    if (!algorithm) {
        dialogs_.Error(this, problem);
        return false;
    }
    // Only one line end is cut below: "DEBUT\nFIN\n" shows two lines, while "DEBUT\nFIN\n\n" still
    // shows an empty third one.
    SynEdit1->setReadOnly(false);
    // A final line end makes no empty line of its own.
    SynEdit1->setText(algorithm->endsWith('\n') ? algorithm->chopped(1) : *algorithm);
    SynEdit1->setReadOnly(true);
    RichEdit2->clear();
    return StartReplay();
}

// Shared by opening and restarting. It allows the write problem message again for the new replay
// and reports a failed start itself, so a caller has no message to add.
bool Tform6::StartReplay() {
    writeProblemShown_ = false;
    QString problem;
    const orvane::ToolCommands commands = context_.Commands();
    if (replay_.Start(commands.SimulationTrace(), commands.ShownTrace(), &problem)) return true;
    dialogs_.Error(this, problem);
    return false;
}

void Tform6::SelectBeginning() {
    for (int line = 0; line < SynEdit1->lines(); ++line) {
        const int at =
            static_cast<int>(SynEdit1->text(line).indexOf("DEBUT", 0, Qt::CaseInsensitive));
        // For a line "  Debut", at is 2 and columns 2 up to 7 are selected, 5 being the length of
        // the word. The match may also lie inside a longer word. When no line matches, selection
        // and focus stay as they were.
        if (at >= 0) {
            SynEdit1->setFocus();
            SynEdit1->setSelection(line, at, line, at + 5);
            SynEdit1->ensureLineVisible(line);
            return;
        }
    }
}

void Tform6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Scrolling to the top comes first; SelectBeginning can then bring a "DEBUT" further down into
    // view.
    SynEdit1->setFirstVisibleLine(0);
    SelectBeginning();
}

// Closing, accepting and rejecting a dialog all hide it, so ending the replay here covers each of
// these ways out.
void Tform6::hideEvent(QHideEvent* event) {
    FormClose();
    QDialog::hideEvent(event);
}

void Tform6::FormClose() {
    replay_.Close();
}

void Tform6::speedbutton1click() {
    // The running replay is closed before StartReplay starts it again. The algorithm pane is kept
    // as loaded: unlike FormActivate, a restart does not read the working file.
    replay_.Close();
    RichEdit2->clear();
    StartReplay();
    SelectBeginning();
    // SelectBeginning moves the focus only when it finds "DEBUT"; this line covers an algorithm
    // without it.
    SynEdit1->setFocus();
}

void Tform6::ShowStep(const orvane::ReplayStep& step) {
    SelectLine(SynEdit1, step.algorithmLine);
    // A step may have no trace lines; appending an empty text would add a blank line to the pane.
    if (!step.shown.isEmpty()) RichEdit2->appendPlainText(step.shown.join('\n'));
    SelectLastTraceLine();
    ReportWriteProblem();
    if (step.finished) dialogs_.Information(this, "Fin simulation");
}

void Tform6::SpeedButton2Click() {
    ShowStep(replay_.NextStep());
}

void Tform6::SpeedButton3Click() {
    ShowStep(replay_.ExitLoop());
}

void Tform6::SpeedButton4Click() {
    ShowStep(replay_.ExitModule());
}

void Tform6::SpeedButton5Click() {
    dialogs_.Information(this, "Arrêt simulation");
    // close() hides the window, which leads through hideEvent to FormClose, so replay_ gets Stop
    // first and Close after it.
    replay_.Stop();
    close();
}

void Tform6::SelectLastTraceLine() {
    RichEdit2->setFocus();
    // Before the first trace line there is nothing to select, but the pane has already taken the
    // focus.
    if (RichEdit2->document()->isEmpty()) return;
    const QTextBlock last = RichEdit2->document()->lastBlock();
    // Each trace line is a block of its own. When a step adds three lines, the selection runs from
    // the start to the end of the third only.
    QTextCursor cursor(last);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    RichEdit2->setTextCursor(cursor);
    RichEdit2->ensureCursorVisible();
}

void Tform6::ReportWriteProblem() {
    // Runs after each step, so the flag keeps a lasting problem from being reported again until
    // StartReplay clears it.
    if (replay_.WriteProblem().isEmpty() || writeProblemShown_) return;
    // Said once per replay: the steps go on in the window.
    writeProblemShown_ = true;
    dialogs_.Error(this, replay_.WriteProblem());
}
