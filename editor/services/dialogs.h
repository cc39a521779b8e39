// The seam through which the Editor shows every dialog: messages, file,
// folder and print dialogs, its own modal windows and help pages. The program
// uses QtDialogs (qt_dialogs.h); the tests script the answers.
#pragma once

#include <QString>
#include <QUrl>

class QDialog;
class QPrinter;
class QWidget;

namespace orvane {

// What a file dialog is asked for.
struct FileRequest {
    QString title;
    QString folder;                // initial folder ("" for the dialog's own choice)
    QString filter;                // "Description|*.ext|Description|*.ext"
    QString defaultSuffix;         // added when the user types no extension ("" for none)
    bool confirmOverwrite = false; // the dialog itself asks before replacing a file
};

class Dialogs {
  public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { Information, Exclamation };

    virtual ~Dialogs() = default;

    // Information box with OK.
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // Error box with OK.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Error box whose only button is Retry.
    virtual void ErrorRetry(QWidget* parent, const QString& text) = 0;
    // Confirmation with Yes and No (and Cancel when withCancel).
    virtual Answer Confirm(QWidget* parent, const QString& text, bool withCancel = false) = 0;
    // File dialogs: the chosen path, or "" when cancelled.
    virtual QString OpenFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString FolderName(QWidget* parent, const QString& title, const QString& folder) = 0;
    // Printer choice; false when cancelled. The printer is set up by the dialog.
    virtual bool Print(QWidget* parent, QPrinter& printer) = 0;
    // Shows a window of the Editor modally and returns when it is closed.
    virtual void ShowModal(QDialog& window) = 0;
    // Hands a help page to the system browser.
    virtual void OpenUrl(const QUrl& url) = 0;
    // Message box with OK under a caption of its own.
    virtual void Message(QWidget* parent, const QString& caption, const QString& text,
                         Icon icon) = 0;
    // Shows a top-level window modally (the main window, from the
    // environment window) and returns when it is closed.
    virtual void ShowModalWindow(QWidget& window) = 0;
};

} // namespace orvane
