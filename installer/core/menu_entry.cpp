/*
 * Creates the applications-menu entry and its icon for an installed tree. menuEntryPlace works out
 * the two file paths from the environment, desktopEntryText builds the text with its escaping, and
 * writeMenuEntry checks the installed program before it writes anything. An empty place is how an
 * unusable environment is passed from the first step to the last.
 */
#include "menu_entry.h"

#include <system_error>

#include "atomic_file.h"
#include "install_paths.h"
#include "installer_texts.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// A value of type string: backslashes and control characters escaped.
std::string escapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// One argument of an Exec line: always quoted, with the characters that
// quoting does not protect escaped, and '%' doubled (it starts field codes).
std::string execArgument(const std::string& argument) {
    // With escapeValue applied afterwards, a backslash in the path is escaped twice: one becomes
    // two here, then four in the file. A '%' becomes "%%" and is not touched again.
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

} // namespace

// Either pointer may be null. A relative or empty XDG_DATA_HOME is passed over in favour of HOME:
// with HOME=/home/u the data folder is /home/u/.local/share.
MenuEntryPlace menuEntryPlace(const char* xdgDataHome, const char* home) {
    fs::path data;
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        data = xdgDataHome;
    else if (home && fs::path(home).is_absolute())
        data = fs::path(home) / ".local" / "share";
    else
        return {};
    return {data / "applications" / (std::string(texts::kEditorProgram) + ".desktop"),
            data / "icons" / "hicolor" / "scalable" / "apps" / "orvane2.svg"};
}

// Exec is a command line inside a string value, so it is quoted first and escaped second; the
// other order would leave the quoting's own backslashes unescaped. Path and Icon are plain values
// and only need the second step.
std::string desktopEntryText(const fs::path& program, const fs::path& workingFolder,
                             const fs::path& icon) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=Orvane 2 +\n"
           "GenericName=Éditeur d'algorithmes W\n"
           "Comment=Écrire, exécuter, simuler et traduire des algorithmes W\n"
           "Exec=" + escapeValue(execArgument(program.string())) + "\n"
           "Path=" + escapeValue(workingFolder.string()) + "\n"
           "Icon=" + escapeValue(icon.string()) + "\n"
           "Terminal=false\n"
           "Categories=Education;ComputerScience;\n"
           "StartupWMClass=" + texts::kEditorProgram + "\n";
}

bool writeMenuEntry(const fs::path& installRoot, const MenuEntryPlace& place, std::string* error) {
    auto failed = [&](const std::string& reason) {
        // `error` may be null when the caller only wants the result.
        if (error) *error = "Impossible de créer le raccourci dans le menu : " + reason;
        return false;
    };
    if (place.desktopFile.empty()) return failed("dossier personnel inconnu (HOME)");
    const fs::path program = orvane::resolveUnderRoot(
        installRoot, std::string(texts::kEditorFolder) + "/" + texts::kEditorProgram);
    std::error_code ec;
    // Stops before any folder is made, so no entry is left pointing to a missing program.
    if (!fs::is_regular_file(program, ec)) return failed("programme introuvable, " + program.string());
    // Folders that already exist are not an error here.
    for (const fs::path& folder : {place.desktopFile.parent_path(), place.iconFile.parent_path()}) {
        fs::create_directories(folder, ec);
        if (ec) return failed("dossier " + folder.string() + " : " + orvane::reasonInFrench(ec.value()));
    }
    std::string reason;
    // The icon goes first and the entry last: if the icon cannot be written, the entry that would
    // name it is not written either.
    if (!orvane::writeFileAtomically(place.iconFile, kIconSvg, &reason) ||
        !orvane::writeFileAtomically(place.desktopFile,
                             desktopEntryText(program, program.parent_path(), place.iconFile), &reason))
        return failed(reason);
    return true;
}

} // namespace installer
