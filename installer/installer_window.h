// The Installer's window: the folder to install into, the button that copies
// the tree there, and the status bar that follows the copy.
#pragma once

#include <QDialog>
#include <filesystem>

#include "installer_dialogs.h"
#include "menu_entry.h"
#include "tree_copier.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace installer {

class InstallerWindow : public QDialog, private CopyObserver {
    Q_OBJECT
public:
    // `installerFolder` holds the Installer and the tree it copies; the menu
    // entry, when asked for, goes to `menu`.
    InstallerWindow(InstallerDialogs& dialogs, const std::filesystem::path& installerFolder,
           const MenuEntryPlace& menu, QWidget* parent = nullptr);

    // The folder the tree goes into (blanks removed); empty until chosen.
    std::filesystem::path destination;
    bool copyErrors = false;

    // ---- Controls ----
    QPlainTextEdit* instructionsText = nullptr;
    QPushButton* chooseFolderButton = nullptr;
    QLineEdit* chosenFolderEdit = nullptr;
    QLabel* noBlankNote = nullptr;
    QLabel* destinationLabel = nullptr; // where the tree will go, blanks removed
    QCheckBox* menuEntryBox = nullptr;
    QPushButton* installButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* statusPanel = nullptr;

    void onChooseFolder();
    void onInstall();
    void onCancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void folderStarted(const std::filesystem::path& sourceFolder) override;
    void fileFailed(const std::filesystem::path& sourceFile, const std::string& reason) override;
    void stopped(const std::string& message) override;

    void showStatus(const QString& text, const QColor& background);

    InstallerDialogs& dialogs_;
    TreeCopier copier_;
    MenuEntryPlace menu_;
    bool copying_ = false;
};

} // namespace installer
