/*
 * Copies the installation tree into the chosen folder and then records that folder in the root
 * file. TreeCopier holds the two source folders, and each call to install makes an InstallationRun
 * that keeps the outcome and tells the observer. Problems have two levels: fail() counts an entry
 * and lets the copy go on, while stop() and a root file that cannot be written end the run. A
 * false result travels up through the recursion to install.
 */
#include "tree_copier.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "atomic_file.h"
#include "install_paths.h"
#include "installer_texts.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// Deeper than any real tree; a deeper one is a loop or a mistake.
constexpr int kMaxDepth = 64;

// The destination may not exist yet, so only the part that exists has its links resolved. If even
// that fails, the path is just tidied as text.
fs::path canonicalOrSelf(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : resolved;
}

// Compares whole path components, so /a/bc is not inside /a/b, as a comparison of text would say.
// A folder counts as inside itself.
bool isInside(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue; // a final '/'
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// One installation: the destination, what happened so far, who is told.
class InstallationRun {
public:
    InstallationRun(const fs::path& destination, CopyObserver& observer)
        : destination_(destination), observer_(observer) {}

    // ensureFolders: creates every missing folder of `folder`, from the root
    // down. Reports and returns false when one cannot be created.
    bool ensureFolders(const fs::path& folder) {
        fs::path built;
        for (const fs::path& part : folder) {
            built /= part;
            if (part == built.root_path() || part.empty()) continue;
            struct stat info {};
            // stat follows links, so a link to a folder serves as a folder. Anything else under
            // that name stops the run.
            if (::stat(built.c_str(), &info) == 0) {
                if (S_ISDIR(info.st_mode)) continue;
                return stop(built, EEXIST);
            }
            // EEXIST is accepted because another process may have made the folder since the stat.
            if (::mkdir(built.c_str(), 0777) != 0 && errno != EEXIST) return stop(built, errno);
        }
        return true;
    }

    // copyTree: copies `source` (a folder) into `target`, its contents first
    // by name. Returns false when the installation must stop.
    bool copyTree(const fs::path& source, const fs::path& target, int depth) {
        observer_.folderStarted(source);
        if (!ensureFolders(target)) return false;
        // The folder is listed in full before anything is copied. The listing can then be sorted,
        // which gives the same order on each run, and a read error partway leaves none of its
        // entries copied.
        std::vector<fs::directory_entry> entries;
        std::error_code ec;
        for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(*it);
        if (ec) {
            fail(source, orvane::reasonInFrench(ec.value()));
            // An unreadable source folder counts as one failure and the rest of the tree is still
            // copied, hence true.
            return true;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        for (const fs::directory_entry& entry : entries) {
            const fs::path name = entry.path().filename();
            std::error_code kind;
            // is_directory follows links, so the link test is needed to keep the copy from walking
            // through one, perhaps into a loop.
            if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
                // The tree's root has depth 0, so folders down to depth 63 are copied and one at
                // depth 64 is reported and skipped.
                if (depth + 1 >= kMaxDepth) {
                    fail(entry.path(), "dossiers imbriqués trop profondément");
                    continue;
                }
                // An existing folder of the destination is reused whatever
                // its letter case.
                const fs::path child = orvane::resolveUnderRoot(target, name.string());
                if (!copyTree(entry.path(), child, depth + 1)) return false;
            } else if (entry.is_directory(kind)) {
                fail(entry.path(), "lien symbolique vers un dossier, non copié");
            } else {
                copyFile(entry.path(), target / name);
            }
        }
        return true;
    }

    // Writes the root file into the copied tree's editor folder.
    bool writeRootFile() {
        const fs::path file = orvane::resolveUnderRoot(destination_, texts::kRootFile);
        std::error_code ec;
        // The editor folder must have come with the copy; it is not created here, since a tree
        // without it is not a usable installation.
        if (!fs::is_directory(file.parent_path(), ec)) {
            outcome_.stopped = true;
            observer_.stopped("Impossible d'écrire le fichier " + file.string() + " : le dossier " +
                              file.parent_path().string() + " n'existe pas dans l'installation");
            return false;
        }
        std::string error;
        if (!orvane::writeFileAtomically(file, destination_.string() + "\n", &error)) {
            outcome_.stopped = true;
            observer_.stopped(error);
            return false;
        }
        return true;
    }

    InstallOutcome outcome() const { return outcome_; }

private:
    void copyFile(const fs::path& source, const fs::path& target) {
        // A file of the destination that its owner protected is not
        // replaced, as a locked file could not be.
        struct stat info {};
        // lstat looks at the name itself, so a link or a missing target skips this test and goes
        // straight to the copy.
        if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(target.c_str(), W_OK) != 0) {
            fail(source, "le fichier " + target.string() + " est protégé en écriture");
            return;
        }
        std::string error;
        if (!orvane::copyFileAtomically(source, target, &error)) fail(source, error);
    }

    // Also used for folders and links, so failedFiles counts entries that were not copied, not
    // just files.
    void fail(const fs::path& source, const std::string& reason) {
        ++outcome_.failedFiles;
        observer_.fileFailed(source, reason);
    }

    // Returns false so that callers can report and leave in one statement.
    bool stop(const fs::path& folder, int code) {
        outcome_.stopped = true;
        observer_.stopped("Impossible de créer le dossier " + folder.string() + " : " +
                          orvane::reasonInFrench(code));
        return false;
    }

    fs::path destination_;
    CopyObserver& observer_;
    InstallOutcome outcome_;
};

} // namespace

// Blanks go first, then "." and ".." are resolved, then final slashes are dropped: "/opt/Mes
// Outils/../Orvane 2/" gives "/opt/Orvane2". A lone "/" is kept.
fs::path destinationFromChoice(const std::string& chosen, const fs::path& currentFolder) {
    const fs::path given(chosen);
    std::string text = (given.is_absolute() ? given : currentFolder / given).string();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    text = fs::path(text).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return fs::path(text);
}

// The link names the running program whatever the current folder or PATH; the current folder is
// used only when it cannot be read.
fs::path runningProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : program.parent_path();
}

TreeCopier::TreeCopier(fs::path sourceTree, fs::path installerFolder)
    : sourceTree_(std::move(sourceTree)), installerFolder_(std::move(installerFolder)) {}

bool TreeCopier::accepts(const fs::path& destination) const {
    const std::string text = destination.string();
    // A newline in the path would split the line that writeRootFile writes. The unsigned char
    // matters: with a signed char, the bytes of accented letters would be negative and count as
    // control characters.
    if (text.empty() || std::any_of(text.begin(), text.end(),
                                    [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return false;
    const fs::path target = canonicalOrSelf(destination);
    const fs::path source = canonicalOrSelf(sourceTree_);
    // A destination inside the source would make the copy read its own output. With the installer
    // in /m, both /m and /m/Repertoires_Installation/x are refused, but /m/x is accepted.
    return target != canonicalOrSelf(installerFolder_) && !isInside(target, source);
}

// Does not call accepts(); the caller must have done so with the same destination.
InstallOutcome TreeCopier::install(const fs::path& destination, CopyObserver& observer) const {
    InstallationRun run(destination, observer);
    std::error_code ec;
    // Checked before the run starts, so a missing source leaves no empty destination folder
    // behind.
    if (!fs::is_directory(sourceTree_, ec)) {
        InstallOutcome outcome;
        outcome.stopped = true;
        observer.stopped("Le dossier à copier " + sourceTree_.string() + " est introuvable");
        return outcome;
    }
    // The root file comes last because its folder is part of the copied tree. Failed files do not
    // prevent it; only a stopped copy does.
    if (run.copyTree(sourceTree_, destination, 0)) run.writeRootFile();
    return run.outcome();
}

} // namespace installer
