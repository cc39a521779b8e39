/*
 * Keeps two fixed tables of names and colour values, and searches whichever table the caller
 * passes. The spans handed out point at constant arrays, so they stay valid for the whole run.
 */
#include "colour_names.h"

#include <array>

namespace orvane {
namespace {

constexpr std::array<NamedColour, 11> kBackgrounds = {{
    {"Couleur origine", 0xFFE1E1},
    {"Blanc", 0xFFFFFF},
    {"Noir", 0x000000},
    {"Jaune", 0x00FFFF},
    {"Rouge", 0x0000FF},
    {"Bleu", 0xFF0000},
    {"Vert clair", 0x00FF00},
    {"Vert foncé", 0x008000},
    {"Gris", 0x808080},
    {"Gris clair", kSystemMenuColour},
    {"Violet", 0xFF00FF},
}};

// "Vert" here has the value that the backgrounds call "Vert foncé", so look a name up in its own
// table.
constexpr std::array<NamedColour, 8> kPens = {{
    {"Noir", 0x000000},
    {"Jaune", 0x00FFFF},
    {"Rouge", 0x0000FF},
    {"Bleu", 0xFF0000},
    {"Blanc", 0xFFFFFF},
    {"Vert", 0x008000},
    {"Gris", 0x808080},
    {"Violet", 0xFF00FF},
}};

} // namespace

std::span<const NamedColour> BackgroundColours() {
    return kBackgrounds;
}

std::span<const NamedColour> PenColours() {
    return kPens;
}

// An optional is needed because a colour value can itself be negative, as kSystemMenuColour is.
std::optional<int> FindColour(std::span<const NamedColour> colours, const QString& name) {
    for (const NamedColour& colour : colours)
        if (QString::fromUtf8(colour.name) == name) return colour.value;
    return std::nullopt;
}

} // namespace orvane
