/*
 * Converts the editor's look to and from three lines of decimal text. Load checks each line
 * through LeadingInteger and stops at the first bad one, so a caller gets all three values or
 * none. Save writes what Text builds, and replaces the old file only on commit.
 */
#include "options_file.h"

#include <QFile>
#include <QSaveFile>

namespace orvane {
namespace {

// options-line -> { blank } [ "+" | "-" ] digit { digit } rest-ignored
// One integer at the start of the line; what follows it is ignored.
std::optional<int> LeadingInteger(const QByteArray& line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const qsizetype digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    // Rejects a line without digits, such as "-" or "abc". The cap of 11 digits, leading zeros
    // included, also keeps toLongLong from overflowing.
    if (i == digits || i - digits > 11) return std::nullopt;
    bool ok = false;
    const qlonglong value = line.mid(start, i - start).toLongLong(&ok);
    if (!ok) return std::nullopt;
    // Values above the signed range are 32-bit colour codes written unsigned.
    if (value > 0xFFFFFFFFLL || value < -0x80000000LL) return std::nullopt;
    // Keeps the 32 bits and reads them as signed: 2147483652 (0x80000004) becomes -2147483644, the
    // same value as when the line holds the negative form.
    return static_cast<int>(static_cast<quint32>(value));
}

} // namespace

std::optional<EditorOptions> OptionsFile::Load(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem) *problem = QString("Fichier d'options %1 : %2").arg(path, file.errorString());
        return std::nullopt;
    }
    auto fail = [&](int line, const QString& reason) {
        if (problem)
            *problem =
                QString("Fichier d'options %1, ligne %2 : %3").arg(path).arg(line).arg(reason);
        return std::nullopt;
    };
    int values[3];
    for (int line = 1; line <= 3; ++line) {
        // Tells a file that ends too early from a line that is present but blank, which fails as a
        // missing number.
        if (file.atEnd()) return fail(line, "ligne manquante");
        const std::optional<int> number = LeadingInteger(file.readLine());
        if (!number) return fail(line, "nombre entier attendu");
        values[line - 1] = *number;
    }
    // Only the font size has a range check; the two colours may be any 32-bit value.
    if (values[2] < kSmallestFont || values[2] > kLargestFont)
        return fail(3, QString("taille des caractères hors des limites (%1 à %2)")
                           .arg(kSmallestFont)
                           .arg(kLargestFont));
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
