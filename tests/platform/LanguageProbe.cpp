// Starts as the program does, puts the translations for the system's settings in force and
// prints what came of it, one line each: the language, Qt's Cancel button and a plural text of
// the core. TranslationsTest runs it under each environment, since Qt reads the locale's
// variables once per process.
#include "model/AnnouncementText.h"
#include "platform/Language.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace vorsinta;
    const bool qtTexts = InstallTranslations(app);
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    const TAnalysisNames names{{"A", "B"}, {"C"}, ","};
    std::printf("%s\n%s\n%s\n%s\n", UserLanguage() == TLanguage::English ? "en" : "ru",
                qtTexts ? "qt" : "no qt", qPrintable(box.button(QDialogButtonBox::Cancel)->text()),
                ResultAnnouncement(Analyse({{1}, {{1, 1}}}), std::nullopt, names).c_str());
    return 0;
}
