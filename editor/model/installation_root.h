// Where the Editor finds its installation root.
#pragma once

#include <QString>

namespace orvane {

struct InstallationRoot {
    QString path; // always ends with "/"
    bool fromFile = false;
    QString note; // what the status bar says when the file was not used
};

// Reads "Chemin.txt" (any letter case) in currentFolder; when it is missing,
// empty or names no folder, uses the folder above executableFolder.
InstallationRoot FindInstallationRoot(const QString& currentFolder,
                                      const QString& executableFolder);

} // namespace orvane
