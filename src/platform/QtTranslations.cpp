#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace vorsinta {

namespace {

// Qt 6 asks for the file dialog's type names ("Folder", "Drive", "Shortcut") in the context of
// its icon provider, while the Russian catalogue still holds them in the file dialog's own, as
// Qt 5 asked: those texts are looked up there, so that the dialog's "Тип" column is Russian.
bool LoadQtCatalogue(QTranslator& translator, QLocale::Language language, const QString& folder)
{
    return translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           folder);
}

class TIconProviderTranslator : public QTranslator {
public:
    // Reads Qt's catalogue of the language from folder; false when there is none.
    bool Load(QLocale::Language language, const QString& folder)
    {
        return LoadQtCatalogue(FCatalogue, language, folder);
    }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        return FCatalogue.translate("QFileDialog", sourceText, nullptr, n);
    }

    bool isEmpty() const override { return false; }

private:
    QTranslator FCatalogue; // a copy of its own, which lives and goes with it
};

} // namespace

bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language)
{
    return InstallQtTranslations(app, language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language, const QString& folder)
{
    // The language is the program's, not the locale's: Qt's texts must match the program's own.
    auto translator = std::make_unique<QTranslator>();
    auto iconTypes = std::make_unique<TIconProviderTranslator>();
    if (!LoadQtCatalogue(*translator, language, folder) || !iconTypes->Load(language, folder)) {
        return false;
    }
    for (QTranslator* installed :
         {translator.release(), static_cast<QTranslator*>(iconTypes.release())}) {
        installed->setParent(&app);
        app.installTranslator(installed);
    }
    return true;
}

} // namespace vorsinta
