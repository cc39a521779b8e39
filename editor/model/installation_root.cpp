/*
 * Resolves the installation folder in two stages: the first line of Chemin.txt in the current
 * folder, then the parent of the program's folder. When the first stage fails, note says why and
 * the second stage adds the folder it took.
 */
#include "installation_root.h"

#include <QDir>
#include <QFileInfo>

#include "document_io.h"

namespace orvane {

InstallationRoot FindInstallationRoot(const QString& currentFolder,
                                      const QString& executableFolder) {
    InstallationRoot root;
    const QDir current(currentFolder);
    QString found;
    // Comparing listed names finds the file in any letter case even on a case-sensitive file
    // system.
    for (const QString& entry : current.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare("chemin.txt", Qt::CaseInsensitive) == 0) {
            found = current.filePath(entry);
            break;
        }
    if (!found.isEmpty()) {
        const QString line = FirstLine(found).value_or(QString()).trimmed();
        if (!line.isEmpty() && QFileInfo(line).isDir()) {
            root.path = QDir::cleanPath(line);
            root.fromFile = true;
        } else {
            root.note = QString("Chemin.txt ne désigne aucun dossier (« %1 »)").arg(line);
        }
    } else {
        root.note = "Chemin.txt introuvable";
    }
    if (!root.fromFile) {
        root.path = QDir::cleanPath(QDir(executableFolder).absoluteFilePath(".."));
        root.note += " : dossier d'installation pris au-dessus du programme, " + root.path;
    }
    // cleanPath drops a trailing slash except on "/" itself, hence the test.
    if (!root.path.endsWith('/')) root.path += '/';
    return root;
}

} // namespace orvane
