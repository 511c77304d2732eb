#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

namespace vorsinta {

namespace {

QAccessibleInterface* AnnouncerInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(TAnnouncer::staticMetaObject.className()) || !object ||
        !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleRole();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void TAnnouncer::InstallAccessibleRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerInterface);
        return true;
    }();
    (void)installed;
}

void TAnnouncer::Announce(const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    setAccessibleName(text);
    show();
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // Hidden while its name changes, so that the reader has the new name when it is shown;
    // shown again, the notification is spoken again, even with the same text.
    hide();
    setAccessibleName(text);
    show();
#endif
}

} // namespace vorsinta
