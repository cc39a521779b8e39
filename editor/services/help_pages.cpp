/*
 * Checks that a help page exists before handing it to the dialogs, and reports a missing one in an
 * error box that shows its path with native separators.
 */
#include "help_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "dialogs.h"

namespace orvane {

bool OpenHelpPage(Dialogs& dialogs, QWidget* parent, const QString& page) {
    // No-break spaces keep the guillemets with the path when the box wraps it.
    const QString shown = QDir::toNativeSeparators(page);
    // isFile() is false for a folder too, so a folder's path is reported as not found.
    if (!QFileInfo(page).isFile()) {
        dialogs.Error(parent,
                      QString("La page d'aide «\u00A0%1\u00A0» est introuvable.").arg(shown));
        return false;
    }
    if (dialogs.OpenUrl(QUrl::fromLocalFile(page))) return true;
    dialogs.Error(parent, QString("La page d'aide «\u00A0%1\u00A0» n'a pas pu être ouverte : aucun "
                                  "navigateur n'est disponible pour l'afficher.")
                              .arg(shown));
    return false;
}

} // namespace orvane
