/*
 * Shows the algorithm's data beside its results or its simulation trace, and prints any of the
 * three. Open and the switch both go through Load, which reads the two files and touches the panes
 * only when both could be read. ResultsMode records which text the right pane holds, and both the
 * switch and the right pane's printing follow it. What is enabled comes from state_, held by
 * reference: the switch updates it, and ApplyState copies it to the buttons and menu entries.
 */
#include "Result.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor_context.h"
#include "model/document_io.h"
#include "widgets/editor_control.h"
#include "widgets/icons.h"
#include "widgets/panels.h"

namespace {

const QColor kTraceBlue(0x00, 0x00, 0xFF);

// A final line end makes no empty line of its own in a pane.
QString WithoutFinalLineEnd(QString text) {
    // One line end at most goes: a text ending in two of them keeps one, so a blank last line in
    // the file still shows.
    if (text.endsWith('\n')) text.chop(1);
    return text;
}

QToolButton* Button(QWidget* parent, const QString& name, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setMinimumSize(32, 30);
    return b;
}

QToolButton* CaptionButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& hint) {
    QToolButton* b = Button(parent, name, hint);
    b->setText(caption);
    QFont font = b->font();
    font.setBold(true);
    b->setFont(font);
    return b;
}

QToolButton* GlyphButton(QWidget* parent, const QString& name, orvane::Glyph glyph,
                         const QString& hint) {
    QToolButton* b = Button(parent, name, hint);
    b->setIcon(orvane::GlyphIcon(glyph));
    b->setIconSize(QSize(22, 22));
    return b;
}

TPanel* Heading(QWidget* parent, const QString& name, const QString& caption) {
    auto* panel = new TPanel(name, parent);
    panel->SetColours(QColor(0x00, 0x00, 0x80), Qt::white);
    panel->SetBoldCaption(1);
    panel->SetCaption(caption);
    return panel;
}

} // namespace

TForm7::TForm7(EditorContext& context, orvane::Dialogs& dialogs, orvane::DataWindowState& state,
               QWidget* parent)
    : QDialog(parent), context_(context), dialogs_(dialogs), state_(state) {
    setObjectName("Form7");
    setWindowTitle("Données / Résultats");
    setModal(true);
    setSizeGripEnabled(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel2 = new TPanel("Panel2", this);
    Panel2->SetCaption("Les données et les résultats de l'algorithme");
    Panel2->SetBoldCaption(2);
    SpeedButton1 =
        GlyphButton(Panel2, "SpeedButton1", orvane::Glyph::Switch, "Basculer Résultats/Simulation");
    SpeedButton2 = CaptionButton(Panel2, "SpeedButton2", "D", "Imprimer les données");
    SpeedButton3 = CaptionButton(Panel2, "SpeedButton3", "R", "Imprimer les résultats");
    SpeedButton4 = CaptionButton(Panel2, "SpeedButton4", "S", "Imprimer la trace");
    SpeedButton5 = GlyphButton(Panel2, "SpeedButton5", orvane::Glyph::Quit, "Quitter");
    for (QToolButton* b : {SpeedButton5, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton1})
        Panel2->AddLeft(b);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm7::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm7::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm7::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm7::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm7::SpeedButton5Click);
    outer->addWidget(Panel2);

    auto* panes = new QGridLayout;
    panes->setSpacing(2);
    Panel1 = Heading(this, "Panel1", "D o n n é e s");
    Panel3 = Heading(this, "Panel3", "R é s u l t a t s");

    SynEdit1 = new QsciScintilla(this);
    SynEdit1->setObjectName("SynEdit1");
    SynEdit1->setUtf8(true);
    SynEdit1->setEolMode(QsciScintilla::EolUnix);
    SynEdit1->setMarginType(0, QsciScintilla::NumberMargin);
    SynEdit1->setMarginWidth(0, "0000");
    SynEdit1->setMarginsBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    SynEdit1->setReadOnly(true);
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scintilla's default scroll width is far wider than short lines need; starting at 1 with
    // tracking on lets it grow to the widest line displayed.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    {
        QPalette p = Memo1->palette();
        p.setColor(QPalette::Text, kTraceBlue);
        Memo1->setPalette(p);
    }

    panes->addWidget(Panel1, 0, 0);
    panes->addWidget(Panel3, 0, 1);
    panes->addWidget(SynEdit1, 1, 0);
    panes->addWidget(Memo1, 1, 1);
    panes->setColumnStretch(0, 2);
    panes->setColumnStretch(1, 3);
    panes->setRowStretch(1, 1);
    outer->addLayout(panes, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The action parameter is a reference to the member pointer, so the call fills Basculer1 and
    // the others in place. Each entry shares its slot with a title bar button.
    auto entry = [this](QAction*& action, const QString& name, const QString& caption,
                        const char* shortcut, void (TForm7::*handler)()) {
        action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, handler);
        // The shortcuts work anywhere in the window.
        addAction(action);
    };
    entry(Basculer1, "Basculer1", "&Basculer  Résultat/Simulation", "Ctrl+B",
          &TForm7::SpeedButton1Click);
    PopupMenu1->addSeparator();
    entry(ImprimerDonnees1, "ImprimerDonnees1", "Imprimer &Données", "Ctrl+D",
          &TForm7::SpeedButton2Click);
    entry(ImprimerResultats1, "ImprimerResultats1", "Imprimer &Résultats", "Ctrl+R",
          &TForm7::SpeedButton3Click);
    entry(ImprimerSimulation1, "ImprimerSimulation1", "Imprimer &Simulation", "Ctrl+S",
          &TForm7::SpeedButton4Click);
    // The four widgets share one menu; w is captured by value because each connection must keep
    // its own widget after the loop ends.
    for (QWidget* w : std::initializer_list<QWidget*>{SynEdit1, Memo1, Panel1, Panel3}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { PopupMenu1->popup(w->mapToGlobal(at)); });
    }

    resize(1100, 700);
    // Sets the enabled states before the first showing; Open and showEvent repeat it, as state_
    // can change while the window is closed.
    ApplyState();
}

bool TForm7::Load(int mode) {
    const orvane::ToolCommands commands = context_.Commands();
    QString problem;
    const std::optional<QString> data = orvane::LoadText(commands.DataFile(), &problem);
    // The second file is tried only if the first was read, so problem describes the failure that
    // stopped the load. Any mode other than Results picks the trace.
    const std::optional<QString> right =
        data ? orvane::LoadText(
                   mode == Results ? commands.ResultsFile() : commands.SimulationTrace(), &problem)
             : std::nullopt;
    // Leaving here, before any widget is touched, keeps the old panes and the old ResultsMode
    // matched.
    if (!data || !right) {
        dialogs_.Error(this, problem);
        return false;
    }
    const QFont font = context_.TextFont();
    SynEdit1->setFont(font);
    SynEdit1->setMarginsFont(font);
    // Scintilla refuses text changes while the document is read-only, so the lock is lifted just
    // for the replacement.
    SynEdit1->setReadOnly(false);
    SynEdit1->setText(WithoutFinalLineEnd(*data));
    SynEdit1->setReadOnly(true);
    SynEdit1->setCursorPosition(0, 0);
    QFont bold = font;
    bold.setBold(true);
    Memo1->setFont(bold);
    Memo1->setPlainText(WithoutFinalLineEnd(*right));
    // Set only after both panes are filled, since SpeedButton1Click and PrintRightPane take it as
    // what Memo1 shows.
    ResultsMode = mode;
    return true;
}

bool TForm7::Open(int mode) {
    if (!Load(mode)) return false;
    ApplyState();
    return true;
}

// A button and its menu entry have separate flags, so one can be enabled without the other.
// Disabling an action also turns off its shortcut, since the window and the menu hold the same
// QAction. Printing the data has no flag here and is left alone.
void TForm7::ApplyState() {
    SpeedButton1->setEnabled(state_.switchButton);
    Basculer1->setEnabled(state_.switchItem);
    SpeedButton3->setEnabled(state_.printResultsButton);
    ImprimerResultats1->setEnabled(state_.printResultsItem);
    SpeedButton4->setEnabled(state_.printTraceButton);
    ImprimerSimulation1->setEnabled(state_.printSimulationItem);
}

void TForm7::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ApplyState();
}

void TForm7::SpeedButton1Click() {
    const bool toTrace = ResultsMode == Results;
    // Load comes first: if a file can't be read, the flags stay as they were, like the text on
    // show.
    if (!Load(toTrace ? Trace : Results)) return;
    // From results to trace, toTrace is true: trace printing is enabled and results printing
    // disabled; switching back reverses all four flags. The two switch flags are left alone.
    state_.printTraceButton = toTrace;
    state_.printSimulationItem = toTrace;
    state_.printResultsButton = !toTrace;
    state_.printResultsItem = !toTrace;
    ApplyState();
}

void TForm7::SpeedButton2Click() {
    context_.PrintText(this, windowTitle(), SynEdit1->font(), Qt::black, "*** Données ***",
                       EditorLines(SynEdit1));
}

// Both right-hand print slots end here, so what is printed is the text on show, with its heading
// taken from ResultsMode, whichever button was used.
void TForm7::PrintRightPane() {
    const QString heading =
        QString("*** ") + (ResultsMode == Results ? "Résultats" : "Simulation") + " ***";
    const QString text = Memo1->toPlainText();
    // Splitting an empty string would give a list of one empty string, so an empty pane passes an
    // empty list instead of a blank line.
    context_.PrintText(this, windowTitle(), Memo1->font(), kTraceBlue, heading,
                       text.isEmpty() ? QStringList() : text.split('\n'));
}

void TForm7::SpeedButton3Click() {
    PrintRightPane();
}

void TForm7::SpeedButton4Click() {
    PrintRightPane();
}

void TForm7::SpeedButton5Click() {
    close();
}
