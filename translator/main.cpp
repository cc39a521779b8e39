// lw_vers_pascal: translates one W algorithm into Prog_Pascal.txt, beside it.
// Usage: lw_vers_pascal <root>/Lw_Tmp/F_A_X
//
// The outcome is told by the status file f_erreur.txt; the exit code is
// always 0. An error is also shown in a message box when a display is
// available, and otherwise as one line on standard error.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "translator.h"

namespace {

bool DisplayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void ShowError(int argc, char** argv, const std::string& text) {
    if (!DisplayAvailable()) {
        std::cerr << text << '\n';
        return;
    }
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vers Pascal"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::cerr << "Usage : lw_vers_pascal <racine>/Lw_Tmp/F_A_X\n";
        return 0;
    }
    lw::RunSettings settings;
    try {
        settings = lw::RunSettings::FromArgument(argv[1]);
    } catch (const std::exception& e) {
        ShowError(argc, argv, e.what());
        return 0;
    }
    lw::Translator translator(settings);
    const lw::RunOutcome outcome = translator.Run();
    if (outcome.kind != lw::RunOutcome::Kind::Success) ShowError(argc, argv, outcome.dialogText);
    return 0;
}
