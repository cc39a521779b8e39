#include "help_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "dialogs.h"

namespace orvane {

bool OpenHelpPage(Dialogs& dialogs, QWidget* parent, const QString& page) {
    const QString shown = QDir::toNativeSeparators(page);
    if (!QFileInfo(page).isFile()) {
        dialogs.Error(parent, QString("La page d'aide « %1 » est introuvable.").arg(shown));
        return false;
    }
    if (dialogs.OpenUrl(QUrl::fromLocalFile(page))) return true;
    dialogs.Error(parent, QString("La page d'aide « %1 » n'a pas pu être ouverte : aucun "
                                  "navigateur n'est disponible pour l'afficher.")
                              .arg(shown));
    return false;
}

} // namespace orvane
