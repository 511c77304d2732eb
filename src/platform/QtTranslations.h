#pragma once

#include <QLocale>

class QCoreApplication;
class QString;

namespace vorsinta {

// Puts Qt's own texts in the given language in force for app: the standard buttons and dialogs
// and the context menu of an edit box, which Qt draws itself and the program never names.
//
// The catalogue comes from the folder where Qt keeps its translations (on Debian from the
// package qt6-translations-l10n). Without it the program still works and Qt speaks English,
// so a missing catalogue is reported by the result, not raised.
bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language);

// The same from the given folder.
bool InstallQtTranslations(QCoreApplication& app, QLocale::Language language,
                           const QString& folder);

} // namespace vorsinta
