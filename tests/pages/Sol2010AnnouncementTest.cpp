// What a screen reader hears from the matrix page: one notification after an edit that changes
// the best choice or the verdict, none after an edit that changes neither.
#include "pages/MatrixPageFixture.h"
#include "testkit/gui/NotificationRecorder.h"

#include <QLabel>
#include <QTest>
#include <optional>
#include <vector>

namespace vorsinta::testkit {
namespace {

class Sol2010AnnouncementTest : public TMatrixPageTest {
protected:
    void SetUp() override
    {
        TMatrixPageTest::SetUp();
        Recorder.emplace();
    }
    void TearDown() override
    {
        Recorder.reset();
        TMatrixPageTest::TearDown();
    }

    // The result is complete, and told, once the robustness is counted.
    void WaitForRobustness() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            !Page->LabelVerdict->text().startsWith(QStringLiteral("Устойчивость: считается")),
            WaitLimitMs);
        QCoreApplication::sendPostedEvents();
    }

    void Edit(int col, int row, const QString& rank)
    {
        TypeOnCell(col, row, rank);
        WaitForRobustness();
    }

    const std::vector<QString>& Notifications() const { return Recorder->Notifications(); }

    std::optional<TNotificationRecorder> Recorder;
};

TEST_F(Sol2010AnnouncementTest,
       AnEditThatChangesTheBestChoiceIsToldOnceAndOneThatChangesNothingIsNot)
{
    ShowProblem(WorkedProblemFile);
    WaitForRobustness();
    EXPECT_TRUE(Notifications().empty()) << "the page's show is no edit";

    Edit(4, 1, QStringLiteral("1")); // «Домик в деревне» under «Стоимость» keeps its 1
    EXPECT_TRUE(Notifications().empty()) << "an edit that changes nothing says nothing";

    // «Домик в деревне» from best to worst on the most important criterion.
    Edit(4, 1, QStringLiteral("10"));
    ASSERT_EQ(Notifications().size(), 1U);
    EXPECT_TRUE(
        Notifications()[0].startsWith(QStringLiteral("Лучший выбор: «Квартира в центре», ")))
        << Notifications()[0].toStdString();
    EXPECT_TRUE(Notifications()[0].contains(QStringLiteral(". Устойчивость ")))
        << "the robustness is told with the choice: " << Notifications()[0].toStdString();

    // Back as it was: the best choice changes again, and is told with the show's figures.
    Edit(4, 1, QStringLiteral("1"));
    ASSERT_EQ(Notifications().size(), 2U);
    EXPECT_EQ(
        Notifications()[1],
        QStringLiteral("Лучший выбор: «Домик в деревне», 45,08\u00a0%. Устойчивость 45\u00a0%."));
}

} // namespace
} // namespace vorsinta::testkit
