// The installation itself, without any window: where the tree may go, the
// copy of every folder and file of the source tree, and the file that tells
// the Editor where it was installed.
#pragma once

#include <filesystem>
#include <string>

namespace installer {

// What a copy reports while it runs (the window's status bar and message
// boxes, or the console).
class CopyObserver {
public:
    virtual ~CopyObserver() = default;
    // The copy of a source folder begins.
    virtual void folderStarted(const std::filesystem::path& sourceFolder) = 0;
    // A file could not be copied; the copy goes on with the next one.
    virtual void fileFailed(const std::filesystem::path& sourceFile, const std::string& reason) = 0;
    // The installation cannot go on (a folder that cannot be created, the
    // root file that cannot be written). Nothing copied so far is removed.
    virtual void stopped(const std::string& message) = 0;
};

struct InstallOutcome {
    int failedFiles = 0;
    bool stopped = false;
    bool ok() const { return failedFiles == 0 && !stopped; }
};

// The folder the user chose, as the installation uses it: every blank
// removed, made absolute from `currentFolder`, without a final '/'.
std::filesystem::path destinationFromChoice(const std::string& chosen,
                                            const std::filesystem::path& currentFolder);

// The folder holding the running program.
std::filesystem::path runningProgramFolder();

class TreeCopier {
public:
    // `sourceTree` is copied; `installerFolder` holds the Installer.
    TreeCopier(std::filesystem::path sourceTree, std::filesystem::path installerFolder);

    const std::filesystem::path& sourceTree() const { return sourceTree_; }

    // Whether the tree may be installed into `destination`: not the source
    // tree, nothing inside it, not the Installer's folder (symbolic links
    // resolved), and a name without control characters (it becomes one line
    // of the root file).
    bool accepts(const std::filesystem::path& destination) const;

    // Copies the whole source tree into `destination` (folders included, even
    // empty ones; program files keep their run bits), then writes the root
    // file. Folders of the destination are matched whatever their letter case.
    InstallOutcome install(const std::filesystem::path& destination, CopyObserver& observer) const;

private:
    std::filesystem::path sourceTree_;
    std::filesystem::path installerFolder_;
};

} // namespace installer
