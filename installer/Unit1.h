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

class TForm1 : public QDialog, private orvane::CopyObserver {
    Q_OBJECT
public:
    // `installerFolder` holds the Installer and the tree it copies; the menu
    // entry, when asked for, goes to `menu`.
    TForm1(orvane::InstallerDialogs& dialogs, const std::filesystem::path& installerFolder,
           const orvane::MenuEntryPlace& menu, QWidget* parent = nullptr);

    // The folder the tree goes into (blanks removed); empty until chosen.
    std::filesystem::path Destination;
    bool CopyErrors = false;

    // ---- Controls ----
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelDestination = nullptr; // where the tree will go, blanks removed
    QCheckBox* CheckBoxMenu = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Panel1 = nullptr;

    void BitBtn2Click();
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FolderStarted(const std::filesystem::path& sourceFolder) override;
    void FileFailed(const std::filesystem::path& sourceFile, const std::string& reason) override;
    void Stopped(const std::string& message) override;

    void ShowStatus(const QString& text, const QColor& background);

    orvane::InstallerDialogs& dialogs_;
    orvane::TreeCopier copier_;
    orvane::MenuEntryPlace menu_;
    bool copying_ = false;
};
