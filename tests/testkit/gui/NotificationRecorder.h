#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <vector>

namespace vorsinta::testkit {

// What a screen reader is told, while it lives: every show of a notification, by the text it
// had at the time.
//
// Qt hands events to an update handler only while accessibility is active, which a screen
// reader's bridge switches on; offscreen there is none, so the recorder switches it on through
// the platform's own switch, as Qt's own accessibility tests do (a test that uses it links
// Qt6::GuiPrivate).
class TNotificationRecorder {
public:
    TNotificationRecorder()
    {
        Current() = this;
        FPrevious = QAccessible::installUpdateHandler(&Record);
        Accessibility()->setActive(true);
    }
    ~TNotificationRecorder()
    {
        Accessibility()->setActive(false);
        QAccessible::installUpdateHandler(FPrevious);
        Current() = nullptr;
    }
    TNotificationRecorder(const TNotificationRecorder&) = delete;
    TNotificationRecorder& operator=(const TNotificationRecorder&) = delete;

    const std::vector<QString>& Notifications() const { return FNotifications; }

private:
    static TNotificationRecorder*& Current()
    {
        static TNotificationRecorder* current = nullptr;
        return current;
    }
    static QPlatformAccessibility* Accessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Record(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        if (Current() != nullptr && object != nullptr && event->type() == QAccessible::ObjectShow &&
            object->role() == QAccessible::Notification) {
            Current()->FNotifications.push_back(object->text(QAccessible::Name));
        }
    }

    QAccessible::UpdateHandler FPrevious = nullptr;
    std::vector<QString> FNotifications;
};

} // namespace vorsinta::testkit
