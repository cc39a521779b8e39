// A small installation tree in a temporary folder, and what the tests read
// back from a copy of it. Shared by the core and window tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace installer::test {

namespace fs = std::filesystem;

inline void writeFile(const fs::path& file, const std::string& text, fs::perms mode = fs::perms(0644)) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    fs::permissions(file, mode);
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool runningAsRoot() { return ::geteuid() == 0; }

// A fresh folder, removed with everything in it (write bits given back first).
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "orvane_installer_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        root_ = pattern;
    }
    ~Sandbox() {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// Lays out <installerFolder>/Repertoires_Installation: programs with run bits,
// data files, a nested help page, an empty exchange folder and a file that is
// read-only in the source. Returns the tree's folder.
inline fs::path makeSourceTree(const fs::path& installerFolder, bool withEditorFolder = true) {
    const fs::path tree = installerFolder / "Repertoires_Installation";
    if (withEditorFolder) {
        writeFile(tree / "Lw_editeur" / "orvane2_plus", "#!/bin/sh\necho editeur\n", fs::perms(0755));
        writeFile(tree / "Lw_editeur" / "options.txt", "16640215\n0\n10\n");
    }
    writeFile(tree / "lw_pascal" / "lw_vers_pascal", "#!/bin/sh\necho traducteur\n", fs::perms(0755));
    writeFile(tree / "lw_pascal" / "implementations_pascal.txt", "$$DEBUT\nbibliotheque\n");
    writeFile(tree / "Lw_expose" / "W" / "Index.htm", "<html>aide</html>\n");
    writeFile(tree / "Lw_exemples" / "Somme.Alg", "ALGORITHME Somme\n", fs::perms(0444));
    fs::create_directories(tree / "Lw_Tmp");
    return tree;
}

// Every entry under `root`: folders as "dir/", files with their content.
inline std::map<std::string, std::string> treeContents(const fs::path& root) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.is_directory())
            contents[relative + "/"] = "";
        else
            contents[relative] = readFile(entry.path());
    }
    return contents;
}

inline bool hasRunBit(const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

} // namespace installer::test
