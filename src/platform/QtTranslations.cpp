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
bool LoadRussian(QTranslator& translator, const QString& folder)
{
    return translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           folder);
}

class TIconProviderTranslator : public QTranslator {
public:
    // Reads Qt's Russian catalogue from folder; false when there is none.
    bool Load(const QString& folder) { return LoadRussian(FCatalogue, folder); }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return FCatalogue.translate("QFileDialog", sourceText, nullptr, n);
    }

    bool isEmpty() const override { return false; }

private:
    QTranslator FCatalogue; // a copy of its own, which lives and goes with it
};

} // namespace

bool InstallQtTranslations(QCoreApplication& app)
{
    return InstallQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslations(QCoreApplication& app, const QString& folder)
{
    // The program's own texts are Russian whatever the user's locale, so Qt's must be too.
    auto translator = std::make_unique<QTranslator>();
    auto iconTypes = std::make_unique<TIconProviderTranslator>();
    if (!LoadRussian(*translator, folder) || !iconTypes->Load(folder))
        return false;
    for (QTranslator* installed :
         {translator.release(), static_cast<QTranslator*>(iconTypes.release())}) {
        installed->setParent(&app);
        app.installTranslator(installed);
    }
    return true;
}

} // namespace vorsinta
