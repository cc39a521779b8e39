/*
 * Loads a whole file of limited size as Windows-1252, without trying UTF-8, and unifies its line
 * ends. Every refusal goes through one helper that puts the path and the reason into the message.
 */
#include "presentation_text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace orvane {

std::optional<QString> LoadPresentationText(const QString& path, QString* problem) {
    auto fail = [&](const QString& reason) -> std::optional<QString> {
        if (problem) *problem = QString("Impossible de lire le fichier %1 : %2.").arg(path, reason);
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail("il n'existe pas");
    if (!info.isFile()) return fail("ce n'est pas un fichier");
    if (info.size() > kPresentationMaxBytes)
        return fail(QString("il dépasse %1 octets").arg(kPresentationMaxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail("il ne peut pas être ouvert en lecture");
    // Asking for one byte past the limit bounds the memory used and still reveals a file that grew
    // after the size check above.
    const QByteArray bytes = file.read(kPresentationMaxBytes + 1);
    // A failed read can still return some bytes, so the error state is tested before they are
    // used.
    if (file.error() != QFileDevice::NoError) return fail("la lecture a échoué");
    if (bytes.size() > kPresentationMaxBytes)
        return fail(QString("il dépasse %1 octets").arg(kPresentationMaxBytes));
    QStringDecoder windows1252("Windows-1252");
    if (!windows1252.isValid()) return fail("le codage Windows-1252 n'est pas disponible");
    QString text = windows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace orvane
