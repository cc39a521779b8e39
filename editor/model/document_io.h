// Reading and writing the text files of the Editor: documents, the working
// file, the last-file record, translations. Files are written atomically.
#pragma once

#include <QString>
#include <optional>

namespace orvane {

// The whole text, with "\n" line ends. UTF-8, or Windows-1252 when the bytes
// are not valid UTF-8 (algorithms written on older systems). nullopt (with a
// message) when the file cannot be read.
std::optional<QString> LoadText(const QString& path, QString* problem);

// Writes the text line by line, each line ended by "\n", atomically: the old
// file stays whole if the write fails. false (with a message) on failure.
bool SaveText(const QString& path, const QString& text, QString* problem);

// The first line of a file, or nullopt when it cannot be read.
std::optional<QString> FirstLine(const QString& path);

// Where the Editor finds its installation root.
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
