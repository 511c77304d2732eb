// The program's entry: start-up, the introduction page, the message loop.
#include "app/DataFolderLock.h"
#include "app/FormInit.h"
#include "app/Pages.h"
#include "app/StartUp.h"
#include "platform/Application.h"

#include <exception>

int main(int argc, char** argv)
{
    vorsinta::TApplication app(argc, argv);
    // Held until the program ends; another program on the same data folder ends here.
    const auto dataFolderLock = vorsinta::LockDataFolderOrTell();
    if (!dataFolderLock) {
        return 1;
    }
    std::unique_ptr<vorsinta::TPages> pages;
    try {
        pages = vorsinta::StartUpIntroductionFirst(app);
    } catch (const std::exception& error) {
        vorsinta::TApplication::ShowException(error);
        return 1;
    }
    pages->FormInit->Show();
    return app.Run();
}
