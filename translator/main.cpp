// lw_vers_pascal: translates one W algorithm into Prog_Pascal.txt, beside it.
// Usage: lw_vers_pascal <root>/Lw_Tmp/F_A_X
//
// The outcome is told by the status file f_erreur.txt; the exit code is
// always 0. An error is also shown in a message box when a display is
// available, and otherwise as one line on standard error.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "translator.h"

namespace {

bool displayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The message box lives in a module beside the program (it alone links Qt),
// loaded only when a box must be shown.
constexpr const char* kDialogModule = "lw_vers_pascal_dialog.so";
using ShowDialogFunction = void (*)(int, char**, const char*);

ShowDialogFunction loadDialog() {
    std::string exe(4096, '\0');
    const ssize_t size = readlink("/proc/self/exe", exe.data(), exe.size());
    if (size <= 0 || static_cast<size_t>(size) >= exe.size()) return nullptr;
    exe.resize(static_cast<size_t>(size));
    const std::string module = exe.substr(0, exe.rfind('/') + 1) + kDialogModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return reinterpret_cast<ShowDialogFunction>(dlsym(handle, "LwShowErrorDialog"));
}

void showError(int argc, char** argv, const std::string& text) {
    ShowDialogFunction show = displayAvailable() ? loadDialog() : nullptr;
    if (!show) {
        std::cerr << text << '\n';
        return;
    }
    show(argc, argv, text.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::cerr << "Usage : lw_vers_pascal <racine>/Lw_Tmp/F_A_X\n";
        return 0;
    }
    translator::RunSettings settings;
    try {
        settings = translator::RunSettings::fromArgument(argv[1]);
    } catch (const std::exception& e) {
        showError(argc, argv, e.what());
        return 0;
    }
    translator::Translator translator(settings);
    const translator::RunOutcome outcome = translator.run();
    if (outcome.kind != translator::RunOutcome::Kind::Success) showError(argc, argv, outcome.dialogText);
    return 0;
}
