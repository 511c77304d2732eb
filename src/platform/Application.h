#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

namespace vorsinta {

// The program's application object: the event loop, the title and the general error handler.
//
// An error that leaves an event handler is caught here, shown in an error box and forgotten,
// and the program goes on. Handlers of this program catch at their own boundary through
// Guarded (or ConnectGuarded) so that no exception has to unwind through Qt's own frames;
// notify is the net for anything that still gets through.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop until Terminate; returns the exit code.
    int Run();

    // Tells the event loop to stop after the current event.
    static void Terminate();

    // The application's title: the caption of the error boxes ("Ворсинта " once the program
    // has set it; the same by default).
    static QString Title();
    static void SetTitle(const QString& title);

    // The general error handler: shows the error's text in a modal box (caption Title(), error
    // icon, OK) over the active window. Works without a TApplication object, so tests may call
    // it under any QApplication.
    static void ShowException(std::exception_ptr error);
    static void ShowException(const std::exception& error);
};

// The text the error box shows: text with a full stop added when its last character's code is
// above that of the full stop.
QString ErrorBoxText(const QString& text);

// Runs action; an exception that leaves it goes to the general error handler and is not
// passed on. Use at the boundary of every event handler.
template <class Action> void Guarded(Action&& action)
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
}

// Connects signal of sender to handler, run through Guarded, in the context of receiver.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, const QObject* receiver,
                                       Handler handler)
{
    return QObject::connect(sender, signal, receiver,
                            [handler = std::move(handler)](auto&&... args) {
                                Guarded([&] { handler(std::forward<decltype(args)>(args)...); });
                            });
}

} // namespace vorsinta
