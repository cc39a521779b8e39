/*
 * Answers the window's requests with Qt's modal boxes, so each call returns only once the user has
 * closed the box.
 */
#include <QFileDialog>
#include <QMessageBox>

#include "installer_dialogs.h"

namespace installer {

void QtInstallerDialogs::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, "Erreur", text, QMessageBox::Ok);
}

QString QtInstallerDialogs::folderName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

} // namespace installer
