/*
 * Puts one language in force for an application: the translators it owns are dropped, the
 * catalogue embedded in the program is loaded and installed, and Qt's own catalogue follows. The
 * installed hook sends the core's texts through the same QCoreApplication lookup, so both layers
 * switch together.
 */
#include "platform/Translations.h"

#include "model/Translate.h"
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>
#include <stdexcept>

namespace vorsinta {

namespace {

std::string TranslateWithCatalogues(const char* context, const char* source,
                                    const char* disambiguation, int count)
{
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

QString ProgramCatalogue(TLanguage language)
{
    return language == TLanguage::English ? QStringLiteral(":/translations/vorsinta_en.qm")
                                          : QStringLiteral(":/translations/vorsinta_ru.qm");
}

void RemoveTranslators(QCoreApplication& app)
{
    // findChildren returns a separate list of pointers, so deleting a child does not disturb the
    // loop.
    for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

void InstallProgramTranslations(QCoreApplication& app, TLanguage language)
{
    RemoveTranslators(app);
    auto program = std::make_unique<QTranslator>();
    // The catalogues are part of the build: one missing is a broken build, not a user's fault.
    if (!program->load(ProgramCatalogue(language))) {
        throw std::logic_error("Каталог переводов не встроен в программу: " +
                               ProgramCatalogue(language).toStdString());
    }
    // As a direct child of app the translator is found by RemoveTranslators on the next switch.
    program->setParent(&app);
    QCoreApplication::installTranslator(program.release());
    SetTranslateHook(&TranslateWithCatalogues);
}

bool InstallTranslations(QCoreApplication& app, TLanguage language)
{
    // This must come first: its removal step would also take away a Qt translator installed before
    // it.
    InstallProgramTranslations(app, language);
    // Installed last, Qt's catalogue is searched first; it holds none of the program's contexts.
    return InstallQtTranslations(app, QtLanguageOf(language));
}

bool InstallTranslations(QCoreApplication& app)
{
    return InstallTranslations(app, UserLanguage());
}

} // namespace vorsinta
