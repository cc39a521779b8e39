// Runs of executer inside the tests: a temporary exchange folder holding the
// working file, the algorithm's input in a file read as standard input would
// be, and what the run leaves behind.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/exchange_files.h"
#include "console/run_thread.h"
#include "console/stream_terminal.h"
#include "io/command_line.h"
#include "session.h"

namespace executer::test {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RunFolder {
public:
    RunFolder() {
        char pattern[] = "/tmp/executer_run_XXXXXX";
        dir_ = mkdtemp(pattern);
        fs::create_directories(dir_ / orvane::exchange::kFolder);
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    fs::path exchange() const { return dir_ / orvane::exchange::kFolder; }
    fs::path work() const { return exchange() / orvane::exchange::kWorkingFile; }
    std::string file(const char* name) const { return readText(exchange() / name); }

    // Runs `algorithm` on `input` with the command words after the working
    // file ("F F 2", "V V", "V F 3"); `output` receives standard output.
    orvane::StatusReport run(const std::string& algorithm, const std::string& input = "",
                             const std::string& words = "F F 2", std::string* output = nullptr,
                             const std::atomic<bool>* stop = nullptr) {
        writeText(work(), algorithm);
        writeText(dir_ / "entree.txt", input);
        const int fd = ::open((dir_ / "entree.txt").c_str(), O_RDONLY);
        char* captured = nullptr;
        std::size_t size = 0;
        std::FILE* out = ::open_memstream(&captured, &size);
        orvane::StatusReport report;
        {
            StreamTerminal terminal(fd, out, stop);
            const ParsedCommandLine line = parseCommandLine({work().string(), words});
            // On a thread of its own, with its large stack, as the program runs it.
            RunThread thread([&](const ThreadStack& stack) {
                SessionSettings settings;
                settings.stop = stop;
                settings.seed = 1;
                settings.stackBase = stack.base;
                settings.stackSize = stack.size;
                report = runSession(*line.line, terminal, settings);
            });
            thread.join();
            terminal.flush();
        }
        std::fclose(out);
        if (output) *output = std::string(captured, size);
        std::free(captured);
        ::close(fd);
        return report;
    }

private:
    fs::path dir_;
};

} // namespace executer::test
