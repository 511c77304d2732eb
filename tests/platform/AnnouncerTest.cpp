// What a screen reader is told: the accessibility events of an announcement.
#include "platform/Announcer.h"
#include "testkit/gui/NotificationRecorder.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vorsinta {
namespace {

class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page.resize(200, 100);
        Page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
        // Recording starts once the window is exposed, so events from showing the page do not
        // count as notifications.
        Recorder.emplace();
    }
    // The recorder is dropped before the members go, so it does not listen while the page is
    // destroyed.
    void TearDown() override { Recorder.reset(); }

    const std::vector<QString>& Notifications() const { return Recorder->Notifications(); }

    QWidget Page;
    std::optional<testkit::TNotificationRecorder> Recorder;
};

TEST_F(AnnouncerTest, EachAnnouncementShowsANotificationWithItsText)
{
    TAnnouncer announcer(&Page);
    EXPECT_TRUE(Notifications().empty()) << "nothing is said before the first announcement";

    announcer.Announce(QStringLiteral("Лучший выбор: «Дача», 45,08 %."));
    // The repeated text is deliberate: an announcer that skipped an unchanged text would leave the
    // user without an answer to a second request.
    announcer.Announce(QStringLiteral("Лучший выбор: «Дача», 45,08 %."));
    announcer.Announce(QStringLiteral("Первое место делят 2 альтернативы."));

    const std::vector<QString> expected{QStringLiteral("Лучший выбор: «Дача», 45,08 %."),
                                        QStringLiteral("Лучший выбор: «Дача», 45,08 %."),
                                        QStringLiteral("Первое место делят 2 альтернативы.")};
    EXPECT_EQ(Notifications(), expected) << "the same text twice is said twice";
    // The announcer has to stay shown although it is 0 by 0 pixels, and it must take no focus, so
    // that moving by Tab never stops on something invisible.
    EXPECT_TRUE(announcer.isVisible());
    EXPECT_EQ(announcer.size(), QSize(0, 0)) << "the announcer takes no room on the page";
    EXPECT_EQ(announcer.focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace vorsinta
