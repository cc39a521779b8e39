// Every dialog the Installer's window opens goes through InstallerDialogs:
// the program uses the Qt boxes below, the tests script the answers.
#pragma once

#include <QString>

class QWidget;

namespace installer {

class InstallerDialogs {
public:
    virtual ~InstallerDialogs() = default;
    // Error box with OK.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // Folder choice: the chosen folder, or "" when cancelled.
    virtual QString folderName(QWidget* parent, const QString& title, const QString& folder) = 0;
};

class QtInstallerDialogs : public InstallerDialogs {
public:
    void error(QWidget* parent, const QString& text) override;
    QString folderName(QWidget* parent, const QString& title, const QString& folder) override;
};

} // namespace installer
