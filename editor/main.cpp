// orvane2_plus: the Editor. Started from its own folder (Lw_editeur), where
// "Chemin.txt" names the installation root.
#include <QApplication>
#include <QDir>

#include "model/document_io.h"
#include "services/process_tool_runner.h"
#include "services/qt_dialogs.h"
#include "windows/formedit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("orvane2_plus");
    const orvane::InstallationRoot root =
        orvane::FindInstallationRoot(QDir::currentPath(), QCoreApplication::applicationDirPath());
    orvane::QtDialogs dialogs;
    orvane::ProcessToolRunner runner(nullptr);
    TForm105 window(dialogs, runner, root);
    window.show();
    return app.exec();
}
