#include "document_io.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "atomic_file.h"
#include "windows1252.h"

namespace orvane {
namespace {

// The line end a text uses most: "\r\n", "\n" or a lone "\r"; "\n" for none.
QString MostUsedLineEnd(const QByteArray& bytes) {
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++crlf;
            ++i;
        } else if (bytes[i] == '\n') {
            ++lf;
        } else if (bytes[i] == '\r') {
            ++cr;
        }
    }
    if (crlf > lf && crlf >= cr) return "\r\n";
    if (cr > lf && cr > crlf) return "\r";
    return "\n";
}

} // namespace

std::optional<LoadedText> LoadDocumentText(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem) *problem = QString("Impossible de lire le fichier %1").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    LoadedText loaded;
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    loaded.text = utf8(mark ? bytes.mid(3) : bytes);
    if (utf8.hasError()) {
        loaded.format.encoding = TextFormat::Encoding::Windows1252;
        loaded.text = DecodeWindows1252(bytes);
    } else {
        loaded.format.byteOrderMark = mark;
    }
    loaded.format.lineEnd = MostUsedLineEnd(bytes);
    loaded.text.replace("\r\n", "\n");
    loaded.text.replace('\r', '\n');
    loaded.nulCount = static_cast<int>(loaded.text.count(QChar(0)));
    loaded.text.replace(QChar(0), QChar(kNulPlaceholder));
    return loaded;
}

std::optional<QByteArray> EncodeText(const QString& text, const TextFormat& format,
                                     QString* unencodable) {
    QString lines = text;
    if (!lines.isEmpty() && !lines.endsWith('\n')) lines += '\n';
    if (format.lineEnd != "\n") lines.replace('\n', format.lineEnd);
    if (format.encoding == TextFormat::Encoding::Windows1252)
        return EncodeWindows1252(lines, unencodable);
    QByteArray bytes = lines.toUtf8();
    if (format.byteOrderMark) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

bool WriteDocument(const QString& path, const QByteArray& bytes, QString* problem) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (problem) *problem = QString("Impossible d'écrire le fichier %1").arg(path);
    return false;
}

std::optional<QString> LoadText(const QString& path, QString* problem) {
    std::optional<LoadedText> loaded = LoadDocumentText(path, problem);
    if (!loaded) return std::nullopt;
    return std::move(loaded->text);
}

bool SaveText(const QString& path, const QString& text, QString* problem) {
    return WriteDocument(path, *EncodeText(text, TextFormat(), nullptr), problem);
}

bool SaveExchangeFile(const QString& path, const QString& text, QString* problem) {
    const QByteArray bytes = *EncodeText(text, TextFormat(), nullptr);
    std::string error;
    if (writeFileAtomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                            &error))
        return true;
    if (problem) *problem = QString::fromStdString(error);
    return false;
}

std::optional<QString> FirstLine(const QString& path) {
    const std::optional<QString> text = LoadText(path, nullptr);
    if (!text) return std::nullopt;
    return text->section('\n', 0, 0);
}

} // namespace orvane
