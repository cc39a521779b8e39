#include "process_tool_runner.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <csignal>
#include <unistd.h>

namespace orvane {
namespace {

// Ends the tool and everything it started: its whole process group, asked
// politely first.
void StopGroup(QProcess& process) {
    const pid_t group = static_cast<pid_t>(process.processId());
    // The group when there is one, the program alone otherwise.
    auto signal = [&process, group](int number) {
        if (group > 0 && ::kill(-group, number) == 0) return;
        if (number == SIGKILL)
            process.kill();
        else
            process.terminate();
    };
    signal(SIGTERM);
    if (!process.waitForFinished(1000)) {
        signal(SIGKILL);
        process.waitForFinished();
    }
    // Whatever of the group outlived its leader.
    if (group > 0) ::kill(-group, SIGKILL);
}

} // namespace

ToolRun ProcessToolRunner::Run(const QString& program, const QStringList& arguments) {
    ToolRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Nothing to read from the Editor: a tool that reads its input gets its end.
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own process group, so that stopping it stops what it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted()) return run;
    run.started = true;
    // The window stays frozen for a short run, as for any synchronous command.
    if (!process.waitForFinished(patienceMs_)) run.stopped = OfferToStop(process, program);
    run.crashed = !run.stopped && process.exitStatus() == QProcess::CrashExit;
    return run;
}

bool ProcessToolRunner::OfferToStop(QProcess& process, const QString& program) {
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
    bool stopped = false;
    while (process.state() != QProcess::NotRunning) {
        box.exec();
        if (box.clickedButton() == stop && process.state() != QProcess::NotRunning) {
            StopGroup(process);
            stopped = true;
        }
    }
    return stopped;
}

} // namespace orvane
