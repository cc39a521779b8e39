/*
 * Builds the installation window and runs the copy from it. BitBtn2Click fills Destination,
 * Button1Click checks it and hands it to copier_, and the copier reports back through the observer
 * methods while the copy is still running. Everything happens on the window's thread, so the
 * status bar is repainted by hand and copying_ keeps the window open until the copy returns. The
 * menu entry comes last, once the final status is shown.
 */
#include "Unit1.h"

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

namespace fs = std::filesystem;
namespace texts = orvane::installer_texts;

namespace {

QColor colour(const std::array<int, 3>& rgb) { return QColor(rgb[0], rgb[1], rgb[2]); }

// The status bar's colour before the final status: dark blue under white text.
const QColor kPanelColour(0x00, 0x00, 0x80);

// Qt reads the bytes of the path as UTF-8, so a name in another encoding is shown with replacement
// characters. The result is for display; the copy works on the fs::path itself.
QString fromPath(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

// Keeps a reference to `dialogs`, which must outlive the window, and a copy of `menu`. The copier
// gets the installer's folder as well as the source tree, because it refuses that folder as a
// destination.
TForm1::TForm1(orvane::InstallerDialogs& dialogs, const fs::path& installerFolder,
               const orvane::MenuEntryPlace& menu, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      copier_(installerFolder / texts::kSourceTreeName, installerFolder),
      menu_(menu) {
    setObjectName("Form1");
    setWindowTitle(texts::kCaption);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    QStringList lines;
    for (const char* line : texts::kInstructions) lines << QString::fromUtf8(line);
    Memo1->setPlainText(lines.join('\n'));
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    // Disabled, but as easy to read as any text.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Disabled, QPalette::Text, memoPalette.color(QPalette::Active, QPalette::Text));
    memoPalette.setColor(QPalette::Disabled, QPalette::Base, memoPalette.color(QPalette::Active, QPalette::Base));
    Memo1->setPalette(memoPalette);
    // One line more than the text, plus 12 pixels for the frame and margins: with ten instructions
    // and a line spacing of 17 pixels, 17 * 11 + 12 = 199.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * (lines.size() + 1) + 12);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), texts::kChooseButton, this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setToolTip(texts::kChooseHint);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setReadOnly(true);
    Label1 = new QLabel(texts::kNoBlankNote, this);
    Label1->setObjectName("Label1");
    LabelDestination = new QLabel(this);
    LabelDestination->setObjectName("LabelDestination");
    LabelDestination->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelDestination->setWordWrap(true);
    CheckBoxMenu = new QCheckBox(texts::kMenuEntryBox, this);
    CheckBoxMenu->setObjectName("CheckBoxMenu");
    CheckBoxMenu->setToolTip(texts::kMenuEntryHint);
    CheckBoxMenu->setChecked(true);
    Button1 = new QPushButton(texts::kInstallButton, this);
    Button1->setObjectName("Button1");
    Button1->setToolTip(texts::kInstallHint);
    Button1->setDefault(true);
    Button2 = new QPushButton(texts::kCancelButton, this);
    Button2->setObjectName("Button2");
    Button2->setToolTip(texts::kCancelHint);

    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    // A label does not paint its Window colour by itself; without this the backgrounds set by
    // ShowStatus would not be seen.
    Panel1->setAutoFillBackground(true);
    Panel1->setMinimumHeight(30);
    Panel1->setContentsMargins(10, 4, 10, 4);
    Panel1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = Panel1->font();
    bold.setBold(true);
    Panel1->setFont(bold);
    ShowStatus(QString(), kPanelColour);

    // The layout moves the controls from the window to this inner widget, which has the margins.
    // Panel1 stays outside it, in a layout without margins, so that its colour reaches the
    // window's edges.
    auto* form = new QWidget(this);
    auto* content = new QVBoxLayout(form);
    content->setContentsMargins(14, 14, 14, 10);
    content->setSpacing(10);
    content->addWidget(Memo1);
    auto* folder = new QGridLayout;
    folder->setHorizontalSpacing(8);
    folder->setVerticalSpacing(2);
    folder->addWidget(BitBtn2, 0, 0);
    folder->addWidget(Edit2, 0, 1);
    folder->addWidget(Label1, 1, 1);
    folder->addWidget(LabelDestination, 2, 1);
    folder->setColumnStretch(1, 1);
    content->addLayout(folder);
    content->addWidget(CheckBoxMenu);
    content->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    content->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(form, 1);
    outer->addWidget(Panel1);
    resize(620, sizeHint().height());

    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::BitBtn2Click() {
    const QString chosen = dialogs_.FolderName(this, texts::kChooseHint, QDir::homePath());
    // A cancelled choice gives an empty name; the earlier choice and Destination stay as they
    // were.
    if (chosen.isEmpty()) return;
    Edit2->setText(chosen);
    // Edit2 keeps the folder as chosen while Destination has no blanks: "/home/u/Mes Docs" becomes
    // "/home/u/MesDocs". The label below shows the folder really used.
    Destination = orvane::destinationFromChoice(chosen.toStdString(), fs::current_path());
    LabelDestination->setText(texts::kInstallsInto + fromPath(Destination));
}

void TForm1::Button1Click() {
    // Edit2 and Destination are set together, so an empty field means that no destination exists
    // yet.
    if (Edit2->text().isEmpty()) {
        dialogs_.Error(this, texts::kNoFolder);
        return;
    }
    // Tested before any state changes, so the user can simply choose another folder and try again.
    if (!copier_.Accepts(Destination)) {
        dialogs_.Error(this, texts::kOtherFolder);
        return;
    }
    // FileFailed sets this during the copy; it must be cleared before Install is called.
    CopyErrors = false;
    copying_ = true;
    for (QWidget* control : {static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(Button1),
                             static_cast<QWidget*>(Button2)})
        control->setEnabled(false);
    ShowStatus(texts::kCopying, kPanelColour);

    // Runs to the end before returning, calling FolderStarted, FileFailed and Stopped on this
    // object along the way.
    const orvane::InstallOutcome outcome = copier_.Install(Destination, *this);

    // Clicks made during the copy reach the disabled buttons and are dropped.
    QCoreApplication::processEvents();
    // Cleared only after the pending events are handled, so that a request to close made during
    // the copy still finds it true and is ignored.
    copying_ = false;
    BitBtn2->setEnabled(true);
    Button2->setEnabled(true);
    Button2->setText(texts::kCloseButton);
    Button2->setToolTip(texts::kCloseHint);
    Button2->setFocus();
    // A run can have failed files and then stop, so the stop is tested first.
    if (outcome.stopped)
        ShowStatus(texts::kStopped, colour(texts::kErrorColour));
    else if (CopyErrors)
        ShowStatus(texts::kDoneWithErrors, colour(texts::kErrorColour));
    else
        ShowStatus(texts::kDone, colour(texts::kDoneColour));

    // A failure here is shown in a dialog but leaves the final status alone, since the tree itself
    // is installed.
    if (outcome.ok() && CheckBoxMenu->isChecked()) {
        std::string error;
        if (!orvane::writeMenuEntry(Destination, menu_, &error))
            dialogs_.Error(this, QString::fromStdString(error));
    }
}

void TForm1::Button2Click() { close(); }

// Closing during the copy would take away the observer that the copier is still calling.
void TForm1::closeEvent(QCloseEvent* event) {
    if (copying_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Passes the bar's present colour back in, so only the text changes from folder to folder.
void TForm1::FolderStarted(const fs::path& sourceFolder) {
    ShowStatus(texts::kCopyingFolder + fromPath(sourceFolder), Panel1->palette().color(QPalette::Window));
}

// Returns normally after the message, and the copy goes on with the next entry; the flag only
// chooses the final status.
void TForm1::FileFailed(const fs::path& sourceFile, const std::string& reason) {
    CopyErrors = true;
    dialogs_.Error(this, texts::kFailedFile + fromPath(sourceFile) + "\n" + QString::fromStdString(reason));
}

void TForm1::Stopped(const std::string& message) { dialogs_.Error(this, QString::fromStdString(message)); }

// Uses repaint() because update() would wait for the event loop, which does not run while the copy
// holds the thread.
void TForm1::ShowStatus(const QString& text, const QColor& background) {
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(palette);
    Panel1->setText(text);
    Panel1->repaint();
}
