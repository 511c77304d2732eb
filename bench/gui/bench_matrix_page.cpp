// The evaluation matrix of nine criteria and nine alternatives: its first show, and a rank
// committed with Enter until the new result and verdict are painted, each side by side with
// plain Qt doing the same visible work with the same widgets.
#include "BenchFiles.h"
#include "GuiBench.h"
#include "MatrixBench.h"

#include "grid/StGColl.h"
#include "pages/Sol2010.h"
#include "storage/ComUnit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>
#include <memory>

namespace vorsinta::bench {
namespace {

// Lines as long and as many as the page's result.
QString ResultLikeText(int variant)
{
    QStringList lines;
    for (int j = 0; j < MatrixSize; ++j)
        lines << QStringLiteral("Альтернатива номер %1  -  %2,%3 %")
                     .arg(j + 1)
                     .arg(10 + variant)
                     .arg(j);
    lines << QString() << QStringLiteral("Лучший выбор: Альтернатива номер %1").arg(variant + 1);
    return lines.join('\n');
}

// Two lines as long as the page's verdict of the analysis.
QString VerdictLikeText(int variant)
{
    return QStringLiteral("Устойчивость: тот же выбор в %1 % соседних матриц\nПервое место: "
                          "«Альтернатива номер %2»")
        .arg(40 + variant)
        .arg(variant + 1);
}

// The page's widgets in plain Qt: the table, the two memos, the buttons and the verdict in
// their panels.
struct TPlainMatrix {
    TPlainMatrix()
    {
        window.resize(784, 562);
        table = new QTableWidget(MatrixSize, MatrixSize + 2, &window);
        table->verticalHeader()->hide();
        auto* info = new QFrame(&window);
        info->setFixedHeight(218);
        help = new QPlainTextEdit(info);
        help->setFixedWidth(487);
        help->setPlainText(ResultLikeText(0));
        memo = new QPlainTextEdit(info);
        auto* infoLayout = new QHBoxLayout(info);
        infoLayout->addWidget(help);
        infoLayout->addWidget(memo, 1);
        auto* move = new QFrame(&window);
        move->setFixedHeight(50);
        (new QPushButton(QStringLiteral("Вернуться"), move))->setGeometry(48, 8, 100, 25);
        (new QPushButton(QStringLiteral("Анализ"), move))->setGeometry(160, 8, 90, 25);
        (new QPushButton(QStringLiteral("Отчёт…"), move))->setGeometry(258, 8, 100, 25);
        verdict = new QLabel(move);
        verdict->setGeometry(262, 0, 514, 50);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(table, 1);
        layout->addWidget(info);
        layout->addWidget(move);
    }

    // Reads the file once and fills the table, its header and the result.
    void Fill()
    {
        std::ifstream file(CurrentProblemPath, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        benchmark::DoNotOptimize(bytes.data());
        QStringList header{QStringLiteral("Список критериев"),
                           QStringLiteral("Важность критериев")};
        for (int j = 0; j < MatrixSize; ++j)
            header << QStringLiteral("Альтернатива номер %1").arg(j + 1);
        table->setHorizontalHeaderLabels(header);
        for (int row = 0; row < MatrixSize; ++row) {
            table->setItem(row, 0,
                           new QTableWidgetItem(QStringLiteral("Критерий номер %1").arg(row + 1)));
            for (int col = 1; col < MatrixSize + 2; ++col)
                table->setItem(row, col, new QTableWidgetItem(QStringLiteral("    5")));
        }
        memo->setPlainText(ResultLikeText(0));
        verdict->setText(VerdictLikeText(0));
    }

    QWidget window;
    QTableWidget* table;
    QPlainTextEdit* help;
    QPlainTextEdit* memo;
    QLabel* verdict;
};

void MatrixPageFirstShow(benchmark::State& state)
{
    OpenNineByNine();
    for (auto _ : state) {
        state.PauseTiming();
        auto page = TForm::CreateForm<TFormSol2010>();
        auto watch = std::make_unique<TPaintWatch>(page.get());
        watch->Arm();
        state.ResumeTiming();
        page->Show();
        watch->Wait();
        // Taking the page apart (its analysis thread stopped and joined) is not its show.
        state.PauseTiming();
        page->Hide();
        QApplication::processEvents();
        watch.reset();
        page.reset();
        state.ResumeTiming();
    }
}

void PlainMatrixFirstShow(benchmark::State& state)
{
    OpenNineByNine();
    for (auto _ : state) {
        state.PauseTiming();
        auto plain = std::make_unique<TPlainMatrix>();
        auto watch = std::make_unique<TPaintWatch>(&plain->window);
        watch->Arm();
        state.ResumeTiming();
        plain->Fill();
        plain->window.show();
        watch->Wait();
        state.PauseTiming();
        plain->window.hide();
        QApplication::processEvents();
        watch.reset();
        plain.reset();
        state.ResumeTiming();
    }
}

// The rank is typed in an editor opened beforehand; the time runs from Enter until the cell
// and the new result are on the screen.
void MatrixRankCommitted(benchmark::State& state)
{
    OpenNineByNine();
    const auto page = TForm::CreateForm<TFormSol2010>();
    page->Show();
    QApplication::setActiveWindow(page.get());
    QApplication::processEvents();
    TimeRankCommits(state, *page, [] {});
    page->Hide();
}

void PlainCellAndMemoSet(benchmark::State& state)
{
    TPlainMatrix plain;
    plain.Fill();
    plain.window.show();
    QApplication::processEvents();
    TPaintWatch watch(&plain.window);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++step;
        watch.Arm();
        state.ResumeTiming();
        plain.table->item(step / MatrixSize % MatrixSize, 2 + step % MatrixSize)
            ->setText(QString::number(1 + step % 10));
        plain.memo->setPlainText(ResultLikeText(step % 3));
        plain.verdict->setText(VerdictLikeText(step % 3));
        watch.Wait();
    }
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    Register("MatrixPageFirstShow", MatrixPageFirstShow);
    Register("PlainMatrixFirstShow", PlainMatrixFirstShow);
    Register("MatrixRankCommitted", MatrixRankCommitted);
    Register("PlainCellAndMemoSet", PlainCellAndMemoSet);
    return RunGuiAndCheck(argc, argv,
                          {{"MatrixPageFirstShow", {"PlainMatrixFirstShow"}, 1.1},
                           {"MatrixRankCommitted", {"PlainCellAndMemoSet"}, 1.3}});
}
