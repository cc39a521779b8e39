// Text files of lines, as the translation reads and writes them. Every
// failure to open, read or write becomes an IoFailure naming the file.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// Lines are gathered in memory and written in large blocks; Close writes the
// rest.
class OutFile {
public:
    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile();
    // Creates (or empties) the file.
    void Open(const std::filesystem::path& path);
    // Opens the file to add lines at its end.
    void OpenAppend(const std::filesystem::path& path);
    void Line(std::string_view text); // text and a line end
    void Text(std::string_view text); // text alone
    void Close();
    bool IsOpen() const { return out_.is_open(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    static constexpr size_t kPendingLimit = 1 << 16;
    void Flush();

    std::filesystem::path path_;
    std::ofstream out_;
    std::string pending_; // written lines not yet handed to out_
};

// Every line of a file, without line ends ("\r" before "\n" dropped too).
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// The same lines, as views into the file's text held by the object (which
// therefore is neither copied nor moved).
class TextLines {
public:
    explicit TextLines(const std::filesystem::path& path);
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    const std::vector<std::string_view>& Lines() const { return lines_; }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};

// Removes the file if it exists; never fails.
void EraseFile(const std::filesystem::path& path);

} // namespace lw
