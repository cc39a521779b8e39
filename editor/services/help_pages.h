// Opening a help page in the system browser.
#pragma once

#include <QString>

class QWidget;

namespace orvane {

class Dialogs;

// Opens the page (a local file) through the dialogs. A page that does not
// exist, or that no browser could open, is reported in French, naming it.
// False when the page was not opened.
bool OpenHelpPage(Dialogs& dialogs, QWidget* parent, const QString& page);

} // namespace orvane
