// Text files of lines, as the translation reads and writes them. Every
// failure to open, read or write becomes an IoFailure naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace translator {

// Lines are gathered in memory and written in large blocks; Close writes the
// rest. Each Open makes a new file: whatever stood under the name (a file of
// an earlier run, a symbolic or hard link, a pipe) is replaced, never written
// through. A file that may not be written is left alone and is an error.
class OutFile {
public:
    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile();
    void open(const std::filesystem::path& path);
    void line(std::string_view text); // text and a line end
    void text(std::string_view text); // text alone
    void close();
    // Closes the file without writing what is still gathered (the file is
    // about to be erased).
    void discard();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

private:
    static constexpr size_t kPendingLimit = 1 << 16;
    void flush();
    bool writeAll(std::string_view bytes);

    std::filesystem::path path_;
    int fd_ = -1;
    std::string pending_; // written lines not yet handed to the file
};

// Every line of a file, without line ends ("\r" before "\n" dropped too).
std::vector<std::string> readLines(const std::filesystem::path& path);

// The same lines, as views into the file's text held by the object (which
// therefore is neither copied nor moved).
class TextLines {
public:
    explicit TextLines(const std::filesystem::path& path);
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    const std::vector<std::string_view>& lines() const { return lines_; }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};

// Removes the file if it exists; never fails.
void eraseFile(const std::filesystem::path& path);

} // namespace translator
