#pragma once

#include "BenchFiles.h"
#include "PaintWatch.h"

#include "grid/StGColl.h"
#include "pages/Sol2010.h"
#include "storage/ComUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace vorsinta::bench {

// The matrix the matrix page's benchmarks edit: nine criteria and nine alternatives.
constexpr int MatrixSize = 9;

// Makes the nine-by-nine problem the current one.
inline void OpenNineByNine()
{
    CurrentProblemPath = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(CurrentProblemPath, NineByNineProblem());
    OpenCurrentProblem();
}

inline void PressEnter(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &release);
}

// Opens the editor on the rank cell of the given step, walking the matrix cell by cell, with
// another rank than the cell holds, so that the result changes when it is committed.
inline QLineEdit* OpenEditorForStep(TStGCollect* grid, int step)
{
    grid->setFocus();
    grid->SetCol(2 + step % MatrixSize);
    grid->SetRow(1 + (step / MatrixSize) % MatrixSize);
    const int held = grid->Cells(grid->Col(), grid->Row()).trimmed().toInt();
    grid->BeginEdit(QString::number(held % 10 + 1));
    QApplication::processEvents();
    return grid->Editor();
}

// Times committed ranks on the shown page, cell after cell: each run goes from Enter until the
// cell and the new result are painted, then through whatever afterPaint waits for.
template <typename TAfterPaint>
void TimeRankCommits(benchmark::State& state, TFormSol2010& page, TAfterPaint afterPaint)
{
    TPaintWatch watch(&page);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QLineEdit* editor = OpenEditorForStep(page.StGSol, step++);
        watch.Arm();
        state.ResumeTiming();
        PressEnter(editor);
        watch.Wait();
        afterPaint();
    }
}

} // namespace vorsinta::bench
