/*
 * Runs the external tools inside a temporary installation root and turns what they leave behind
 * into reports. Checking, translating and simulating share one exchange folder: each writes the
 * working file, starts its tool, then reads the status file, so these calls must follow one
 * another, never overlap. Compiling and running a Pascal program use a numbered folder per build
 * and captured output instead. Every launch goes through runProcess, which bounds the waiting
 * time. The constructor prepares the folders and records a failure in error_, so ready() is to be
 * asked first.
 */
#include "w_toolchain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "exchange_files.h"
#include "status_file.h"

namespace help_pages {

namespace {

constexpr int kToolMilliseconds = 60000;
// Applies to the compiled examples: one that loops forever costs ten seconds instead of the minute
// granted to the tools.
constexpr int kProgramMilliseconds = 10000;

QProcessEnvironment toolEnvironment() {
    // No display: a tool that meets an error says so on standard error
    // instead of waiting for someone to close a message box.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Runs program with arguments in folder, input on its standard input; false
// with a reason when it cannot start or does not end in time.
bool runProcess(QProcess& process, const QString& program, const QStringList& arguments,
                const QString& folder, int milliseconds, const QString& input, QString* why) {
    process.setProcessEnvironment(toolEnvironment());
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        *why = program + " ne démarre pas : " + process.errorString();
        return false;
    }
    process.write(input.toUtf8());
    // The program meets end of file after the given input, so one that reads more than it was
    // given does not sit waiting until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed.
        process.waitForFinished();
        *why = program + " ne s'est pas terminé en " + QString::number(milliseconds / 1000) + " s";
        return false;
    }
    // True means only that the process ended; a crash or a nonzero exit code is left for the
    // caller to examine.
    return true;
}

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

WToolchain::WToolchain(const ToolPaths& paths) : paths_(paths) {
    if (!root_.isValid()) {
        error_ = "dossier temporaire impossible : " + root_.errorString();
        return;
    }
    const QDir root(root_.path());
    if (!root.mkpath(orvane::exchange::kFolder) || !root.mkpath("lw_pascal") || !root.mkpath("fpc")) {
        error_ = "dossiers impossibles sous " + root_.path();
        return;
    }
    if (!QFile::copy(paths_.pascalLibrary, root.filePath("lw_pascal/implementations_pascal.txt")))
        error_ = "bibliothèque introuvable : " + paths_.pascalLibrary;
}

bool WToolchain::haveFpc() { return !QStandardPaths::findExecutable("fpc").isEmpty(); }

QString WToolchain::exchangeFile(const char* name) const {
    return QDir(root_.path()).filePath(QString(orvane::exchange::kFolder) + '/' + name);
}

QString WToolchain::writeWorkingFile(const QString& algorithm) {
    // Without these removals, a tool that dies before writing anything would have the previous
    // run's report or program read as its own.
    QFile::remove(exchangeFile(orvane::exchange::kStatusFile));
    QFile::remove(exchangeFile(orvane::exchange::kPascalProgram));
    const QString working = exchangeFile(orvane::exchange::kWorkingFile);
    writeFile(working, algorithm.toUtf8());
    return working;
}

// Called once the process has ended. ran is set even when no status can be read, so failure must
// be looked at before outcome, line and message.
void WToolchain::readReport(QProcess& process, const QString& program, ToolReport& report) const {
    report.ran = true;
    const auto status = orvane::readStatusFile(exchangeFile(orvane::exchange::kStatusFile).toStdString());
    if (!status) {
        report.failure = program + " n'a pas laissé de " + orvane::exchange::kStatusFile +
                         " lisible ; sortie d'erreur : " + QString::fromUtf8(process.readAllStandardError());
        return;
    }
    report.outcome = status->outcome;
    report.line = status->number;
    report.message = QString::fromStdString(status->message);
}

// The working file must already be written. If the process cannot start or overruns, ran stays
// false and failure holds the reason.
ToolReport WToolchain::runTool(const QString& program) {
    ToolReport report;
    QProcess process;
    if (runProcess(process, program, {exchangeFile(orvane::exchange::kWorkingFile)}, root_.path(),
                   kToolMilliseconds, {}, &report.failure))
        readReport(process, program, report);
    return report;
}

ToolReport WToolchain::check(const QString& algorithm) {
    writeWorkingFile(algorithm);
    return runTool(paths_.checker);
}

Translation WToolchain::translate(const QString& algorithm) {
    Translation t;
    writeWorkingFile(algorithm);
    t.report = runTool(paths_.translator);
    if (t.report.outcome == orvane::Outcome::Success)
        t.pascal = readFile(exchangeFile(orvane::exchange::kPascalProgram));
    return t;
}

PascalBuild WToolchain::compile(const QString& pascal) {
    PascalBuild build;
    // The counter rises first, so builds go to fpc/1, fpc/2 and so on. An earlier executable stays
    // usable and cannot be taken for the result of a later failed build. All of them vanish with
    // root_ when the toolchain is destroyed.
    const QString folder = QDir(root_.path()).filePath("fpc/" + QString::number(++builds_));
    QDir().mkpath(folder);
    writeFile(folder + "/prog.pas", pascal.toUtf8());
    QProcess fpc;
    // Puts standard error into the same stream, so the single readAll() below yields the whole
    // log.
    fpc.setProcessChannelMode(QProcess::MergedChannels);
    if (!runProcess(fpc, "fpc", {"-Mobjfpc", "-v0", "-oprog", "prog.pas"}, folder,
                    kToolMilliseconds, {}, &build.log))
        return build;
    build.log = QString::fromUtf8(fpc.readAll());
    build.program = folder + "/prog";
    build.ok = fpc.exitStatus() == QProcess::NormalExit && fpc.exitCode() == 0 &&
               QFile::exists(build.program);
    return build;
}

Simulation WToolchain::simulate(const QString& algorithm, const QString& input) {
    Simulation s;
    const QString working = writeWorkingFile(algorithm);
    const QString trace = exchangeFile(orvane::exchange::kTraceFile);
    // writeWorkingFile does not clear the trace, so an old one is removed here.
    QFile::remove(trace);
    QProcess process;
    if (!runProcess(process, paths_.interpreter, {"--console", working, "V", "V"}, root_.path(),
                    kToolMilliseconds, input, &s.report.failure))
        return s;
    readReport(process, paths_.interpreter, s.report);
    // Read whatever the outcome says, so a simulation that reports an error still hands back the
    // trace it wrote.
    if (s.report.failure.isEmpty()) s.trace = readFile(trace);
    return s;
}

ProgramRun WToolchain::run(const PascalBuild& build, const QString& input) {
    ProgramRun result;
    QProcess process;
    // On a timeout errors holds the reason and output stays empty, even if the program had already
    // printed something.
    if (!runProcess(process, build.program, {}, QFileInfo(build.program).path(),
                    kProgramMilliseconds, input, &result.errors))
        return result;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

} // namespace help_pages
