// What a screen reader is told: the accessibility events of an announcement.
//
// Qt hands events to an update handler only while accessibility is active, which a screen
// reader's bridge switches on; offscreen there is none, so the test switches it on through the
// platform's own switch, as Qt's own accessibility tests do.
#include "platform/Announcer.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>
#include <vector>

namespace vorsinta {
namespace {

struct TSeen {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
};

std::vector<TSeen>* Recorded = nullptr;

void Record(QAccessibleEvent* event)
{
    if (Recorded == nullptr) {
        return;
    }
    if (QAccessibleInterface* object = event->accessibleInterface()) {
        Recorded->push_back({event->type(), object->role(), object->text(QAccessible::Name)});
    }
}

QPlatformAccessibility* Accessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page.resize(200, 100);
        Page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
        Recorded = &Seen;
        Previous = QAccessible::installUpdateHandler(&Record);
        Accessibility()->setActive(true);
    }
    void TearDown() override
    {
        Accessibility()->setActive(false);
        QAccessible::installUpdateHandler(Previous);
        Recorded = nullptr;
    }

    // The shows of a notification, by the text it had at the time.
    std::vector<QString> Notifications() const
    {
        std::vector<QString> texts;
        for (const TSeen& seen : Seen) {
            if (seen.Type == QAccessible::ObjectShow && seen.Role == QAccessible::Notification) {
                texts.push_back(seen.Name);
            }
        }
        return texts;
    }

    QWidget Page;
    std::vector<TSeen> Seen;
    QAccessible::UpdateHandler Previous = nullptr;
};

TEST_F(AnnouncerTest, EachAnnouncementShowsANotificationWithItsText)
{
    TAnnouncer announcer(&Page);
    EXPECT_TRUE(Notifications().empty()) << "nothing is said before the first announcement";

    announcer.Announce(QStringLiteral("Лучший выбор: «Дача», 45,08 %."));
    announcer.Announce(QStringLiteral("Лучший выбор: «Дача», 45,08 %."));
    announcer.Announce(QStringLiteral("Первое место делят 2 альтернативы."));

    const std::vector<QString> expected{QStringLiteral("Лучший выбор: «Дача», 45,08 %."),
                                        QStringLiteral("Лучший выбор: «Дача», 45,08 %."),
                                        QStringLiteral("Первое место делят 2 альтернативы.")};
    EXPECT_EQ(Notifications(), expected) << "the same text twice is said twice";
    EXPECT_TRUE(announcer.isVisible());
    EXPECT_EQ(announcer.size(), QSize(0, 0)) << "the announcer takes no room on the page";
    EXPECT_EQ(announcer.focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace vorsinta
