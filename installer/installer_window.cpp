/*
 * Builds the dialog that asks for a folder, has the source tree copied there and shows the
 * progress. A chosen folder is cleaned into `destination`, which onInstall() checks with
 * TreeCopier::accepts() before handing it to TreeCopier::install(). The window is itself the
 * observer of the copy: install() is called straight from the button's slot and reports through
 * folderStarted(), fileFailed() and stopped() before it returns. `copying_` spans that time and
 * holds off closing, while `copyErrors` and the returned outcome pick the final status.
 */
#include "installer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "installer_texts.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// The three numbers are taken as red, green and blue, each of which QColor expects within 0 to
// 255.
QColor colour(const std::array<int, 3>& rgb) { return QColor(rgb[0], rgb[1], rgb[2]); }

// The status bar's colour before the final status: dark blue under white text.
const QColor kPanelColour(0x00, 0x00, 0x80);

// fromStdString() reads the bytes as UTF-8. The result is only displayed; the copy itself works on
// the fs::path.
QString fromPath(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

// `dialogs` is kept by reference, so it must outlive the window. The copier receives the tree and
// also the folder above it, because neither is a valid destination.
InstallerWindow::InstallerWindow(InstallerDialogs& dialogs, const fs::path& installerFolder,
               const MenuEntryPlace& menu, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      copier_(installerFolder / texts::kSourceTreeName, installerFolder),
      menu_(menu) {
    setObjectName("Form1");
    setWindowTitle(texts::kCaption);

    instructionsText = new QPlainTextEdit(this);
    instructionsText->setObjectName("Memo1");
    QStringList lines;
    for (const char* line : texts::kInstructions) lines << QString::fromUtf8(line);
    instructionsText->setPlainText(lines.join('\n'));
    instructionsText->setReadOnly(true);
    instructionsText->setEnabled(false);
    // Disabled, but as easy to read as any text.
    QPalette memoPalette = instructionsText->palette();
    // Qt draws a disabled widget with the Disabled colour group, so the Active text and base
    // colours are copied into that group.
    memoPalette.setColor(QPalette::Disabled, QPalette::Text, memoPalette.color(QPalette::Active, QPalette::Text));
    memoPalette.setColor(QPalette::Disabled, QPalette::Base, memoPalette.color(QPalette::Active, QPalette::Base));
    instructionsText->setPalette(memoPalette);
    // Room for one line more than the text has, plus 12 pixels for the frame and margins: 5 lines
    // at a spacing of 16 pixels give 6 * 16 + 12 = 108.
    instructionsText->setFixedHeight(instructionsText->fontMetrics().lineSpacing() * (lines.size() + 1) + 12);

    chooseFolderButton = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), texts::kChooseButton, this);
    chooseFolderButton->setObjectName("BitBtn2");
    chooseFolderButton->setToolTip(texts::kChooseHint);
    chosenFolderEdit = new QLineEdit(this);
    chosenFolderEdit->setObjectName("Edit2");
    chosenFolderEdit->setReadOnly(true);
    noBlankNote = new QLabel(texts::kNoBlankNote, this);
    noBlankNote->setObjectName("Label1");
    destinationLabel = new QLabel(this);
    destinationLabel->setObjectName("LabelDestination");
    destinationLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    destinationLabel->setWordWrap(true);
    menuEntryBox = new QCheckBox(texts::kMenuEntryBox, this);
    menuEntryBox->setObjectName("CheckBoxMenu");
    menuEntryBox->setToolTip(texts::kMenuEntryHint);
    menuEntryBox->setChecked(true);
    installButton = new QPushButton(texts::kInstallButton, this);
    installButton->setObjectName("Button1");
    installButton->setToolTip(texts::kInstallHint);
    installButton->setDefault(true);
    cancelButton = new QPushButton(texts::kCancelButton, this);
    cancelButton->setObjectName("Button2");
    cancelButton->setToolTip(texts::kCancelHint);

    statusPanel = new QLabel(this);
    statusPanel->setObjectName("Panel1");
    statusPanel->setAutoFillBackground(true);
    statusPanel->setMinimumHeight(30);
    statusPanel->setContentsMargins(10, 4, 10, 4);
    statusPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = statusPanel->font();
    bold.setBold(true);
    statusPanel->setFont(bold);
    showStatus(QString(), kPanelColour);

    auto* form = new QWidget(this);
    auto* content = new QVBoxLayout(form);
    content->setContentsMargins(14, 14, 14, 10);
    content->setSpacing(10);
    content->addWidget(instructionsText);
    auto* folder = new QGridLayout;
    folder->setHorizontalSpacing(8);
    folder->setVerticalSpacing(2);
    folder->addWidget(chooseFolderButton, 0, 0);
    folder->addWidget(chosenFolderEdit, 0, 1);
    folder->addWidget(noBlankNote, 1, 1);
    folder->addWidget(destinationLabel, 2, 1);
    folder->setColumnStretch(1, 1);
    content->addLayout(folder);
    content->addWidget(menuEntryBox);
    content->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(installButton);
    buttons->addWidget(cancelButton);
    content->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    // No outer margins, so the status bar reaches the window's edges; the form above it brings its
    // own.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(form, 1);
    outer->addWidget(statusPanel);
    resize(620, sizeHint().height());

    connect(chooseFolderButton, &QPushButton::clicked, this, &InstallerWindow::onChooseFolder);
    connect(installButton, &QPushButton::clicked, this, &InstallerWindow::onInstall);
    connect(cancelButton, &QPushButton::clicked, this, &InstallerWindow::onCancel);
}

void InstallerWindow::onChooseFolder() {
    const QString chosen = dialogs_.folderName(this, texts::kChooseHint, QDir::homePath());
    // Cancelling keeps an earlier choice, with its label and `destination`, as it was.
    if (chosen.isEmpty()) return;
    chosenFolderEdit->setText(chosen);
    // The edit shows the folder as picked, while `destination` holds the cleaned path that is
    // really used. The two can differ, which is why the label below spells out the second one.
    destination = destinationFromChoice(chosen.toStdString(), fs::current_path());
    destinationLabel->setText(texts::kInstallsInto + fromPath(destination));
}

// Runs the whole installation inside one click: two checks that may refuse, the copy, the final
// status, then the menu entry. The window's own event loop gets no turn until this returns, apart
// from the message boxes and the processEvents() call below.
void InstallerWindow::onInstall() {
    if (chosenFolderEdit->text().isEmpty()) {
        dialogs_.error(this, texts::kNoFolder);
        return;
    }
    if (!copier_.accepts(destination)) {
        dialogs_.error(this, texts::kOtherFolder);
        return;
    }
    // Both flags must be set before install(), since its callbacks and any close request arriving
    // meanwhile rely on them.
    copyErrors = false;
    copying_ = true;
    for (QWidget* control : {static_cast<QWidget*>(chooseFolderButton), static_cast<QWidget*>(installButton),
                             static_cast<QWidget*>(cancelButton)})
        control->setEnabled(false);
    showStatus(texts::kCopying, kPanelColour);

    const InstallOutcome outcome = copier_.install(destination, *this);

    // Clicks made during the copy reach the disabled buttons and are dropped.
    QCoreApplication::processEvents();
    // Cleared only after the pending events were handled, so that a close request queued during
    // the copy still meets closeEvent() with the flag set and is ignored.
    copying_ = false;
    // The install button is left disabled: one window performs one installation, and the cancel
    // button now serves to close it.
    chooseFolderButton->setEnabled(true);
    cancelButton->setEnabled(true);
    cancelButton->setText(texts::kCloseButton);
    cancelButton->setToolTip(texts::kCloseHint);
    cancelButton->setFocus();
    // A stop outranks failed files: when both happened, the status tells of the interruption.
    if (outcome.stopped)
        showStatus(texts::kStopped, colour(texts::kErrorColour));
    else if (copyErrors)
        showStatus(texts::kDoneWithErrors, colour(texts::kErrorColour));
    else
        showStatus(texts::kDone, colour(texts::kDoneColour));

    // Comes after the final status because the entry has to point to a complete installation. If
    // writing it fails, a box gives the reason and the status of the copy stays.
    if (outcome.ok() && menuEntryBox->isChecked()) {
        std::string error;
        if (!writeMenuEntry(destination, menu_, &error))
            dialogs_.error(this, QString::fromStdString(error));
    }
}

void InstallerWindow::onCancel() { close(); }

void InstallerWindow::closeEvent(QCloseEvent* event) {
    if (copying_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Passes the bar's present background back in, so only the text changes from folder to folder.
void InstallerWindow::folderStarted(const fs::path& sourceFolder) {
    showStatus(texts::kCopyingFolder + fromPath(sourceFolder), statusPanel->palette().color(QPalette::Window));
}

// The box is modal, so the copy waits here until the user closes it, then goes on with the next
// file.
void InstallerWindow::fileFailed(const fs::path& sourceFile, const std::string& reason) {
    copyErrors = true;
    dialogs_.error(this, texts::kFailedFile + fromPath(sourceFile) + "\n" + QString::fromStdString(reason));
}

void InstallerWindow::stopped(const std::string& message) { dialogs_.error(this, QString::fromStdString(message)); }

void InstallerWindow::showStatus(const QString& text, const QColor& background) {
    QPalette palette = statusPanel->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    statusPanel->setPalette(palette);
    statusPanel->setText(text);
    // Paints at once. A mere update() would wait for the event loop, which does not run during the
    // copy, and the folder names would not be seen.
    statusPanel->repaint();
}

} // namespace installer
