// The analysis beside the result of the matrix page: the verdict, the button "Анализ" and its
// tabs, and the robustness computed off the user-interface thread.
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "model/AnalysisText.h"
#include "pages/AnalysisTabs.h"
#include "pages/RobustnessWorker.h"
#include "pages/ShareChartView.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

namespace vorsinta::testkit {
namespace {

const QString Pending = QStringLiteral("Устойчивость: считается…");

// The text as shown, no-break spaces kept (toPlainText turns them into blanks).
QString Shown(const QPlainTextEdit* text)
{
    return text->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

class Sol2010AnalysisTest : public TMatrixPageTest {
protected:
    QString Verdict() const { return Page->LabelVerdict->text(); }

    // Brings the tab to the front (where it is filled) and gives its text.
    QString TabText(int tab) const
    {
        TAnalysisTabs* tabs = Page->TabsAnalysis;
        tabs->setCurrentIndex(tab);
        return Shown(tab == 1 ? tabs->Why : tab == 2 ? tabs->Change : tabs->Remarks);
    }

    const std::vector<TShareBar>& Bars() const
    {
        Page->TabsAnalysis->setCurrentIndex(0);
        return Page->TabsAnalysis->Chart->Bars();
    }

    void WaitForRobustness() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(!Verdict().startsWith(Pending), WaitLimitMs);
    }
};

TEST_F(Sol2010AnalysisTest, VerdictAndEveryTabOfTheWorkedExample)
{
    ShowProblem(WorkedProblemFile);
    WaitForRobustness();
    EXPECT_EQ(Verdict(), "Устойчивость: тот же выбор в 45\u00a0% соседних матриц (оценки ±1)\n"
                         "Другой лучший выбор — уже после 1 шага");
    EXPECT_TRUE(Page->LabelVerdict->isVisible());
    EXPECT_FALSE(Page->TabsAnalysis->isVisible());

    // The button stands between ButPrev and the invisible ButNext.
    QPushButton* button = Page->ButAnalysis;
    EXPECT_EQ(button->text(), "Анализ");
    EXPECT_EQ(button->toolTip(), "Показать диаграмму и разбор результата вместо справки");
    EXPECT_TRUE(button->isCheckable());
    EXPECT_FALSE(button->isChecked());
    EXPECT_GT(button->geometry().left(), Page->ButPrev->geometry().right());
    EXPECT_LT(button->geometry().right(), Page->ButNext->geometry().left());
    EXPECT_GT(Page->LabelVerdict->geometry().left(), button->geometry().right());

    const QRect helpPlace = Page->Memo1->geometry();
    const QRect resultPlace = Page->MemoInfo->geometry();
    button->click();
    QApplication::processEvents();
    TAnalysisTabs* tabs = Page->TabsAnalysis;
    EXPECT_FALSE(Page->Memo1->isVisible());
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->geometry(), helpPlace);
    EXPECT_EQ(Page->MemoInfo->geometry(), resultPlace);
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(0), "Диаграмма");
    EXPECT_EQ(tabs->tabText(1), "Почему");
    EXPECT_EQ(tabs->tabText(2), "Что изменит выбор");
    EXPECT_EQ(tabs->tabText(3), "Замечания (0)");
    EXPECT_EQ(tabs->tabText(4), "Чувствительность");
    EXPECT_EQ(tabs->tabText(5), "Сценарии");
    // Every title shows whole at the normal width: no scrolling of the bar, no ellipsis.
    const QRect lastTab = tabs->tabBar()->tabRect(5);
    EXPECT_LE(lastTab.right(), tabs->tabBar()->width());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_GE(tabs->tabBar()->tabRect(tab).width(),
                  tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
    }

    const std::vector<TShareBar>& bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[2].Name, "Домик в деревне");
    EXPECT_EQ(bars[2].ShareText, "45,08\u00a0%");
    EXPECT_TRUE(bars[2].Winner);
    EXPECT_FALSE(bars[0].Winner || bars[1].Winner);

    const QStringList why = TabText(1).split('\n');
    EXPECT_EQ(why[0], "Лучший выбор — «Домик в деревне» (45,08\u00a0%). Второе место — у "
                      "альтернативы «Квартира в центре» (28,96\u00a0%), отставание 16,12 "
                      "процентного пункта.");
    EXPECT_TRUE(why.contains("  «Стоимость»: +21,86"));
    const QStringList change = TabText(2).split('\n');
    EXPECT_TRUE(change.contains("  «Стоимость», «Домик в деревне»: 1 → 2"));
    EXPECT_TRUE(change.contains("  «Большая квартира» — 2 шага"));
    EXPECT_EQ(change.back(), "Подсчитано точно, по всем соседним матрицам.");
    EXPECT_EQ(TabText(3), "Замечаний нет.");

    // The window grows: the tabs take the width, the result memo keeps its own.
    Page->resize(Page->width() + 100, Page->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(tabs->width(), helpPlace.width() + 100);
    EXPECT_EQ(Page->MemoInfo->width(), resultPlace.width());
    Page->resize(Page->width() - 100, Page->height() - 40);
    QApplication::processEvents();

    // Unchecking brings the help text back exactly.
    button->click();
    QApplication::processEvents();
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_TRUE(Page->Memo1->isVisible());
    EXPECT_EQ(Page->Memo1->geometry(), helpPlace);
    EXPECT_EQ(Page->MemoInfo->geometry(), resultPlace);
    Page->resize(Page->width() + 100, Page->height());
    QApplication::processEvents();
    EXPECT_EQ(Page->Memo1->width(), 487);
    EXPECT_EQ(Page->MemoInfo->width(), 295 + 100);
}

TEST_F(Sol2010AnalysisTest, EveryFinishedEditRefreshesVerdictAndTabs)
{
    ShowProblem(WorkedProblemFile);
    Page->ButAnalysis->setChecked(true);
    WaitForRobustness();
    // «Стоимость» of «Домик в деревне» from 1 to 2: the smallest flip.
    TypeOnCell(4, 1, "2");
    EXPECT_TRUE(Page->MemoInfo->toPlainText().endsWith("Лучший выбор : Квартира в центре"));
    EXPECT_TRUE(Verdict().startsWith(Pending) || Verdict().startsWith("Устойчивость: тот же"));
    WaitForRobustness();
    EXPECT_FALSE(Verdict().contains("45\u00a0%"));
    EXPECT_TRUE(TabText(1).startsWith("Лучший выбор — «Квартира в центре» (34,64\u00a0%)."));
    EXPECT_TRUE(Bars()[0].Winner);
    EXPECT_FALSE(Bars()[2].Winner);

    // A tie at the top: every rank of the matrix 1.
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 4; ++col) {
            TypeOnCell(col, row, "1");
        }
    }
    EXPECT_TRUE(Verdict().endsWith("\nПервое место делят 3 альтернативы: баллы равны."))
        << Verdict().toStdString();
    EXPECT_EQ(Page->TabsAnalysis->tabText(3), "Замечания (4)");
}

// The tabs replace only the lines that change: after every edit each tab's text is still
// exactly what the text builder gives, also where the number of lines changes.
TEST_F(Sol2010AnalysisTest, TabTextsFollowEveryEditExactly)
{
    const TAnalysisNames names{{"Квартира в центре", "Большая квартира", "Домик в деревне"},
                               {"Стоимость", "Дорога до работы", "Тишина"},
                               ","};
    const auto joined = [](const std::vector<std::string>& lines) {
        QStringList text;
        for (const std::string& line : lines) {
            text << QString::fromStdString(line);
        }
        return text.join('\n');
    };
    ShowProblem(WorkedProblemFile);
    Page->ButAnalysis->setChecked(true);
    const std::vector<std::tuple<int, int, QString>> edits{
        {4, 1, "2"}, {1, 2, "9"}, {3, 3, "10"}, {2, 2, "1"}, {4, 1, "1"}, {1, 1, "5"}, {1, 1, "1"}};
    TRankMatrix matrix{{1, 2, 4}, {{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}};
    for (int tab = 1; tab <= 3; ++tab) {
        TabText(tab); // every tab filled once before the edits
    }
    int front = 0;
    for (const auto& [col, row, typed] : edits) {
        SCOPED_TRACE(QString("%1,%2 %3").arg(col).arg(row).arg(typed).toStdString());
        const int32_t rank = typed.toInt();
        if (col == 1) {
            matrix.Importance[static_cast<std::size_t>(row - 1)] = rank;
        } else {
            matrix.Rank[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 2)] =
                rank;
        }
        // The edit with each tab in front by turns; then every tab is brought to the front.
        Page->TabsAnalysis->setCurrentIndex(1 + front++ % 3);
        TypeOnCell(col, row, typed);
        WaitForRobustness();
        const TAnalysis analysis = Analyse(matrix);
        EXPECT_EQ(TabText(1), joined(WhyLines(analysis, names)));
        EXPECT_EQ(TabText(2), joined(ChangeLines(analysis, Robustness(matrix, {}), names)));
        EXPECT_EQ(TabText(3), joined(RemarkLines(analysis, names)));
    }
}

TEST_F(Sol2010AnalysisTest, MatricesThatCannotBeAnalysedSayWhy)
{
    ShowProblem("[Alt]\nA_0=Дом\nA_1=Сад\nCount=2\n[Qual]\nQ_0=Цена\nQ_1=Место\nCount=2\n"
                "[Index]\nInd_A_1*1=12\n");
    EXPECT_EQ(Verdict(), "Анализ возможен, когда все оценки от 1 до 10.");
    Page->ButAnalysis->setChecked(true);
    EXPECT_EQ(TabText(1), "Анализ возможен, когда все оценки от 1 до 10.");
    Page->Hide();

    ShowProblem("[Alt]\nA_0=Дом\nCount=1\n[Qual]\nQ_0=Цена\nCount=1\n");
    EXPECT_EQ(Verdict(), "Для анализа нужны хотя бы две альтернативы.");
    ASSERT_EQ(Bars().size(), 1u);
}

TEST_F(Sol2010AnalysisTest, ALongVerdictLineEndsInAnEllipsisAndShowsWholeAsATip)
{
    const std::string longName(60, 'W');
    ShowProblem("[Alt]\nA_0=" + longName + "1\nA_1=" + longName +
                "2\nCount=2\n[Qual]\nQ_0=Цена\n"
                "Q_1=Место\nCount=2\n");
    const QStringList lines = Verdict().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("Первое место делят «WWW"));
    EXPECT_TRUE(lines[1].endsWith("…"));
    EXPECT_TRUE(Page->LabelVerdict->toolTip().endsWith(QString::fromStdString(longName) + "2»."));
    TypeOnCell(2, 1, "2"); // no tie any more: the verdict fits
    WaitForRobustness();
    EXPECT_EQ(Page->LabelVerdict->toolTip(), QString());
}

// Ranks are typed into the grid: clicking "Анализ" or a tab leaves the keyboard there.
TEST_F(Sol2010AnalysisTest, TheGridKeepsTheKeyboardAfterAnalysisOrATabIsClicked)
{
    ShowProblem(WorkedProblemFile);
    QTest::mouseClick(Page->ButAnalysis, Qt::LeftButton);
    ASSERT_TRUE(Page->ButAnalysis->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Page->StGSol);
    QTabBar* tabs = Page->TabsAnalysis->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(Page->TabsAnalysis->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), Page->StGSol);
    TypeText("7");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Page->StGSol->Cells(1, 1), "    7");
}

// Every line the verdict can show fits beside the buttons at the window's normal width: each
// figure exact and sampled, the bounds of the figures, every count of steps and of
// alternatives sharing the top, and the tie of a brand-new problem.
TEST_F(Sol2010AnalysisTest, EveryVerdictFitsAtTheNormalWidth)
{
    ShowProblem("[Alt]\nA_0=Альтернатива номер 1\nA_1=Альтернатива номер 2\nCount=2\n"
                "[Qual]\nQ_0=Критерий номер 1\nQ_1=Критерий номер 2\nCount=2\n");
    ASSERT_EQ(Page->width(), 784);
    // Shown whole, the verdict has no tooltip (its "считается…" is no cut).
    EXPECT_TRUE(Page->LabelVerdict->toolTip().isEmpty()) << Verdict().toStdString();
    EXPECT_EQ(Page->LabelVerdict->accessibleName(), Verdict());

    const TAnalysisNames names{{"Альтернатива номер 1", "Альтернатива номер 2"}, {}, ","};
    std::vector<std::string> texts;
    TAnalysis analysis = Analyse({{1, 1}, {{1, 1}, {1, 1}}});
    texts.push_back(VerdictLines(analysis, std::nullopt, names)[0]);
    texts.push_back(VerdictLines(analysis, std::nullopt, names)[1]); // the two names tied
    for (int permille = 0; permille <= 1000; ++permille) {
        for (const bool exact : {true, false}) {
            const double keep = permille / 1000.0;
            const TRobustness figure{keep, 0, 1 - keep, exact, RobustnessSamples};
            texts.push_back(VerdictLines(analysis, figure, names)[0]);
        }
    }
    for (std::size_t tied = 3; tied <= 9; ++tied) {
        analysis.Top.resize(tied);
        texts.push_back(VerdictLines(analysis, std::nullopt, names)[1]);
    }
    analysis.Top = {0};
    for (int steps = 1; steps <= 1000; ++steps) {
        analysis.Flip.Steps = steps;
        texts.push_back(VerdictLines(analysis, std::nullopt, names)[1]);
    }
    for (const TAnalysisBar bar : {TAnalysisBar::RankOutOfRange, TAnalysisBar::NoCriteria,
                                   TAnalysisBar::SingleAlternative}) {
        texts.push_back(NoAnalysisText(bar));
    }
    const QFontMetrics metrics(Page->LabelVerdict->font());
    const int room = Page->LabelVerdict->contentsRect().width();
    for (const std::string& text : texts) {
        const QString line = QString::fromStdString(text);
        EXPECT_LE(metrics.horizontalAdvance(line), room) << text;
    }
}

// The first computation is held until the second one has shown its figure; released, it
// ends with a figure of its own that must never reach the page.
TEST_F(Sol2010AnalysisTest, StaleRobustnessNeverOverwritesANewerOne)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls = 0;
    Page->RobustnessWorker->SetCompute(
        [&calls, released](const TRankMatrix& matrix, std::stop_token stop) {
            if (calls++ == 0) {
                released.wait();
                return std::optional<TRobustness>(TRobustness{0.99, 0.0, 0.01, true, 0});
            }
            return Robustness(matrix, stop);
        });
    ShowProblem(WorkedProblemFile);
    EXPECT_EQ(Verdict().split('\n')[0], Pending);
    TypeOnCell(3, 3, "3"); // «Тишина» of «Большая квартира» from 2 to 3
    WaitForRobustness();
    const QString newer = Verdict();
    release.set_value();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !Page->RobustnessWorker->Running(); }, WaitLimitMs));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Verdict(), newer);
    EXPECT_FALSE(Verdict().contains("99"));
}

TEST(RobustnessWorker, OnlyTheFigureOfTheNewestStartIsReported)
{
    TRobustnessWorker worker;
    worker.SetCompute([](const TRankMatrix& matrix, std::stop_token) {
        return std::optional<TRobustness>(
            TRobustness{static_cast<double>(matrix.Importance[0]), 0, 0, true, 0});
    });
    std::vector<double> reported;
    QObject::connect(
        &worker, &TRobustnessWorker::Ready,
        [&reported](const TRobustness& robustness) { reported.push_back(robustness.Keep); });
    const auto waitUntilEnded = [&worker] {
        while (worker.Running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // The first figure is posted before the second start, and dropped when it arrives.
    worker.Start({{1}, {{1, 1}}});
    waitUntilEnded();
    worker.Start({{2}, {{1, 1}}});
    waitUntilEnded();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(reported, std::vector<double>{2});

    // A figure posted before a cancel is dropped too.
    worker.Start({{3}, {{1, 1}}});
    waitUntilEnded();
    worker.Cancel();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(reported, std::vector<double>{2});
}

TEST(RobustnessWorker, EndsARunningComputationWhenDestroyed)
{
    std::atomic<bool> stopped = false;
    {
        TRobustnessWorker worker;
        worker.SetCompute([&stopped](const TRankMatrix&, std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stopped = true;
            return std::optional<TRobustness>();
        });
        worker.Start({{1}, {{1, 1}}});
    }
    EXPECT_TRUE(stopped);
}

} // namespace
} // namespace vorsinta::testkit
