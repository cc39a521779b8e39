// The console window's side of executer, kept in a module of its own so that
// a run without a window never loads Qt.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "common/french_translations.h"
#include "common/tool_heartbeat.h"
#include "console/console_window.h"
#include "console/window_module.h"

extern "C" __attribute__((visibility("default"))) int ExecuterShowWindow(int argc, char** argv, int simulation,
                                                                         executer::WindowTerminal* terminal) {
    QApplication app(argc, argv);
    orvane::installFrenchTranslations(app);
    executer::ConsoleWindow window(*terminal, simulation != 0);
    window.show();

    // The Editor knows the window is alive while these lines come.
    const auto beat = [] {
        std::fputs(orvane::kHeartbeatLine, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    beat();
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, beat);
    heartbeat.start(orvane::kHeartbeatIntervalMs);

    // A stop asked from outside (Ctrl+C in the terminal that started us)
    // wakes a run waiting for the window.
    QTimer stopWatch;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        if (terminal->stopping() && !window.runEnded()) terminal->stop();
    });
    stopWatch.start(100);
    return app.exec();
}
