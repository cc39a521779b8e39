#include "options_file.h"

#include <QFile>
#include <QSaveFile>

namespace orvane {
namespace {

// One integer at the start of the line (blanks allowed before it); what
// follows it is ignored.
std::optional<int> LeadingInteger(const QByteArray& line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const qsizetype digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    if (i == digits || i - digits > 11) return std::nullopt;
    bool ok = false;
    const qlonglong value = line.mid(start, i - start).toLongLong(&ok);
    if (!ok) return std::nullopt;
    // Values above the signed range are 32-bit colour codes written unsigned.
    if (value > 0xFFFFFFFFLL || value < -0x80000000LL) return std::nullopt;
    return static_cast<int>(static_cast<quint32>(value));
}

} // namespace

std::optional<EditorOptions> OptionsFile::Load(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem) *problem = "Fichier d'options introuvable : " + path;
        return std::nullopt;
    }
    int values[3];
    for (int& value : values) {
        const std::optional<int> number = LeadingInteger(file.readLine());
        if (!number) {
            if (problem) *problem = "Fichier d'options mal formé : " + path;
            return std::nullopt;
        }
        value = *number;
    }
    EditorOptions options;
    options.background = values[0];
    options.pen = values[1];
    options.fontSize = values[2];
    return options;
}

QByteArray OptionsFile::Text(const EditorOptions& options) {
    return QByteArray::number(options.background) + '\n' + QByteArray::number(options.pen) + '\n' +
           QByteArray::number(options.fontSize) + '\n';
}

bool OptionsFile::Save(const QString& path, const EditorOptions& options, QString* problem) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(Text(options)) >= 0 && file.commit())
        return true;
    if (problem) *problem = "Impossible d'écrire le fichier d'options : " + path;
    return false;
}

} // namespace orvane
