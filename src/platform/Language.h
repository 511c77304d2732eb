#pragma once

#include <QLocale>
#include <QStringList>

namespace vorsinta {

// The languages the program speaks. Russian is the language of the source texts.
enum class TLanguage { Russian, English };

// The language for a list of the user's languages in the order of preference, as
// QLocale::uiLanguages gives it: the first that the program has; English when the list names
// only other languages; Russian when it names no language at all (the locales C and POSIX).
TLanguage LanguageFor(const QStringList& userLanguages);

// The language for the system's settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
TLanguage UserLanguage();

QLocale::Language QtLanguageOf(TLanguage language);

} // namespace vorsinta
