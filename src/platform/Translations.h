#pragma once

#include "platform/Language.h"

class QCoreApplication;

namespace vorsinta {

// Puts the program's texts and Qt's own in the user's language in force for app.
//
// How a text becomes translatable:
// - In the Qt layer (platform, grid, pages, app) a text is tr("Русский текст") in a class with
//   Q_OBJECT or Q_DECLARE_TR_FUNCTIONS, QT_TR_NOOP / QT_TRANSLATE_NOOP where it is only named,
//   and QCoreApplication::translate("Context", "…") elsewhere; a plural text carries "%n" and
//   its count: tr("%n альтернатив", nullptr, count).
// - In the core (storage, model, report), which knows no Qt, a text is
//   Translate("Context", "Русский текст") from model/Translate.h, with the same arguments.
//   The hook installed here answers it from the same catalogues.
//
// The catalogues are built into the program: vorsinta_en (every text in English) and
// vorsinta_ru (the Russian plural forms only: the source texts are Russian already).
// Qt's catalogue qtbase_<language> comes from Qt's translations folder; without it Qt's own
// texts stay English and the result says so.
//
// Translators installed before by this function, or by InstallQtTranslations, are removed
// first, so a second call switches the language.
bool InstallTranslations(QCoreApplication& app, TLanguage language);

// The same for UserLanguage().
bool InstallTranslations(QCoreApplication& app);

} // namespace vorsinta
