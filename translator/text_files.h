// Text files of lines, as the translation reads and writes them. Every
// failure to open, read or write becomes an IoFailure naming the file.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lw {

class OutFile {
public:
    OutFile() = default;
    // Creates (or empties) the file.
    void Open(const std::filesystem::path& path);
    // Opens the file to add lines at its end.
    void OpenAppend(const std::filesystem::path& path);
    void Line(const std::string& text); // text and a line end
    void Text(const std::string& text); // text alone
    void Close();
    bool IsOpen() const { return out_.is_open(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
};

// Every line of a file, without line ends ("\r" before "\n" dropped too).
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// Removes the file if it exists; never fails.
void EraseFile(const std::filesystem::path& path);

} // namespace lw
