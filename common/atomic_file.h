// Writing a whole file so that readers never see half of it.
//
// The bytes go to a fresh file beside the target (created exclusively, never
// through an existing name), which is then renamed over the target. A
// symbolic link planted under the target's name is replaced, never followed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// Writes `bytes` as the whole content of `file`. On failure the target is left
// as it was, no temporary file stays behind, and `error` (when given) receives
// a French reason.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

// Copies the regular file `source` onto `target` the same way. The copy keeps
// the source's permission bits (run bits included), made readable and
// writable by its owner so that a later copy can replace it.
bool copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error = nullptr);

// The reason for a system error code (errno), in French.
std::string reasonInFrench(int code);

} // namespace orvane
