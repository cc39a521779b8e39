#include "trace_replay.h"

#include <QStringDecoder>

#include "atomic_file.h"
#include "trace_markers.h"

namespace orvane {
namespace {

// The marker texts, as the simulator writes them.
const QString kForExit = QString::fromUtf8(kForExitMarker);
const QString kWhileExit = QString::fromUtf8(kWhileExitMarker);
const QString kModuleEnd = QString::fromUtf8(kModuleEndMarker);

// A line number has at most this many digits; a longer run of digits is no
// number.
constexpr int kMaxDigits = 9;

// One line of the trace, without its line end: UTF-8, or Windows-1252 when
// the bytes are not valid UTF-8.
QString DecodeLine(QByteArray bytes) {
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder windows("Windows-1252");
        if (windows.isValid()) text = windows(bytes);
    }
    return text;
}

} // namespace

// trace-line -> { " " } digit { digit } text | text (line 0, text from the 4th character)
TraceLine ParseTraceLine(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    const qsizetype digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    if (i == digits || i - digits > kMaxDigits) return {0, line.mid(3)};
    return {line.mid(digits, i - digits).toInt(), line.mid(i)};
}

bool HoldsMarker(const QString& text, TraceMarker marker) {
    if (marker == TraceMarker::ModuleEnd) return text.contains(kModuleEnd);
    return text.contains(kForExit) || text.contains(kWhileExit);
}

TraceReplay::~TraceReplay() {
    Close();
}

bool TraceReplay::Start(const QString& tracePath, const QString& shownPath, QString* problem) {
    Close();
    shownPath_ = shownPath;
    finished_ = false;
    writeProblem_.clear();
    trace_.setFileName(tracePath);
    if (!trace_.open(QIODevice::ReadOnly)) {
        finished_ = true;
        if (problem)
            *problem = QString("Impossible de lire la trace de la simulation %1 : %2")
                           .arg(tracePath, trace_.errorString());
        return false;
    }
    ReadNext();
    stepLine_ = current_.number;
    std::string error;
    if (!writeFileAtomically(shownPath_.toStdString(), "", &error)) {
        Close();
        finished_ = true;
        if (problem)
            *problem = QString("Impossible d'écrire le fichier %1 : %2")
                           .arg(shownPath_, QString::fromStdString(error));
        return false;
    }
    return true;
}

void TraceReplay::Close() {
    if (trace_.isOpen()) trace_.close();
}

void TraceReplay::ReadNext() {
    // At the end, the line read is empty, as a read past the end gives.
    currentRaw_ = AtEnd() ? QString() : DecodeLine(trace_.readLine());
    current_ = ParseTraceLine(currentRaw_);
}

void TraceReplay::Append(const QStringList& texts) {
    if (texts.isEmpty()) return;
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += text.toUtf8() + '\n';
    QFile shown(shownPath_);
    if (!shown.open(QIODevice::WriteOnly | QIODevice::Append) ||
        shown.write(bytes) != bytes.size() || !shown.flush())
        writeProblem_ =
            QString("Impossible d'écrire le fichier %1 : %2").arg(shownPath_, shown.errorString());
}

ReplayStep TraceReplay::NextStep() {
    ReplayStep step;
    step.algorithmLine = stepLine_;
    // The trace's last line, read when its end is reached, is never appended.
    while (current_.number == stepLine_ && !AtEnd()) {
        step.shown << current_.text;
        ReadNext();
    }
    Append(step.shown);
    finished_ = AtEnd();
    stepLine_ = current_.number;
    step.finished = finished_;
    return step;
}

ReplayStep TraceReplay::ExitTo(TraceMarker marker) {
    ReplayStep step;
    bool found = false;
    // A marker that is the current line when the skip begins does not end it.
    while (!found && !AtEnd()) {
        step.shown << current_.text;
        ReadNext();
        found = HoldsMarker(currentRaw_, marker);
    }
    if (found) {
        step.shown << current_.text;
        stepLine_ = current_.number;
    }
    Append(step.shown);
    finished_ = AtEnd();
    step.algorithmLine = stepLine_;
    if (!finished_) {
        ReadNext();
        finished_ = AtEnd();
    }
    stepLine_ = current_.number;
    step.finished = finished_;
    return step;
}

ReplayStep TraceReplay::ExitLoop() {
    return ExitTo(TraceMarker::LoopExit);
}

ReplayStep TraceReplay::ExitModule() {
    return ExitTo(TraceMarker::ModuleEnd);
}

} // namespace orvane
