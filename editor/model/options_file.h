// The options file "Lw_editeur/options.txt": three lines, each one whole
// number: the editor's background colour, its pen colour and its font size.
// Colours are in the 0x00BBGGRR form, or a system-colour code (0x80000000 plus
// an index), which is written as a negative number.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

struct EditorOptions {
    int background = 16640215; // light blue
    int pen = 0;               // black
    int fontSize = 10;
    bool operator==(const EditorOptions&) const = default;
};

// The font sizes the file may hold.
inline constexpr int kSmallestFont = 6;
inline constexpr int kLargestFont = 72;

class OptionsFile {
  public:
    // Reads the three numbers; nullopt (with a French message naming the file
    // and the line in problem) when the file is missing or unreadable, a line
    // is missing or does not start with a number, or the font size is out of
    // bounds.
    static std::optional<EditorOptions> Load(const QString& path, QString* problem);
    // Writes the three numbers atomically; false (with a message) on failure.
    static bool Save(const QString& path, const EditorOptions& options, QString* problem);
    // The text written for the options.
    static QByteArray Text(const EditorOptions& options);
};

} // namespace orvane
