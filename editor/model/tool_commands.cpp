/*
 * Builds the paths and argument lists for the outside programs and turns their status file into a
 * report with its French message. Everything hangs on one root: the path methods resolve below it,
 * and the command methods combine a program path with the working file as first argument. Nothing
 * is started here; a caller runs a command, then passes the path of the error file to the report
 * reader.
 */
#include "tool_commands.h"

#include <QFileInfo>

#include "exchange_files.h"
#include "install_paths.h"
#include "status_file.h"

namespace orvane {

ToolCommands::ToolCommands(QString installationRoot) : root_(std::move(installationRoot)) {
    // An empty root stays empty: adding "/" would turn it into the root of the file system.
    if (!root_.isEmpty() && !root_.endsWith('/')) root_ += '/';
}

// Resolved anew at each call and not cached, so a file created meanwhile under another letter case
// can be picked up by asking again.
QString ToolCommands::Under(const QString& relative) const {
    const std::filesystem::path resolved =
        resolveUnderRoot(std::filesystem::path(root_.toStdString()), relative.toStdString());
    return QString::fromStdString(resolved.string());
}

namespace {
// A file of the exchange folder.
QString inExchangeFolder(const ToolCommands& paths, const char* name) {
    return paths.Under(QString(exchange::kFolder) + '/' + name);
}
} // namespace

QString ToolCommands::WorkingFile() const {
    return inExchangeFolder(*this, exchange::kWorkingFile);
}
QString ToolCommands::ErrorFile() const {
    return inExchangeFolder(*this, exchange::kStatusFile);
}
QString ToolCommands::PascalProgram() const {
    return inExchangeFolder(*this, exchange::kPascalProgram);
}
QString ToolCommands::CProgram() const {
    return inExchangeFolder(*this, exchange::kCProgram);
}
QString ToolCommands::LastFileRecord() const {
    return inExchangeFolder(*this, exchange::kLastFileRecord);
}
QString ToolCommands::OptionsFile() const {
    return Under("Lw_editeur\\options.txt");
}
QString ToolCommands::ExamplesFolder() const {
    return Under("Lw_exemples");
}
QString ToolCommands::DataFile() const {
    return inExchangeFolder(*this, exchange::kDataFile);
}
QString ToolCommands::ResultsFile() const {
    return inExchangeFolder(*this, exchange::kResultsFile);
}
QString ToolCommands::SimulationTrace() const {
    return inExchangeFolder(*this, exchange::kTraceFile);
}
QString ToolCommands::ShownTrace() const {
    return inExchangeFolder(*this, exchange::kShownTraceFile);
}

ToolCommand ToolCommands::Execute() const {
    return {Under("Lw_executer\\executer"), {WorkingFile(), "F", "F", "2"}};
}

ToolCommand ToolCommands::Simulate(int loopLimit) const {
    // Without a limit the list has three entries, ending in "V". With a limit of 5 it has four:
    // the working file, "V", "F", "5". Only 0 selects the short form.
    if (loopLimit == 0) return {Under("Lw_executer\\executer"), {WorkingFile(), "V", "V"}};
    return {Under("Lw_executer\\executer"), {WorkingFile(), "V", "F", QString::number(loopLimit)}};
}

// Indent(4, true) passes the working file, "4" and "OUI".
ToolCommand ToolCommands::Indent(int aerationStep, bool upperKeywords) const {
    return {Under("Lw_arranger\\indenter"),
            {WorkingFile(), QString::number(aerationStep), upperKeywords ? "OUI" : "NON"}};
}

ToolCommand ToolCommands::Compile() const {
    return {Under("lw_Compiler\\compiler"), {WorkingFile()}};
}

ToolCommand ToolCommands::TranslateToPascal() const {
    return {Under("lw_pascal\\lw_vers_pascal"), {WorkingFile()}};
}

ToolCommand ToolCommands::TranslateToC() const {
    return {Under("lw_c\\lw_vers_c"), {WorkingFile()}};
}

std::optional<ErrorReport> ReadErrorReport(const QString& path, QString* problem) {
    // Tested apart from reading, so that a missing report and an unreadable one give the student
    // different messages.
    if (!QFileInfo::exists(path)) {
        // problem may be null when the caller does not want the text.
        if (problem)
            *problem = QString("Le compte rendu de l'outil est introuvable : %1\n"
                               "L'outil n'a sans doute pas pu être lancé.")
                           .arg(path);
        return std::nullopt;
    }
    const std::optional<StatusReport> status =
        readStatusFile(std::filesystem::path(path.toStdString()));
    if (!status) {
        if (problem) *problem = QString("Le compte rendu de l'outil est illisible : %1").arg(path);
        return std::nullopt;
    }
    ErrorReport report;
    report.outcome = status->outcome;
    report.line = static_cast<int>(status->number);
    report.message = QString::fromUtf8(status->message);
    return report;
}

// For Syntax the outcome is not looked at. For Run, whatever is not AlgorithmError reads as an
// error while running, so callers must rule out Success first.
QString ToolErrorMessage(ToolKind kind, const ErrorReport& report) {
    if (kind == ToolKind::Syntax) return "Erreur syntaxique : " + report.message;
    if (report.outcome == orvane::Outcome::AlgorithmError) return "Erreur à la compilation : " + report.message;
    return "Erreur à l' éxecution : " + report.message;
}

} // namespace orvane
