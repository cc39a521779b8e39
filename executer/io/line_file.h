// A text file written line by line during a run (donnees.orw, resultats.orw,
// simulation.orw...). The lines go to a fresh temporary file beside the
// target, which replaces the target at commit(): a reader never sees half a
// file, and a symbolic link planted under the target's name is replaced, not
// followed. A size bound keeps a runaway run from filling the disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace executer {

class LineFile {
public:
    static constexpr std::uint64_t kDefaultLimit = 64u * 1024 * 1024;

    // Opens the temporary file; on failure ok() is false and error() says why.
    explicit LineFile(std::filesystem::path target, std::uint64_t limitBytes = kDefaultLimit);
    ~LineFile(); // commits when commit() was not called
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    void line(std::string_view text);
    // Replaces the target with what was written; false (and error()) on failure.
    bool commit();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& target() const { return target_; }
    std::uint64_t lines() const { return lines_; }
    bool truncated() const { return truncated_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* out_ = nullptr;
    std::uint64_t limit_;
    std::uint64_t bytes_ = 0;
    std::uint64_t lines_ = 0;
    bool truncated_ = false;
    bool committed_ = false;
    std::string error_;
};

} // namespace executer
