// Qt's own texts (file, print and message dialogs, context menus) in French,
// for every program of ours that opens a window.
#pragma once

class QCoreApplication;

namespace orvane {

// Installs the French translations of Qt (qtbase_fr from Qt's translations
// folder) into `app`. Returns false when they are not installed; the program
// then goes on with Qt's English texts.
bool installFrenchTranslations(QCoreApplication& app);

} // namespace orvane
