#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vorsinta {

// The core's texts in the user's language, without Qt.
//
// Every text of the core is written in Russian, the source language, and wrapped at the place
// where it is written:
//
//     Translate("AnnouncementText", "Лучший выбор: %1, %2.")
//     Translate("AnnouncementText", "Первое место делят %n альтернатив", nullptr, count)
//
// The arguments are those of QCoreApplication::translate: a context (the unit's name), the
// Russian text as a literal, a disambiguation and the count of a plural text, whose "%n"
// stands for the count. The catalogue tool collects these calls by name (see the translations
// target of the build), and the Qt layer installs the hook that looks the text up in the
// program's catalogues. Figures and names go in afterwards through WithArguments, never by
// joining pieces of a sentence, so that a translation may put them in its own order.
//
// Without a hook (the core's own tests) a text is its Russian source with "%n" replaced by the
// count, so a plural text there reads in its source form ("2 альтернатив").

// Looks up source in the catalogues: returns the translation with "%n" already replaced, or
// the source itself when the catalogue has none.
using TTranslateHook = std::string (*)(const char* context, const char* source,
                                       const char* disambiguation, int count);

// Puts hook in force for every Translate that follows; nullptr brings the plain source back.
void SetTranslateHook(TTranslateHook hook);

std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int count = -1);

// The text with "%1" to "%9" replaced by the arguments in one pass: an argument that itself
// holds "%2" stays as it is. A marker without its argument stays in the text.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace vorsinta
