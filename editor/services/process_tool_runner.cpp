#include "process_tool_runner.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <cstdio>

#include "tool_heartbeat.h"

namespace orvane {

namespace {

// Reads what the program wrote: heartbeat lines tell it is alive, the rest
// goes on to the Editor's standard output.
class OutputWatch {
  public:
    explicit OutputWatch(QProcess& process) : process_(process) { clock_.start(); }

    void take() {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 1);
            if (line == kHeartbeatLine) {
                lastBeat_ = clock_.elapsed();
                continue;
            }
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
    }
    // At the end: the last line, even without its line end.
    void finish() {
        take();
        std::fwrite(pending_.constData(), 1, static_cast<size_t>(pending_.size()), stdout);
        std::fflush(stdout);
        pending_.clear();
    }
    bool beating() const { return lastBeat_ >= 0; }
    // Milliseconds since the last sign of life (since the start when none came).
    qint64 quiet() const { return clock_.elapsed() - (lastBeat_ >= 0 ? lastBeat_ : 0); }
    qint64 elapsed() const { return clock_.elapsed(); }

  private:
    QProcess& process_;
    QElapsedTimer clock_;
    QByteArray pending_;
    qint64 lastBeat_ = -1;
};

} // namespace

ToolRun ProcessToolRunner::Run(const QString& program, const QStringList& arguments) {
    ToolRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted()) return run;
    run.started = true;
    OutputWatch watch(process);

    // The window stays frozen: no event is handled while the program runs.
    const auto mayOfferStop = [&] {
        if (watch.beating()) return watch.quiet() >= silenceMs_;
        return watch.elapsed() >= patienceMs_;
    };
    for (;;) {
        while (process.state() != QProcess::NotRunning && !mayOfferStop()) {
            if (!process.waitForReadyRead(50)) process.waitForFinished(50);
            watch.take();
        }
        if (process.state() == QProcess::NotRunning) break;

        QMessageBox box(QMessageBox::Warning, "Outil en cours",
                        QString("Le programme « %1 » ne s'est pas encore terminé%2.\n\n"
                                "Vous pouvez attendre, ou l'arrêter : la commande sera "
                                "alors considérée comme un échec, et votre algorithme "
                                "reste dans l'éditeur.")
                            .arg(QFileInfo(program).fileName(),
                                 watch.beating() ? " et sa fenêtre ne répond plus" : ""),
                        QMessageBox::NoButton, parent_);
        QPushButton* stop = box.addButton("&Arrêter le programme", QMessageBox::DestructiveRole);
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
        box.setWindowModality(Qt::ApplicationModal);
        QObject::connect(&process, &QProcess::finished, &box, [&box] { box.done(0); });
        // A window that answers (again, or at last after a slow start) takes the box away.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &box, [&] {
            watch.take();
            if (watch.beating() && watch.quiet() < silenceMs_) box.done(0);
        });
        box.exec();
        if (box.clickedButton() == stop && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            run.stopped = true;
        }
    }
    watch.finish();
    return run;
}

} // namespace orvane
