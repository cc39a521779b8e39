// Helpers of the runtime and input/output tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/run_error.h"

namespace executer::test {

// A folder of its own under /tmp, removed at the end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/executer_test_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// The message of the fault or stop that f ends with, or "(pas d'erreur)".
inline std::string faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RunError& e) {
        return e.what();
    } catch (const RunStopped& e) {
        return e.what();
    }
    return "(pas d'erreur)";
}

} // namespace executer::test
