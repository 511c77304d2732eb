// The entry point of a test of the core's texts: they are read in Russian from the program's
// catalogues, which hold their plural forms, as the program reads them.
#include "platform/Translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorsinta::InstallProgramTranslations(app, vorsinta::TLanguage::Russian);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
