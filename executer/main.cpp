// executer: runs or simulates a W algorithm.
//
// With a display, the run shows a console window (a module loaded only
// then: a run without a window never loads Qt); with --console or without a
// display, LIRE reads standard input and ECRIRE writes standard output, and
// messages go to standard error as one line.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/exchange_files.h"
#include "common/status_file.h"
#include "console/run_thread.h"
#include "console/stream_terminal.h"
#include "console/window_module.h"
#include "console/window_terminal.h"
#include "session.h"

namespace {

std::atomic<bool> gStop{false};

// A first Ctrl+C (or SIGTERM) stops the run, which still writes its files;
// a second one ends the program at once.
extern "C" void onStopSignal(int) {
    if (gStop.exchange(true)) _exit(130);
}

bool haveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
        return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

ShowWindowFunction loadWindow() {
    std::string exe(4096, '\0');
    const ssize_t size = readlink("/proc/self/exe", exe.data(), exe.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= exe.size()) return nullptr;
    exe.resize(static_cast<std::size_t>(size));
    const std::string module = exe.substr(0, exe.rfind('/') + 1) + kWindowModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Fenêtre indisponible (%s) : exécution sans fenêtre\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<ShowWindowFunction>(dlsym(handle, kWindowEntry));
}

void complain(const orvane::StatusReport& report) {
    if (report.outcome == orvane::Outcome::Success) return;
    if (report.number > 0)
        std::fprintf(stderr, "Erreur ligne %ld : %s\n", report.number, report.message.c_str());
    else
        std::fprintf(stderr, "Erreur : %s\n", report.message.c_str());
}

executer::SessionSettings sessionSettings(const executer::ThreadStack& stack) {
    executer::SessionSettings s;
    s.stop = &gStop;
    s.stackBase = stack.base;
    s.stackSize = stack.size;
    if (const char* seed = std::getenv("EXECUTER_GRAINE")) s.seed = std::strtoull(seed, nullptr, 10);
    return s;
}

int runInConsole(const executer::CommandLine& line) {
    executer::StreamTerminal terminal(0, stdout, &gStop);
    orvane::StatusReport report;
    {
        executer::RunThread thread([&](const executer::ThreadStack& stack) {
            report = executer::runSession(line, terminal, sessionSettings(stack));
        });
    }
    terminal.flush();
    complain(report);
    return report.outcome == orvane::Outcome::Success ? 0 : 1;
}

int runInWindow(int argc, char** argv, const executer::CommandLine& line, ShowWindowFunction show) {
    executer::WindowTerminal terminal(gStop);
    orvane::StatusReport report;
    executer::RunThread thread([&](const executer::ThreadStack& stack) {
        report = executer::runSession(line, terminal, sessionSettings(stack));
        terminal.finished(report);
    });
    show(argc, argv, line.simulate ? 1 : 0, &terminal);
    // The window is closed: a run still going is stopped, and writes its files.
    terminal.stop();
    thread.join();
    return report.outcome == orvane::Outcome::Success ? 0 : 1;
}

} // namespace
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const executer::ParsedCommandLine parsed = executer::parseCommandLine(arguments);
    if (!parsed.line) {
        // The working file, when given, tells where the status file goes.
        for (const std::string& a : arguments)
            if (a != "--console" && a != "--fenetre" && a.find_first_not_of(' ') != std::string::npos) {
                orvane::StatusReport r;
                r.outcome = orvane::Outcome::ToolFailure;
                r.message = parsed.error;
                orvane::writeStatusFile(executer::exchangeFile(a, orvane::exchange::kStatusFile), r);
                break;
            }
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 3;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGPIPE, SIG_IGN);
    const bool window = !parsed.line->console && (parsed.line->window || haveDisplay());
    const ShowWindowFunction show = window ? loadWindow() : nullptr;
    if (!show) return runInConsole(*parsed.line);
    return runInWindow(argc, argv, *parsed.line, show);
}
