/*
 * Picks one of the program's two languages by walking the user's list in order and letting QLocale
 * interpret each name.
 */
#include "platform/Language.h"

namespace vorsinta {

TLanguage LanguageFor(const QStringList& userLanguages)
{
    bool namesAnotherLanguage = false;
    for (const QString& name : userLanguages) {
        switch (QLocale(name).language()) {
        case QLocale::Russian:
            return TLanguage::Russian;
        case QLocale::English:
            return TLanguage::English;
        case QLocale::C:
        case QLocale::AnyLanguage:
            break;
        default:
            // The search goes on, so German followed by Russian still gives Russian, while German
            // alone ends in English.
            namesAnotherLanguage = true;
        }
    }
    return namesAnotherLanguage ? TLanguage::English : TLanguage::Russian;
}

TLanguage UserLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}

QLocale::Language QtLanguageOf(TLanguage language)
{
    return language == TLanguage::English ? QLocale::English : QLocale::Russian;
}

} // namespace vorsinta
