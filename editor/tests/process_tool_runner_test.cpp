// The real program runner: start, end, crash, input, and stopping a hung
// program with everything it started.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "services/process_tool_runner.h"

namespace {

// Clicks "Arrêter le programme" in the box as soon as it shows.
class Stopper {
  public:
    Stopper() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text().contains("Arrêter")) b->click();
        });
        timer_.start(50);
    }

  private:
    QTimer timer_;
};

// Gone, or a zombie waiting for its parent: it runs no more.
bool Ended(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class ProcessToolRunnerTest : public QObject {
    Q_OBJECT
  private slots:
    void startsEndsAndCrashes() {
        orvane::ProcessToolRunner runner(nullptr, 5000);
        orvane::ToolRun run = runner.Run("/no/such/program", {});
        QVERIFY(!run.started);
        run = runner.Run("/bin/sh", {"-c", "exit 3"});
        QVERIFY(run.started && !run.stopped && !run.crashed);
        run = runner.Run("/bin/sh", {"-c", "kill -SEGV $$"});
        QVERIFY(run.started && !run.stopped && run.crashed);
    }

    // A program that reads its input gets its end at once instead of
    // waiting for an Editor that never writes.
    void readingInputDoesNotHang() {
        Stopper stopper; // would stop a program still waiting after 5 s
        orvane::ProcessToolRunner runner(nullptr, 5000);
        const orvane::ToolRun run = runner.Run("/bin/sh", {"-c", "read line; exit 0"});
        QVERIFY(run.started);
        QVERIFY(!run.stopped);
    }

    // Stopped from the box, the program goes, and so does what it started.
    void stoppingEndsTheWholeGroup() {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath("child");
        Stopper stopper;
        orvane::ProcessToolRunner runner(nullptr, 300);
        const orvane::ToolRun run =
            runner.Run("/bin/sh", {"-c", "sleep 300 & echo $! > \"$0\"; wait", pidFile});
        QVERIFY(run.started);
        QVERIFY(run.stopped);
        QVERIFY(!run.crashed);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 child = file.readAll().trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(Ended(child), 3000);
        if (!Ended(child)) ::kill(static_cast<pid_t>(child), SIGKILL);
    }
};

QTEST_MAIN(ProcessToolRunnerTest)
#include "process_tool_runner_test.moc"
