// The program's entry: a command of the command line, or start-up, the introduction page and
// the message loop.
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/FormInit.h"
#include "app/Pages.h"
#include "app/StartUp.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <exception>

int main(int argc, char** argv)
{
    if (vorsinta::IsTextExport(argc, argv)) {
        QCoreApplication app(argc, argv);
        return vorsinta::RunCommand(app);
    }
    vorsinta::PrepareCommand(argc, argv);
    vorsinta::TApplication app(argc, argv);
    // A command only reads the data folder, so it takes no lock and may run beside the window.
    if (vorsinta::IsCommand(app)) {
        return vorsinta::RunCommand(app);
    }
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
