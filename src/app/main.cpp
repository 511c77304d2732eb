// The program's entry: a command of the command line, or start-up, the introduction page and
// the message loop.
#include "app/CommandLine.h"
#include "app/FormInit.h"
#include "app/Pages.h"
#include "app/StartUp.h"
#include "platform/Application.h"

#include <exception>

int main(int argc, char** argv)
{
    vorsinta::DrawOffscreenWithoutDisplay(argc);
    vorsinta::TApplication app(argc, argv);
    if (vorsinta::IsCommand(app))
        return vorsinta::RunCommand(app);
    std::unique_ptr<vorsinta::TPages> pages;
    try {
        pages = vorsinta::StartUp(app);
    } catch (const std::exception& error) {
        vorsinta::TApplication::ShowException(error);
        return 1;
    }
    pages->FormInit->Show();
    return app.Run();
}
