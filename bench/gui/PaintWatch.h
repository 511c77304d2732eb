#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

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

    // Forgets the paints seen so far.
    void Arm() { FPainted = false; }
    // Handles events until the widget has painted since Arm. Every widget of the window that
    // waits for painting is painted in the same pass as the watched one. The paints already
    // asked for go first and alone, so that work the program has put off until after them is
    // not counted as their time.
    void Wait()
    {
        while (!FPainted) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            if (!FPainted)
                QApplication::processEvents(QEventLoop::AllEvents);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == FWidget || FWidget->isAncestorOf(static_cast<QWidget*>(watched))))
            FPainted = true;
        return false;
    }

private:
    QWidget* FWidget;
    bool FPainted = false;
};

} // namespace vorsinta::bench
