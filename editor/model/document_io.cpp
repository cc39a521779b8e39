/*
 * Turns text files into strings with uniform "\n" line ends, writes strings back as UTF-8, and
 * resolves the installation folder. LoadText does the decoding, FirstLine builds on it, and
 * FindInstallationRoot reads the folder name through FirstLine, so the encoding fallback serves
 * all three.
 */
#include "document_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace orvane {

std::optional<QString> LoadText(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem) *problem = QString("Impossible de lire le fichier %1").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Stateless makes a sequence cut off at the end of the file count as an error. A file whose
    // last byte is a lone 0xE9 ("é" in Windows-1252) therefore reaches the fallback below.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder windows("Windows-1252");
        if (windows.isValid()) text = windows(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Pairs go first: replacing lone "\r" first would turn "a\r\nb" into "a\n\nb", with an extra
    // blank line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

bool SaveText(const QString& path, const QString& text, QString* problem) {
    QByteArray bytes = text.toUtf8();
    // "A" is written as "A\n", "A\n" stays as it is, and an empty text gives an empty file.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += '\n';
    QSaveFile file(path);
    // Only commit replaces the old file; if an earlier step fails, the temporary file is dropped.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (problem) *problem = QString("Impossible d'écrire le fichier %1").arg(path);
    return false;
}

std::optional<QString> FirstLine(const QString& path) {
    const std::optional<QString> text = LoadText(path, nullptr);
    if (!text) return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    return text->section('\n', 0, 0);
}

InstallationRoot FindInstallationRoot(const QString& currentFolder,
                                      const QString& executableFolder) {
    InstallationRoot root;
    const QDir current(currentFolder);
    QString found;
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
    if (!root.path.endsWith('/')) root.path += '/';
    return root;
}

} // namespace orvane
