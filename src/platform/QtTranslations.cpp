#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace vorsinta {

bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language)
{
    return InstallQtTranslations(app, language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language, const QString& folder)
{
    // The language is the program's, not the locale's: Qt's texts must match the program's own.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return false;
    translator->setParent(&app);
    app.installTranslator(translator.release());
    return true;
}

} // namespace vorsinta
