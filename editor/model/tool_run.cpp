/*
 * Runs one outside program and turns what happened into either its report or a message for the
 * student. The old report and the listed outputs are deleted before the start, so a report found
 * afterwards can be taken as this run's. The checks then go from the start of the program to the
 * reading of its report, and the first that fails decides the message.
 */
#include "tool_run.h"

#include <QFile>
#include <QFileInfo>

namespace orvane {
namespace {

ToolResult Failed(const QString& problem) {
    ToolResult result;
    result.problem = problem;
    return result;
}

} // namespace

ToolResult RunForReport(ToolRunner& runner, const ToolCommand& command, const ToolCommands& paths,
                        const QStringList& staleOutputs) {
    const QString name = QFileInfo(command.program).fileName();
    for (const QString& path : QStringList{paths.ErrorFile()} + staleOutputs) {
        const QFileInfo file(path);
        // A link whose target is gone does not count as existing, hence the second test; the link
        // itself must go too.
        if ((file.exists() || file.isSymLink()) && !QFile::remove(path))
            return Failed(QString("Impossible d'effacer le fichier %1 laissé par une exécution "
                                  "précédente : le programme « %2 » n'a pas été lancé.")
                              .arg(path, name));
    }
    const ToolRun run = runner.Run(command.program, command.arguments);
    if (!run.started) return Failed("Impossible de lancer le programme " + command.program);
    // A stopped run returns before the report is looked for, so one already written is ignored.
    if (run.stopped) {
        ToolResult result =
            Failed(QString("Le programme « %1 » a été arrêté : la commande a échoué.").arg(name));
        result.stopped = true;
        return result;
    }
    if (run.crashed)
        return Failed(QString("Le programme « %1 » s'est arrêté brutalement : la commande a "
                              "échoué.")
                          .arg(name));
    // Looked up again: the program may spell the file in another letter case.
    const QString reportPath = paths.ErrorFile();
    if (!QFileInfo::exists(reportPath))
        return Failed(QString("Le programme « %1 » s'est terminé sans laisser de compte rendu "
                              "(%2) : la commande a échoué.")
                          .arg(name, reportPath));
    QString unreadable;
    ToolResult result;
    result.report = ReadErrorReport(reportPath, &unreadable);
    // Either the report is set or problem is filled, so callers can test the report alone.
    if (!result.report)
        result.problem =
            QString("Le compte rendu du programme « %1 » est illisible : %2").arg(name, reportPath);
    return result;
}

} // namespace orvane
