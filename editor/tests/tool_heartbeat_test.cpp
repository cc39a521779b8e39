// The Editor's wait for the real executer: a run whose window is alive never
// gets the stop box, even while it waits for the student's input; a run
// without a window gets it after the patience; a window that stops answering
// gets it too.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "services/process_tool_runner.h"

namespace {

const QString kExecuter = QString(LW_BUILT_TREE) + "/Lw_executer/executer";

// The pid of our child program named `name`, or 0.
pid_t ChildNamed(const char* name) {
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        std::ifstream stat(("/proc/" + entry + "/stat").toStdString());
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        const std::string comm = line.substr(line.find('(') + 1, close - line.find('(') - 1);
        const pid_t parent = std::stoi(line.substr(close + 4, line.find(' ', close + 4) - close - 4));
        if (parent == getpid() && comm == name) return pid;
    }
    return 0;
}

// Sends the signals `sent` to the child executer after `delayMs`, from another thread
// (the Editor is frozen meanwhile).
struct LaterSignals {
    std::thread thread;
    LaterSignals(int delayMs, std::vector<int> sent) {
        thread = std::thread([=] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            pid_t pid = 0;
            for (int k = 0; k < 100 && !pid; ++k, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
                pid = ChildNamed("executer");
            for (int s : sent) {
                if (pid) ::kill(pid, s);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    ~LaterSignals() { thread.join(); }
};

} // namespace

class ToolHeartbeatTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString boxText_;
    QTimer clicker_;

    QString WorkFile(const char* algorithm) {
        QDir(dir_.path()).mkpath("Lw_Tmp");
        const QString path = dir_.path() + "/Lw_Tmp/F_A_X";
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(algorithm);
        return path;
    }

  private slots:
    void init() {
        QVERIFY(QFileInfo::exists(kExecuter));
        boxText_.clear();
        // Runs only inside the stop box's own loop: it notes the box and stops the program.
        QObject::disconnect(&clicker_, nullptr, nullptr, nullptr);
        QObject::connect(&clicker_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text().contains("Arrêter")) {
                        boxText_ = box->text();
                        b->click();
                    }
        });
        clicker_.start(50);
    }

    void aWindowWaitingForInputNeverGetsTheBox() {
        const QString work = WorkFile("SOIT N UN ENTIER;\nDEBUT\n  LIRE(N)\nFIN\n");
        orvane::ProcessToolRunner runner(nullptr, 1000, 1500);
        QElapsedTimer clock;
        clock.start();
        // Long after the patience, the run is ended from outside: Ctrl+C, then again.
        LaterSignals later(3000, {SIGINT, SIGINT});
        const orvane::ToolRun run = runner.Run(kExecuter, {"--fenetre", work, "F", "F", "2"});
        QVERIFY(run.started);
        QVERIFY(!run.stopped);
        QVERIFY(boxText_.isEmpty());
        QVERIFY(clock.elapsed() >= 3000);
    }

    void aRunWithoutWindowGetsTheBoxAfterThePatience() {
        const QString work = WorkFile("SOIT I UN ENTIER;\nDEBUT\n  I := 0;\n  TANTQUE VRAI\n    I := 1 - I\n  FTQ\nFIN\n");
        orvane::ProcessToolRunner runner(nullptr, 300, 1500);
        const orvane::ToolRun run = runner.Run(kExecuter, {"--console", work, "F", "F", "2"});
        QVERIFY(run.started);
        QVERIFY(run.stopped);
        QVERIFY(boxText_.contains("« executer » ne s'est pas encore terminé."));
    }

    void aWindowThatStopsAnsweringGetsTheBox() {
        const QString work = WorkFile("SOIT N UN ENTIER;\nDEBUT\n  LIRE(N)\nFIN\n");
        orvane::ProcessToolRunner runner(nullptr, 1000, 1000);
        LaterSignals later(2000, {SIGSTOP});
        const orvane::ToolRun run = runner.Run(kExecuter, {"--fenetre", work, "F", "F", "2"});
        QVERIFY(run.started);
        QVERIFY(run.stopped);
        QVERIFY(boxText_.contains("sa fenêtre ne répond plus"));
    }
};

QTEST_MAIN(ToolHeartbeatTest)
#include "tool_heartbeat_test.moc"
