// The applications-menu entry of an installed Editor.
#include <gtest/gtest.h>

#include "installer_fixture.h"
#include "menu_entry.h"

namespace fs = std::filesystem;
using namespace installer::test;

namespace {

// Finds the first line that starts with the key followed directly by "=": for "Path", the line
// "Path=/srv" gives "/srv". The marker returned otherwise keeps a missing key apart from a key
// with an empty value.
std::string entryValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "<absent>";
}

// An absolute XDG_DATA_HOME is used as it is. When it is unset or relative, .local/share under the
// home folder takes its place, and with neither usable both paths come back empty.
TEST(MenuEntry, GoesToTheUsersDataFolder) {
    const struct {
        const char* xdg;
        const char* home;
        const char* desktop;
        const char* icon;
    } cases[] = {
        {"/d", "/home/e", "/d/applications/orvane2_plus.desktop", "/d/icons/hicolor/scalable/apps/orvane2.svg"},
        {nullptr, "/home/e", "/home/e/.local/share/applications/orvane2_plus.desktop",
         "/home/e/.local/share/icons/hicolor/scalable/apps/orvane2.svg"},
        {"relatif", "/home/e", "/home/e/.local/share/applications/orvane2_plus.desktop",
         "/home/e/.local/share/icons/hicolor/scalable/apps/orvane2.svg"},
        {"", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        const installer::MenuEntryPlace place = installer::menuEntryPlace(c.xdg, c.home);
        EXPECT_EQ(place.desktopFile, fs::path(c.desktop));
        EXPECT_EQ(place.iconFile, fs::path(c.icon));
    }
}

// The Exec value is escaped twice: first as a quoted argument, where a backslash goes before a
// quote, dollar, backquote or backslash, then as a desktop-entry string, where each backslash is
// doubled. So a"b becomes a\"b and then a\\"b, and a single backslash ends as four. A percent sign
// is doubled because it would otherwise start a field code.
TEST(MenuEntry, QuotesAndEscapesThePaths) {
    const std::string text = installer::desktopEntryText("/opt/a\"b/c$d`e\\f%g/orvane2_plus", "/srv/x\\y\nz",
                                                      "/i/orvane2.svg");
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(entryValue(text, "Type"), "Application");
    EXPECT_EQ(entryValue(text, "Exec"), R"("/opt/a\\"b/c\\$d\\`e\\\\f%%g/orvane2_plus")");
    // Path is a plain string and gets the second step only. The line break turns into the two
    // characters \n, which keeps the value on one line.
    EXPECT_EQ(entryValue(text, "Path"), R"(/srv/x\\y\nz)");
    EXPECT_EQ(entryValue(text, "Icon"), "/i/orvane2.svg");
    EXPECT_EQ(entryValue(text, "Terminal"), "false");
}

// The Editor's folder is in capitals here: it must be found all the same, and the entry must carry
// the name as it is on disk.
TEST(MenuEntry, WritesTheEntryAndTheIconForTheInstalledEditor) {
    Sandbox box;
    const fs::path root = box.root() / "orvane";
    writeFile(root / "LW_EDITEUR" / "orvane2_plus", "#!/bin/sh\n", fs::perms(0755));
    const installer::MenuEntryPlace place = installer::menuEntryPlace((box.root() / "data").c_str(), nullptr);
    std::string error;

    ASSERT_TRUE(installer::writeMenuEntry(root, place, &error)) << error;

    const std::string entry = readFile(place.desktopFile);
    // The expected value is only put in quotes, which works as long as the sandbox path holds no
    // character that needs escaping.
    EXPECT_EQ(entryValue(entry, "Exec"), "\"" + (root / "LW_EDITEUR" / "orvane2_plus").string() + "\"");
    EXPECT_EQ(entryValue(entry, "Path"), (root / "LW_EDITEUR").string());
    EXPECT_EQ(entryValue(entry, "Icon"), place.iconFile.string());
    const std::string icon = readFile(place.iconFile);
    EXPECT_EQ(icon, installer::kIconSvg);
    EXPECT_NE(icon.find("<svg"), std::string::npos);
    EXPECT_NE(icon.find("</svg>"), std::string::npos);
}

// First the program is missing, and no entry may be left behind. Then the program exists but the
// entry's folder cannot be created.
TEST(MenuEntry, FailsWithAReasonWhenTheEditorOrTheFolderIsMissing) {
    Sandbox box;
    std::string error;
    const installer::MenuEntryPlace place = installer::menuEntryPlace((box.root() / "data").c_str(), nullptr);
    EXPECT_FALSE(installer::writeMenuEntry(box.root() / "vide", place, &error));
    EXPECT_NE(error.find("programme introuvable"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(place.desktopFile));

    writeFile(box.root() / "orvane" / "Lw_editeur" / "orvane2_plus", "#!/bin/sh\n", fs::perms(0755));
    // A plain file serves as the data folder, so no applications folder can be made below it.
    // Unlike a folder without write permission, this also fails for root.
    writeFile(box.root() / "bloque", "un fichier, pas un dossier");
    const installer::MenuEntryPlace blocked = installer::menuEntryPlace((box.root() / "bloque").c_str(), nullptr);
    EXPECT_FALSE(installer::writeMenuEntry(box.root() / "orvane", blocked, &error));
    EXPECT_EQ(error.rfind("Impossible de créer le raccourci dans le menu : ", 0), 0u) << error;
}

} // namespace
