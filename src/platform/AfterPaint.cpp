#include "platform/AfterPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace vorsinta {

namespace {

// Carries the action to the event loop. Its event has the low priority of Qt's own paint
// requests, and posted events of one priority arrive in the order posted, so a paint already
// asked for comes first. A child of the context, it goes with it.
class TAfterPaintCall : public QObject {
public:
    TAfterPaintCall(QObject* context, std::function<void()> action)
        : QObject(context), FAction(std::move(action))
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        deleteLater();
        FAction();
        return true;
    }

private:
    std::function<void()> FAction;
};

} // namespace

void RunAfterPendingPaints(QObject* context, std::function<void()> action)
{
    new TAfterPaintCall(context, std::move(action));
}

} // namespace vorsinta
