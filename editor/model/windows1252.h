// The Windows-1252 encoding of older classroom files, both ways, without
// loss: the five bytes it leaves undefined stand for the control characters
// U+0081, U+008D, U+008F, U+0090 and U+009D, and are written back as read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

QString DecodeWindows1252(const QByteArray& bytes);

// nullopt when the text holds characters that Windows-1252 cannot write;
// those characters, each once, then go to unencodable.
std::optional<QByteArray> EncodeWindows1252(const QString& text, QString* unencodable);

} // namespace orvane
