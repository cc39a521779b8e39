// The colours that the look dialogs offer, by name, and their values in the
// options file (0x00BBGGRR, or a system-colour code).
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace orvane {

// The desktop's menu colour, as a system-colour code.
inline constexpr int kSystemMenuColour = static_cast<int>(0x80000004u);

struct NamedColour {
    const char* name; // UTF-8, as the dialog shows it
    int value;
};

// The editor's background colours, in the order the dialog lists them.
std::span<const NamedColour> BackgroundColours();
// The pen colours, in the order the dialog lists them.
std::span<const NamedColour> PenColours();
// The value of the colour named exactly so (letter case included).
std::optional<int> FindColour(std::span<const NamedColour> colours, const QString& name);

} // namespace orvane
