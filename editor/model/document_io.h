// Reading and writing the text files of the Editor: documents, the working
// file, the last-file record, translations. Files are written whole or not at
// all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// How a document is written on disk; it is saved back the way it was read.
struct TextFormat {
    enum class Encoding { Utf8, Windows1252 };
    Encoding encoding = Encoding::Utf8;
    QString lineEnd = "\n";     // "\n", "\r\n" or "\r"
    bool byteOrderMark = false; // UTF-8 only
    bool operator==(const TextFormat&) const = default;
};

// What stands in the text for each NUL byte of a file: the editor control
// would end the text there.
inline constexpr char16_t kNulPlaceholder = u'\u2400'; // ␀

struct LoadedText {
    QString text; // "\n" line ends, placeholders for NUL bytes
    TextFormat format;
    int nulCount = 0; // NUL bytes replaced by the placeholder
};

// Reads a text file. Valid UTF-8 is UTF-8 (a byte-order mark is noted and
// left out); anything else is Windows-1252. The line end is the one the file
// uses most. nullopt (with a message) when the file cannot be read.
std::optional<LoadedText> LoadDocumentText(const QString& path, QString* problem);

// The bytes of a text in a format, every line ended by the format's line end.
// nullopt when the encoding cannot write some characters of the text; they
// go, each once, to unencodable.
std::optional<QByteArray> EncodeText(const QString& text, const TextFormat& format,
                                     QString* unencodable);

// Writes bytes atomically: the old file stays whole if the write fails.
// false (with a message) on failure.
bool WriteDocument(const QString& path, const QByteArray& bytes, QString* problem);

// The text of a file, as LoadDocumentText reads it.
std::optional<QString> LoadText(const QString& path, QString* problem);

// Writes the text in UTF-8, each line ended by "\n", atomically.
bool SaveText(const QString& path, const QString& text, QString* problem);

// Writes a file of the exchange folder (the working file, the last-file
// record) in UTF-8 with "\n" line ends: a fresh file replaces the old one,
// and a link planted under its name is replaced, never followed.
bool SaveExchangeFile(const QString& path, const QString& text, QString* problem);

// The first line of a file, or nullopt when it cannot be read.
std::optional<QString> FirstLine(const QString& path);

} // namespace orvane
