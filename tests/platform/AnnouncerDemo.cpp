// A window that announces each of its arguments in turn, a second apart, and ends: what
// scripts/atspi-announcement-check.sh shows to a screen reader's bus on a real X server.
#include "platform/Announcer.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ворсинта"));
    window.resize(300, 100);
    vorsinta::TAnnouncer announcer(&window);
    window.show();
    const QStringList texts = app.arguments().mid(1);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QTimer::singleShot(2000 + 1000 * i, &announcer,
                           [&announcer, text = texts[i]] { announcer.Announce(text); });
    }
    QTimer::singleShot(3000 + 1000 * texts.size(), &app, &QApplication::quit);
    return app.exec();
}
