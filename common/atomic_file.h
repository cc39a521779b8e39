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

} // namespace orvane
