// The two seams of the Editor: every dialog it shows (messages, file, folder
// and print dialogs, modal windows, help pages) goes through Dialogs, and
// every outside program it starts goes through ToolRunner. The program uses
// the Qt implementations (qt_services.h); the tests script both.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;
class QPrinter;
class QWidget;

namespace orvane {

// What a file dialog is asked for.
struct FileRequest {
    QString title;
    QString folder;        // initial folder ("" for the dialog's own choice)
    QString filter;        // "Description|*.ext|Description|*.ext"
    QString defaultSuffix; // added when the user types no extension ("" for none)
    bool confirmOverwrite = false; // the dialog itself asks before replacing a file
};

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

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
};

// How a run of an outside program went, as far as the Editor can tell: the
// outcome itself comes only from the exchange files.
struct ToolRun {
    bool started = false; // the program could be started
    bool stopped = false; // the user stopped it before it ended
};

class ToolRunner {
public:
    virtual ~ToolRunner() = default;
    // Starts program with exactly these arguments (no shell) and returns when
    // it has ended or has been stopped.
    virtual ToolRun Run(const QString& program, const QStringList& arguments) = 0;
};

} // namespace orvane
