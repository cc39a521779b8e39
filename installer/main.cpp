// installer: copies the installation tree found next to it into a folder the
// user chooses, in its window or, with --destination, without one.
#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "installer_window.h"
#include "command_line.h"
#include "french_translations.h"

namespace {

// A variable that is set but empty counts as missing. QT_QPA_PLATFORM is enough by itself, since
// it can select a Qt platform such as offscreen that needs no display server.
bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// Returns the process's exit code: 0 after the help, 2 for a wrong command line or a missing
// display, otherwise what the console installation or the event loop returns.
int run(int argc, char** argv) {
    const installer::CommandLine line = installer::parseCommandLine({argv + 1, argv + argc});
    // getenv() gives null for an unset variable, and both values are passed on unchecked.
    const installer::MenuEntryPlace menu =
        installer::menuEntryPlace(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    switch (line.mode) {
    case installer::CommandLine::Mode::Help:
        std::cout << installer::kUsage;
        return 0;
    case installer::CommandLine::Mode::Wrong:
        std::cerr << "installer : " << line.error << "\n" << installer::kUsage;
        return 2;
    case installer::CommandLine::Mode::Console:
        return installer::runConsoleInstall(line, installer::runningProgramFolder(),
                                         std::filesystem::current_path(), menu, std::cout, std::cerr);
    case installer::CommandLine::Mode::Window:
        break;
    }
    // Has to come before QApplication, which ends the process by itself when it cannot reach a
    // display. The console form has already returned, so it works without one.
    if (!displayAvailable()) {
        std::cerr << "installer : aucun affichage disponible ; installer sans fenêtre avec "
                     "installer --destination DOSSIER\n";
        return 2;
    }
    // The order of these objects matters: widgets need a living QApplication, and the window
    // refers to `dialogs`. Being declared last, the window is destroyed first.
    QApplication app(argc, argv);
    QApplication::setApplicationName("installer");
    orvane::installFrenchTranslations(app);
    installer::QtInstallerDialogs dialogs;
    installer::InstallerWindow window(dialogs, installer::runningProgramFolder(), menu);
    window.show();
    return app.exec();
}

} // namespace

// Last stop for exceptions, such as a filesystem error from current_path(): they become a message
// and exit code 1.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "installer : erreur inattendue : " << error.what() << "\n";
        return 1;
    }
}
