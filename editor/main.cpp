// orvane2_plus: the Editor. Started from its own folder (Lw_editeur), where
// "Chemin.txt" names the installation root. It opens on the start window;
// closing that window ends the program.
#include <QApplication>
#include <QDir>

#include "french_translations.h"
#include "model/document_io.h"
#include "services/process_tool_runner.h"
#include "services/qt_dialogs.h"
#include "windows/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("orvane2_plus");
    orvane::installFrenchTranslations(app);
    const orvane::InstallationRoot root =
        orvane::FindInstallationRoot(QDir::currentPath(), QCoreApplication::applicationDirPath());
    orvane::QtDialogs dialogs;
    orvane::ProcessToolRunner runner(nullptr);
    EditorWindows windows(dialogs, runner, root);
    windows.Form1.show();
    return app.exec();
}
