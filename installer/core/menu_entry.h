// The applications-menu entry that starts the Editor of an installed tree,
// with our icon, in the user's own data folder (freedesktop rules).
#pragma once

#include <filesystem>
#include <string>

namespace installer {

struct MenuEntryPlace {
    std::filesystem::path desktopFile; // .../applications/orvane2_plus.desktop
    std::filesystem::path iconFile;    // .../icons/hicolor/scalable/apps/orvane2.svg
};

// Where the entry goes: $XDG_DATA_HOME when it is an absolute path, otherwise
// $HOME/.local/share. Empty paths when neither is usable.
MenuEntryPlace menuEntryPlace(const char* xdgDataHome, const char* home);

// The text of the entry that starts `program` from `workingFolder`.
std::string desktopEntryText(const std::filesystem::path& program,
                             const std::filesystem::path& workingFolder,
                             const std::filesystem::path& icon);

// Writes the icon and the entry for the Editor of the tree installed in
// `installRoot`. On failure returns false with a French reason in `error`.
bool writeMenuEntry(const std::filesystem::path& installRoot, const MenuEntryPlace& place,
                    std::string* error);

// Our icon (SVG).
extern const char* const kIconSvg;

} // namespace installer
