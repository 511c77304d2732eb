// The program's start-up as main does it, ended as soon as the first page is painted: the
// process that bench_startup times. Given a file's path, it writes there the fonts the
// introduction page settled on (the page's, then its description's, one a line), for the
// plain probe to show the same.
#include "PaintWatch.h"

#include "app/DataFolderLock.h"
#include "app/FormInit.h"
#include "app/Pages.h"
#include "app/StartUp.h"
#include "platform/Application.h"

#include <QPlainTextEdit>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    vorsinta::TApplication app(argc, argv);
    auto dataFolderLock = vorsinta::LockDataFolderOrTell();
    if (!dataFolderLock)
        return 1;
    const std::unique_ptr<vorsinta::TPages> pages = vorsinta::StartUpIntroductionFirst(app);
    vorsinta::TFormInit& page = *pages->FormInit;
    vorsinta::bench::TPaintWatch watch(&page);
    watch.Arm();
    page.Show();
    watch.Wait();
    if (argc == 2) {
        std::ofstream(argv[1]) << page.font().toString().toStdString() << '\n'
                               << page.MemoInf->font().toString().toStdString() << '\n';
    }
    // The end of the program is not part of its start-up; the lock is let go, so that the next
    // start finds the folder free as after a program that ended normally.
    dataFolderLock.reset();
    std::_Exit(0);
}
