/*
 * Converts between Windows-1252 bytes and UTF-16 text. Decoding never fails, since the table has
 * an entry for each byte from 0x80 to 0x9F and the other bytes keep their value. Encoding searches
 * the same table backwards and gives either the complete bytes or the characters it could not
 * write.
 */
#include "windows1252.h"

namespace orvane {
namespace {

// The characters of bytes 0x80 to 0x9F; the others are Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+0080 to U+009F go through the table too: U+0081 is listed and gives 0x81, U+0080 is not and
// gives nullopt.
std::optional<char> Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, 0xE9 would otherwise be negative and end up as U+FFE9 instead of
        // U+00E9.
        const auto u = static_cast<unsigned char>(b);
        text += QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return text;
}

std::optional<QByteArray> EncodeWindows1252(const QString& text, QString* unencodable) {
    QByteArray bytes;
    bytes.reserve(text.size());
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const std::optional<char> b = Byte(text[i].unicode())) {
            bytes += *b;
            continue;
        }
        // A character outside the 16-bit plane is written as a pair.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString c = text.mid(i, length);
        if (!missing.contains(c)) missing += c;
        // Skips the low half of a pair, which would otherwise be reported again on its own.
        i += length - 1;
    }
    if (missing.isEmpty()) return bytes;
    if (unencodable) *unencodable = missing;
    return std::nullopt;
}

} // namespace orvane
