// The presentation texts of the environment window ("envw22.txt",
// "demo2.txt"): single-byte Windows-1252 files, read whole and converted.
#pragma once

#include <QString>
#include <optional>

namespace orvane {

// Larger files are refused: a presentation text is a few pages.
inline constexpr qint64 kPresentationMaxBytes = 1024 * 1024;

// The text of the file, its line ends made "\n". nullopt when it cannot be
// read, with a French message naming the file and the reason in problem.
std::optional<QString> LoadPresentationText(const QString& path, QString* problem);

} // namespace orvane
