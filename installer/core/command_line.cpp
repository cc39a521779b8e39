/*
 * Reads the command line and carries out an installation without a window. parseCommandLine only
 * sorts the arguments into a mode and its values; runConsoleInstall then does the work for the
 * console mode, with ConsoleObserver printing what the copier reports. Progress and the final
 * status go to one stream and errors to the other, and the exit code sums up the copy and the menu
 * entry together.
 */
#include "command_line.h"

#include "installer_texts.h"
#include "tree_copier.h"

namespace fs = std::filesystem;

namespace installer {

const char* const kUsage =
    "Utilisation : installer                          ouvre la fenêtre d'installation\n"
    "              installer --destination DOSSIER    installe sans fenêtre dans DOSSIER\n"
    "                        [--menu]                 et crée le raccourci dans le menu\n";

namespace {

// Starts from a fresh CommandLine, so a refused line carries no values read before the error.
CommandLine wrong(const std::string& error) {
    CommandLine line;
    line.mode = CommandLine::Mode::Wrong;
    line.error = error;
    return line;
}

// Prints what the window would show.
class ConsoleObserver : public CopyObserver {
public:
    ConsoleObserver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    void folderStarted(const fs::path& sourceFolder) override {
        // Uses string() because streaming a path directly would put it in quotes.
        out_ << texts::kCopyingFolder << sourceFolder.string() << '\n';
    }
    void fileFailed(const fs::path& sourceFile, const std::string& reason) override {
        err_ << texts::kFailedFile << sourceFile.string() << " : " << reason << '\n';
    }
    void stopped(const std::string& message) override { err_ << message << '\n'; }

private:
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace

// line := "--help" | [ "--destination" DIR | "--destination=" DIR ] [ "--menu" ]
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool hasDestination = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Ends the reading at once: whatever follows is not checked, but an error met earlier has
        // already been returned.
        if (a == "--help" || a == "-h") {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        if (a == "--menu") {
            line.menuEntry = true;
        } else if (a == "--destination" || a.rfind("--destination=", 0) == 0) {
            if (hasDestination) return wrong("--destination est donné deux fois");
            if (a == "--destination") {
                if (i + 1 == arguments.size()) return wrong("--destination attend un dossier");
                // Steps over the value, so that the loop does not read it as an option.
                line.destination = arguments[++i];
            } else {
                // Drops the 14 characters of the prefix: "--destination=/opt/x" leaves "/opt/x".
                line.destination = a.substr(std::string("--destination=").size());
            }
            // Catches both "--destination=" with nothing after it and an empty separate argument.
            if (line.destination.empty()) return wrong("--destination attend un dossier");
            hasDestination = true;
        } else {
            return wrong("argument inconnu : " + a);
        }
    }
    // Checked after the loop, so --menu may come before or after --destination.
    if (line.menuEntry && !hasDestination) return wrong("--menu va avec --destination");
    line.mode = hasDestination ? CommandLine::Mode::Console : CommandLine::Mode::Window;
    return line;
}

int runConsoleInstall(const CommandLine& line, const fs::path& installerFolder,
                      const fs::path& currentFolder, const MenuEntryPlace& menu, std::ostream& out,
                      std::ostream& err) {
    const TreeCopier copier(installerFolder / texts::kSourceTreeName, installerFolder);
    const fs::path destination = destinationFromChoice(line.destination, currentFolder);
    // Refused before anything is created; this is the only way to exit code 2.
    if (!copier.accepts(destination)) {
        err << texts::kOtherFolder << " : " << destination.string() << '\n';
        return 2;
    }
    out << texts::kCopying << '\n';
    ConsoleObserver observer(out, err);
    const InstallOutcome outcome = copier.install(destination, observer);
    bool ok = outcome.ok();
    out << (outcome.stopped ? texts::kStopped
            : ok            ? texts::kDone
                            : texts::kDoneWithErrors)
        << " : " << destination.string() << '\n';
    // The final status of the copy is already printed at this point. A menu entry that fails adds
    // its reason on `err` and turns the exit code to 1, but the installed tree stays.
    if (ok && line.menuEntry) {
        std::string error;
        if (writeMenuEntry(destination, menu, &error))
            out << "Raccourci créé : " << menu.desktopFile.string() << '\n';
        else {
            err << error << '\n';
            ok = false;
        }
    }
    out.flush();
    return ok ? 0 : 1;
}

} // namespace installer
