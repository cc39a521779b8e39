/*
 * Makes French the default locale whether or not a catalogue is found, then loads Qt's qtbase
 * catalogue and installs it in the application.
 */
#include "french_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvane {

bool installFrenchTranslations(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        // Otherwise the unused translator would live as long as its parent, the application.
        delete translator;
        return false;
    }
    return app.installTranslator(translator);
}

} // namespace orvane
