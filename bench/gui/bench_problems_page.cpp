// The problems page shown on a data folder of many problems, side by side with plain Qt
// listing the folder, sorting the names and filling a table widget with them.
#include "BenchFiles.h"
#include "GuiBench.h"

#include "pages/ListProblem.h"
#include "storage/ComUnit.h"

#include <QTableWidget>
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

void ProblemsPageShown(benchmark::State& state, int count)
{
    DataFolder = FolderOf(count);
    const auto page = TForm::CreateForm<TFormListProblem>();
    TPaintWatch watch(page.get());
    for (auto _ : state) {
        watch.Arm();
        page->Show();
        watch.Wait();
        state.PauseTiming();
        page->Hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// What any program must do to show the same list: read the folder, sort the names, put the
// numbers and names into a table of the page's size and paint it.
void PlainTableShown(benchmark::State& state, int count)
{
    const fs::path& folder = FolderOf(count);
    QWidget window;
    window.resize(784, 561);
    auto* table = new QTableWidget(&window);
    table->setGeometry(0, 0, 463, 240);
    table->setColumnCount(2);
    table->setColumnWidth(1, 400);
    TPaintWatch watch(&window);
    for (auto _ : state) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".vrz")
                names.push_back(entry.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        table->setRowCount(0);
        table->setRowCount(static_cast<int>(names.size()));
        for (int row = 0; row < static_cast<int>(names.size()); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
            table->setItem(
                row, 1,
                new QTableWidgetItem(QString::fromStdString(names[static_cast<size_t>(row)])));
        }
        watch.Arm();
        window.show();
        watch.Wait();
        state.PauseTiming();
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void Register(const std::string& name, void (*function)(benchmark::State&, int), int count)
{
    benchmark::RegisterBenchmark((name + std::to_string(count)).c_str(), function, count)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->MinTime(0.3);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    for (int count : {1000, 10000}) {
        Register("ProblemsPageShown", ProblemsPageShown, count);
        Register("PlainTableShown", PlainTableShown, count);
    }
    return RunGuiAndCheck(argc, argv,
                          {{"ProblemsPageShown1000", {"PlainTableShown1000"}, 1.2},
                           {"ProblemsPageShown10000", {"PlainTableShown10000"}, 1.2}});
}
