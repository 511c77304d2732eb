/*
 * Prepares the application before its message loop and hands the caller the pages, which the
 * caller then owns. One function builds the introduction page and defers the rest; the other calls
 * it and builds the rest at once.
 */
#include "app/StartUp.h"

#include "app/Pages.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/Translations.h"
#include "storage/FileCopy.h"

#include <QApplication>

namespace vorsinta {

std::unique_ptr<TPages> StartUpIntroductionFirst(QApplication& app)
{
    TApplication::SetTitle(QStringLiteral("Ворсинта "));
    InstallTranslations(app);
    // Only Yes to the exit question ends the program; a page hidden or closed does not.
    QApplication::setQuitOnLastWindowClosed(false);
    SetStoreMessageHook([](const std::string& text, const std::string& caption) {
        MessageDlg(QApplication::activeWindow(), QString::fromStdString(text),
                   QString::fromStdString(caption), TMsgIcon::Error, TMsgButtons::Ok);
    });
    auto pages = std::make_unique<TPages>(TPages::TIntroductionOnly{});
    pages->BuildOtherPagesAfterFirstPaint();
    return pages;
}

std::unique_ptr<TPages> StartUp(QApplication& app)
{
    std::unique_ptr<TPages> pages = StartUpIntroductionFirst(app);
    // The deferred build armed above still fires after the first paint, then finds the pages
    // present and returns.
    pages->BuildOtherPages();
    return pages;
}

} // namespace vorsinta
