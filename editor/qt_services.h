// The real dialogs and the real program runner.
#pragma once

#include "editor_services.h"

namespace orvane {

class QtDialogs : public Dialogs {
public:
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void ErrorRetry(QWidget* parent, const QString& text) override;
    Answer Confirm(QWidget* parent, const QString& text, bool withCancel) override;
    QString OpenFileName(QWidget* parent, const FileRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileRequest& request) override;
    QString FolderName(QWidget* parent, const QString& title, const QString& folder) override;
    bool Print(QWidget* parent, QPrinter& printer) override;
    void ShowModal(QDialog& window) override;
    void OpenUrl(const QUrl& url) override;
};

// "Desc|*.Alg|Desc|*.Txt" as a Qt file-dialog filter, each pattern in its
// written, lower and upper case.
QString QtFilter(const QString& barFilter);

// Runs a program with QProcess. The Editor waits for it: for the first
// patienceMs milliseconds the window does not react at all; after that a
// modal box says the program is still running and offers to stop it.
class ProcessToolRunner : public ToolRunner {
public:
    explicit ProcessToolRunner(QWidget* parent, int patienceMs = 3000)
        : parent_(parent), patienceMs_(patienceMs) {}
    ToolRun Run(const QString& program, const QStringList& arguments) override;

private:
    QWidget* parent_;
    int patienceMs_;
};

} // namespace orvane
