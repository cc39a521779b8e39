#include "checker.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "install_paths.h"
#include "translator.h"

namespace lwcheck {
namespace fs = std::filesystem;

namespace {

// A fresh private folder, removed when the check ends.
class PrivateFolder {
public:
    PrivateFolder() {
        std::string pattern = (fs::temp_directory_path() / "lw_check_XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data()))
            throw std::runtime_error("Impossible de créer un dossier temporaire");
        path_ = buffer.data();
    }
    ~PrivateFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

orvane::StatusReport Check(const std::string& workingFile) {
    lw::RunSettings settings = lw::RunSettings::FromArgument(workingFile);
    PrivateFolder scratch;
    settings.exchangeFolder = scratch.Path();
    settings.strictNames = true;
    lw::Translator translator(settings);
    const lw::RunOutcome outcome = translator.Run();
    orvane::StatusReport report;
    if (outcome.kind == lw::RunOutcome::Kind::Success) {
        report.status = 1;
        report.number = 0;
        report.message = "Pas d'erreur";
    } else {
        report.status = 2;
        report.number = outcome.line;
        report.message = outcome.message;
    }
    return report;
}

int Main(const std::string& workingFile) {
    lw::RunSettings settings;
    try {
        settings = lw::RunSettings::FromArgument(workingFile);
    } catch (const std::exception& e) {
        std::cerr << "compiler: " << e.what() << '\n';
        return 2;
    }
    orvane::StatusReport report;
    try {
        report = Check(workingFile);
    } catch (const std::exception& e) {
        report.status = 2;
        report.number = 0;
        report.message = e.what();
    }
    const fs::path statusFile = orvane::resolveUnderRoot(settings.exchangeFolder, "f_erreur.txt");
    if (!orvane::writeStatusFile(statusFile, report)) {
        std::cerr << "compiler: cannot write " << statusFile << '\n';
        return 1;
    }
    return 0;
}

} // namespace lwcheck
