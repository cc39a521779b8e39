#include "process_tool_runner.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace orvane {

ToolRun ProcessToolRunner::Run(const QString& program, const QStringList& arguments) {
    ToolRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted()) return run;
    run.started = true;
    // The window stays frozen for a short run, as for any synchronous command.
    if (process.waitForFinished(patienceMs_)) return run;

    QMessageBox box(QMessageBox::Warning, "Outil en cours",
                    QString("Le programme « %1 » ne s'est pas encore terminé.\n\n"
                            "Vous pouvez attendre, ou l'arrêter : la commande sera "
                            "alors considérée comme un échec, et votre algorithme "
                            "reste dans l'éditeur.")
                        .arg(QFileInfo(program).fileName()),
                    QMessageBox::NoButton, parent_);
    QPushButton* stop = box.addButton("&Arrêter le programme", QMessageBox::DestructiveRole);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&process, &QProcess::finished, &box, [&box] { box.done(0); });
    while (process.state() != QProcess::NotRunning) {
        box.exec();
        if (box.clickedButton() == stop && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            run.stopped = true;
        }
    }
    return run;
}

} // namespace orvane
