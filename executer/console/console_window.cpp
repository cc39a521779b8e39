/*
 * Shows a running algorithm's output and passes typed values back to it. A timer calls poll, which
 * takes the news from the terminal: lines are printed, a request opens the input field, and an end
 * closes the run. submit checks the typed text and hands the value to the terminal. Two members
 * carry the state: waiting_ holds the request being answered, and ended_ turns the stop button and
 * the keys from stopping the run to closing the window.
 */
#include "console_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "runtime/text_values.h"

namespace executer {

namespace {

const char* const kOutputColour = "#1a1a1a";
const char* const kPromptColour = "#6b6b6b";
const char* const kEchoColour = "#1558b0";
const char* const kErrorColour = "#b3261e";
const char* const kEndColour = "#1b6e20";

// Names the expected type in the LIRE message; a kind without its own case is shown as CHAINE.
QString kindWord(TypeKind kind) {
    switch (kind) {
    case TypeKind::Int: return "ENTIER";
    case TypeKind::Bool: return "BOOLEEN : TRUE ou FALSE";
    case TypeKind::Char: return "CAR";
    default: return "CHAINE";
    }
}

// The modifier test looks only at the Ctrl bit, so Ctrl+Shift+C counts as well.
bool isStopKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier);
}

} // namespace

ConsoleWindow::ConsoleWindow(WindowTerminal& terminal, bool simulation, QWidget* parent)
    : QWidget(parent), terminal_(terminal), simulation_(simulation) {
    setWindowTitle(simulation ? "Simulation" : "Exécution");
    setMinimumSize(480, 300);
    // About half the screen, and never less than a comfortable size.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                          : QSize(1366, 768);
    // The window takes 55% of the width and 60% of the height, in whole numbers. For 1366 by 768
    // that gives 751 by 460, which the lower limits raise to 760 by 480.
    resize(std::max(760, screen.width() * 11 / 20), std::max(480, screen.height() * 3 / 5));

    status_ = new QLabel(simulation ? "Simulation de l'algorithme en cours…"
                                    : "Exécution de l'algorithme en cours…");
    view_ = new QPlainTextEdit;
    view_->setReadOnly(true);
    // Beyond 50000 lines the oldest ones are dropped, which bounds the memory used by an algorithm
    // that prints without end.
    view_->setMaximumBlockCount(50000);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(std::max(fixed.pointSize(), 11));
    view_->setFont(fixed);
    view_->setFocusPolicy(Qt::ClickFocus);

    prompt_ = new QLabel("Valeur :");
    input_ = new QLineEdit;
    input_->setEnabled(false);
    input_->setPlaceholderText("L'algorithme ne demande rien pour l'instant");
    validate_ = new QPushButton("&Valider");
    validate_->setEnabled(false);
    stop_ = new QPushButton("&Arrêter");
    stop_->setToolTip("Arrête l'algorithme (Ctrl+C)");

    QFont statusFont = status_->font();
    statusFont.setBold(true);
    status_->setFont(statusFont);
    status_->setObjectName("etat");
    view_->setObjectName("sortie");
    input_->setObjectName("saisie");
    validate_->setObjectName("valider");
    stop_->setObjectName("arreter");

    auto* row = new QHBoxLayout;
    row->addWidget(prompt_);
    row->addWidget(input_, 1);
    row->addWidget(validate_);
    row->addSpacing(16);
    row->addWidget(stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(view_, 1);
    layout->addLayout(row);

    connect(input_, &QLineEdit::returnPressed, this, &ConsoleWindow::submit);
    connect(validate_, &QPushButton::clicked, this, &ConsoleWindow::submit);
    // One button has two roles: it stops the run until ended_ is set, then closes the window.
    // showEnd changes its caption to match.
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (ended_) close();
        else stopRun();
    });
    // The field and the output view would otherwise use Ctrl+C themselves as copy, so their keys
    // are looked at first.
    input_->installEventFilter(this);
    view_->installEventFilter(this);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ConsoleWindow::poll);
    timer_->start(30);
}

void ConsoleWindow::append(const QString& text, const QString& colour, bool bold) {
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only when there is already text, so the output does not begin with a
    // blank line.
    if (!view_->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(text, format);
    view_->moveCursor(QTextCursor::End);
    view_->ensureCursorVisible();
}

void ConsoleWindow::poll() {
    WindowTerminal::Update u = terminal_.take();
    // Lines are printed before the request is handled, so output stands above the question that
    // follows it.
    for (const std::string& line : u.lines) append(QString::fromStdString(line), kOutputColour);
    // While a request is pending, further ones are ignored, so a poll does not reset the field
    // while the user is typing.
    if (u.request && !waiting_) {
        waiting_ = u.request;
        const QString name = QString::fromStdString(u.request->variable);
        prompt_->setText(name + " =");
        status_->setText("LIRE : tapez la valeur de " + name + " (" + kindWord(u.request->kind) +
                         "), puis Entrée.");
        input_->setEnabled(true);
        input_->setPlaceholderText("valeur de " + name);
        validate_->setEnabled(true);
        input_->setFocus();
    }
    // showEnd stops the timer, so the end is not shown in a poll that also brought lines; it is
    // left to a later poll that brings none.
    if (u.end && !ended_ && u.lines.empty()) showEnd(*u.end);
}

// Does nothing unless a value is awaited. Text that does not fit the type leaves waiting_ set and
// is selected, so the user can type over it.
void ConsoleWindow::submit() {
    if (!waiting_) return;
    const std::string typed = input_->text().toStdString();
    ParsedInput parsed = parseInput(waiting_->kind, typed);
    const QString name = QString::fromStdString(waiting_->variable);
    if (!parsed.ok) {
        append("« " + input_->text() + " » ne convient pas pour " + name + " : " +
                   QString::fromStdString(parsed.reason) + ". Tapez une autre valeur.",
               kErrorColour);
        input_->selectAll();
        return;
    }
    // If the terminal refuses the answer, nothing is echoed and the field stays as it is. The
    // parsed value is moved away here; the echo below uses the typed text.
    if (!terminal_.answer({std::move(parsed.value), typed})) return;
    append(name + " = ", kPromptColour);
    // The echo is inserted directly because append would start a new line. The prompt and the
    // value thus share one, as in "x = 5".
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat echoFormat;
    echoFormat.setForeground(QColor(kEchoColour));
    echoFormat.setFontWeight(QFont::Bold);
    cursor.insertText(input_->text(), echoFormat);
    // Clearing the request lets poll accept the next one.
    waiting_.reset();
    input_->clear();
    input_->setEnabled(false);
    input_->setPlaceholderText("L'algorithme ne demande rien pour l'instant");
    validate_->setEnabled(false);
    prompt_->setText("Valeur :");
    status_->setText(simulation_ ? "Simulation de l'algorithme en cours…" : "Exécution de l'algorithme en cours…");
}

// This only asks for the stop. ended_ stays false until poll receives the end report, and repeated
// requests are ignored meanwhile.
void ConsoleWindow::stopRun() {
    if (ended_ || terminal_.stopping()) return;
    terminal_.stop();
    status_->setText("Arrêt demandé…");
}

void ConsoleWindow::showEnd(const orvane::StatusReport& report) {
    ended_ = true;
    waiting_.reset();
    input_->setEnabled(false);
    validate_->setEnabled(false);
    // The line is named only for a positive number: 12 gives " (ligne 12)", 0 gives nothing.
    const QString where = report.number > 0 ? QString(" (ligne %1)").arg(report.number) : QString();
    const QString what = QString::fromStdString(report.message);
    // A stopped run is recognised by its message text alone, so the string compared below must
    // stay identical to the one in the report.
    if (report.outcome == orvane::Outcome::Success)
        append(simulation_ ? "Fin de la simulation" : "Fin de l'exécution", kEndColour, true);
    else if (report.outcome == orvane::Outcome::AlgorithmError)
        append("Erreur à la compilation" + where + " : " + what, kErrorColour, true);
    else if (what == "Exécution arrêtée")
        append(what + where, kErrorColour, true);
    else
        append("Erreur à l'exécution" + where + " : " + what, kErrorColour, true);
    status_->setText("Terminé. Appuyez sur une touche ou fermez la fenêtre.");
    stop_->setText("&Fermer");
    stop_->setToolTip("Ferme la fenêtre");
    // With the focus on the button, Space presses it, and keys it does not use go up to
    // keyPressEvent; both close the window.
    stop_->setFocus();
    timer_->stop();
}

// Receives the keys that the child widgets leave unused.
void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
    if (isStopKey(event) && !ended_) {
        stopRun();
        return;
    }
    if (ended_) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Accepting ShortcutOverride makes Qt deliver Ctrl+C as an ordinary key press instead of a
// shortcut. Only that key press calls stopRun, so one stroke asks once.
bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        isStopKey(static_cast<QKeyEvent*>(event)) && !ended_) {
        if (event->type() == QEvent::KeyPress) stopRun();
        event->accept();
        return true;
    }
    if (ended_ && event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // Closing during a run stops it; the program ends once the run has
    // written its files.
    if (!ended_) terminal_.stop();
    event->accept();
}

} // namespace executer
