// The problems page shown on a data folder of 1,000 and of 10,000 problems, side by side with
// plain Qt listing the folder, sorting the names and showing the same texts in the page's
// places.
#include "BenchFiles.h"
#include "BenchRatios.h"
#include "PaintWatch.h"
#include "PlainCopy.h"

#include "pages/ListProblem.h"
#include "storage/ComUnit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta::bench {
namespace {

namespace fs = std::filesystem;

// A data folder of count empty problem files, made once for each count.
const fs::path& FolderOf(int count)
{
    static std::map<int, fs::path> folders;
    auto found = folders.find(count);
    if (found != folders.end())
        return found->second;
    const fs::path folder = BenchFolder().Path() / ("DAT-" + std::to_string(count));
    fs::create_directories(folder);
    for (int i = 1; i <= count; ++i)
        std::ofstream(folder / ("Задача номер " + std::to_string(i) + ".vrz"));
    return folders.emplace(count, folder).first->second;
}

// The page shown on the data folder of count problems, made beforehand.
class TProblemsPage {
public:
    explicit TProblemsPage(int count) : FFolder(FolderOf(count))
    {
        DataFolder = FFolder;
        FPage->Show();
        FShown = TPlainCopy(FPage.get()).Take();
        FPage->Hide();
    }

    TMilliseconds Show()
    {
        DataFolder = FFolder;
        TPaintWatch watch(FPage.get());
        watch.Arm();
        const TMilliseconds time = TimeOf([&] {
            FPage->Show();
            watch.Wait();
        });
        FPage->Hide();
        QApplication::processEvents();
        return time;
    }

    // What any program must do to show the same list: read the folder and sort the names,
    // then show in the page's places, with plain Qt, what the page showed.
    TMilliseconds ShowPlain() const
    {
        TPlainCopy plain(FPage.get());
        TPaintWatch watch(&plain.Window);
        watch.Arm();
        return TimeOf([&] {
            std::vector<std::string> names;
            for (const fs::directory_entry& entry : fs::directory_iterator(FFolder)) {
                if (entry.path().extension() == ".vrz")
                    names.push_back(entry.path().stem().string());
            }
            std::sort(names.begin(), names.end());
            KeepResult(names);
            plain.Show(FShown);
            plain.Window.show();
            watch.Wait();
        });
    }

private:
    fs::path FFolder;
    std::unique_ptr<TFormListProblem> FPage = TForm::CreateForm<TFormListProblem>();
    TShownTexts FShown;
};

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    TProblemsPage thousand(1000);
    TProblemsPage tenThousand(10000);
    return RunAndCheck({{"ProblemsPageShown1000", [&] { return thousand.Show(); }},
                        {"PlainProblemsShown1000", [&] { return thousand.ShowPlain(); }},
                        {"ProblemsPageShown10000", [&] { return tenThousand.Show(); }},
                        {"PlainProblemsShown10000", [&] { return tenThousand.ShowPlain(); }}},
                       {{"ProblemsPageShown1000", {"PlainProblemsShown1000"}},
                        {"ProblemsPageShown10000", {"PlainProblemsShown10000"}},
                        {"PlainProblemsShown10000", {"PlainProblemsShown1000"}}},
                       {{"ProblemsPageShown1000", PageShowBound}},
                       // Ten times the problems may take at most ten times as long: linear growth.
                       {{"ProblemsPageShown10000", "ProblemsPageShown1000", 10.0}});
}
