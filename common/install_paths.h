// Paths under the installation root.
//
// The programs spell the same folders and files in several letter cases
// ("Lw_Tmp" and "lw_Tmp", "Chemin.txt" and "chemin.txt"...). On a
// case-sensitive file system every such path goes through resolveUnderRoot:
// each component matches an existing entry whatever its case, and a component
// that does not exist yet takes the one canonical spelling listed in
// install_paths.cpp, so that a file is always created under one name.
#pragma once

#include <filesystem>
#include <string>

namespace orvane {

// The canonical spelling of a known tree folder or file name, looked up
// without regard to case; an unknown name is returned unchanged.
std::string canonicalName(const std::string& name);

// Resolves `relative` (components separated by '/' or '\') under `root`.
std::filesystem::path resolveUnderRoot(const std::filesystem::path& root,
                                       const std::string& relative);

// Splits a path written with '/' or '\' separators into a generic path.
std::filesystem::path pathFromAnySeparators(const std::string& text);

} // namespace orvane
