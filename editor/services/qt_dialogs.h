// The real dialogs: Qt's message boxes, file and print dialogs, and the
// system browser for help pages.
#pragma once

#include "dialogs.h"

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
    void Message(QWidget* parent, const QString& caption, const QString& text, Icon icon) override;
    void ShowModalWindow(QWidget& window) override;
};

// "Desc|*.Alg|Desc|*.Txt" as a Qt file-dialog filter, each pattern in its
// written, lower and upper case.
QString QtFilter(const QString& barFilter);

} // namespace orvane
