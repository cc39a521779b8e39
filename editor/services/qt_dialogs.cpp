/*
 * Shows the Editor's dialogs with Qt widgets, blocking the caller until the user has answered. The
 * message methods all go through one helper that builds the box and puts French labels on its
 * buttons, while the file dialogs share the conversion of the bar-separated filter. A top-level
 * window that is not a QDialog has no exec() of its own, so a local event loop runs until an event
 * filter sees it hidden.
 */
#include "qt_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace orvane {
namespace {

// Returns the button that ended the box. button() gives null for a button that was not asked for,
// hence the test before each relabelling.
QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    if (auto* b = box.button(QMessageBox::Yes)) b->setText("&Oui");
    if (auto* b = box.button(QMessageBox::No)) b->setText("&Non");
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText("&Annuler");
    if (auto* b = box.button(QMessageBox::Retry)) b->setText("&Réessayer");
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// Takes the parts two by two: "Desc|*.Alg" becomes "Desc (*.Alg *.alg *.ALG)", and a pattern
// already in lower case is listed only twice. A last description without a pattern is dropped, and
// an empty filter gives an empty string.
QString QtFilter(const QString& barFilter) {
    const QStringList parts = barFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(variant)) patterns << variant;
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

void QtDialogs::Information(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Information, "Information", text, QMessageBox::Ok);
}

void QtDialogs::Error(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Critical, "Erreur", text, QMessageBox::Ok);
}

void QtDialogs::ErrorRetry(QWidget* parent, const QString& text) {
    Box(parent, QMessageBox::Critical, "Erreur", text, QMessageBox::Retry);
}

Dialogs::Answer QtDialogs::Confirm(QWidget* parent, const QString& text, bool withCancel) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    switch (Box(parent, QMessageBox::Question, "Confirmation", text, buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any result other than Yes or No counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

QString QtDialogs::OpenFileName(QWidget* parent, const FileRequest& request) {
    return QFileDialog::getOpenFileName(parent, request.title, request.folder,
                                        QtFilter(request.filter));
}

QString QtDialogs::SaveFileName(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title, request.folder, QtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is a negative one, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    // Cancelling gives an empty string, which callers must tell apart from a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::FolderName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

bool QtDialogs::Print(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::ShowModal(QDialog& window) {
    window.exec();
}

void QtDialogs::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void QtDialogs::Message(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
    Box(parent, icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
        caption, text, QMessageBox::Ok);
}

namespace {

// Ends a local event loop once its window is hidden for good (closed, not
// minimised).
class UntilHidden : public QObject {
  public:
    UntilHidden(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_.installEventFilter(this);
    }
    ~UntilHidden() override { window_.removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A minimised window may also get a Hide event but still counts as visible, so the loop
        // goes on.
        if (watched == &window_ && event->type() == QEvent::Hide && !window_.isVisible())
            loop_.quit();
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

  private:
    QWidget& window_;
    QEventLoop& loop_;
};

} // namespace

// The window must outlive this call, because its event filter is removed and its modality restored
// through the reference after it is hidden.
void QtDialogs::ShowModalWindow(QWidget& window) {
    const Qt::WindowModality before = window.windowModality();
    // Set before show(), as a change of modality has no effect on a window already visible.
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    UntilHidden watch(window, loop);
    window.show();
    // If the window was closed while being shown, quit() came before exec() and had no effect;
    // entering the loop then would wait for a Hide event that has already passed.
    if (window.isVisible()) loop.exec(QEventLoop::DialogExec);
    window.setWindowModality(before);
}

} // namespace orvane
