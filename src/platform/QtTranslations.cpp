#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace vorsinta {

bool InstallQtTranslations(QCoreApplication& app)
{
    return InstallQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslations(QCoreApplication& app, const QString& folder)
{
    // The program's own texts are Russian whatever the user's locale, so Qt's must be too.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder))
        return false;
    translator->setParent(&app);
    app.installTranslator(translator.release());
    return true;
}

} // namespace vorsinta
