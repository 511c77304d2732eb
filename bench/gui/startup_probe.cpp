// The program's start-up as main does it, ended as soon as the first page is painted: the
// process that bench_startup times.
#include "PaintWatch.h"

#include "app/DataFolderLock.h"
#include "app/FormInit.h"
#include "app/Pages.h"
#include "app/StartUp.h"
#include "platform/Application.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    vorsinta::TApplication app(argc, argv);
    const auto dataFolderLock = vorsinta::LockDataFolderOrTell();
    if (!dataFolderLock)
        return 1;
    const std::unique_ptr<vorsinta::TPages> pages = vorsinta::StartUpIntroductionFirst(app);
    vorsinta::bench::TPaintWatch watch(pages->FormInit.get());
    watch.Arm();
    pages->FormInit->Show();
    watch.Wait();
    // The end of the program is not part of its start-up.
    std::_Exit(0);
}
