#include "platform/Application.h"

#include "platform/MessageBox.h"

#include <new>

namespace vorsinta {

namespace {

QString& StoredTitle()
{
    static QString title = QStringLiteral("Ворсинта ");
    return title;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Pages are hidden and shown one after another; the program ends only through Terminate,
    // after the exit question, never because no page happens to be visible.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

int TApplication::Run()
{
    return exec();
}

void TApplication::Terminate()
{
    QCoreApplication::exit(0);
}

QString TApplication::Title()
{
    return StoredTitle();
}

void TApplication::SetTitle(const QString& title)
{
    StoredTitle() = title;
}

void TApplication::ShowException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& known) {
        ShowException(known);
    } catch (...) {
        MessageDlg(QApplication::activeWindow(), ErrorBoxText(tr("Неизвестная ошибка")), Title(),
                   TMsgIcon::Error, TMsgButtons::Ok);
    }
}

void TApplication::ShowException(const std::exception& error)
{
    // The library's own text of an exhausted memory is English and says nothing to the user.
    const QString text = dynamic_cast<const std::bad_alloc*>(&error) != nullptr
                             ? tr("Недостаточно памяти")
                             : QString::fromUtf8(error.what());
    MessageDlg(QApplication::activeWindow(), ErrorBoxText(text), Title(), TMsgIcon::Error,
               TMsgButtons::Ok);
}

QString ErrorBoxText(const QString& text)
{
    if (!text.isEmpty() && text.back().unicode() > u'.') {
        return text + u'.';
    }
    return text;
}

} // namespace vorsinta
