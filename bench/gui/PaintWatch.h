#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

namespace vorsinta::bench {

// Catches the paint events of a widget and of the widgets inside it, so that a benchmark can
// wait until what it changed is on the screen (the window system's backing store), as the
// user sees it. A window whose children cover it wholly gets no paint event of its own, so the
// watch listens to every widget of the application.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* widget) : FWidget(widget) { qApp->installEventFilter(this); }
    ~TPaintWatch() override { qApp->removeEventFilter(this); }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    // Forgets the paints seen so far. With shown given, only a paint made while it holds
    // counts: Qt paints every changed widget of a window in one pass, so such a paint puts on
    // the screen whatever the state shown tells of.
    void Arm(std::function<bool()> shown = {})
    {
        FShown = std::move(shown);
        FPainted = false;
    }

    // Handles events until the widget has painted since Arm; a wait of more than ten seconds
    // is a fault of the benchmark or of the page.
    void Wait()
    {
        const QDeadlineTimer deadline(10'000);
        // Wakes the wait for events now and then to look at the deadline; the wait itself
        // leaves the processor to the program's other threads.
        QTimer wake;
        wake.start(100);
        while (!FPainted) {
            if (deadline.hasExpired())
                throw std::runtime_error("nothing was painted within ten seconds");
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == FWidget || FWidget->isAncestorOf(static_cast<QWidget*>(watched))) &&
            (!FShown || FShown()))
            FPainted = true;
        return false;
    }

private:
    QWidget* FWidget;
    std::function<bool()> FShown;
    bool FPainted = false;
};

} // namespace vorsinta::bench
