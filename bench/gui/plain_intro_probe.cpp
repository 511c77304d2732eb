// Plain Qt showing what the introduction page shows — the picture, the description in a
// read-only text box at the size the page settles on here, a panel and a button — ended as
// soon as it is painted. Start-up cannot be cheaper than this, so bench_startup prints it
// beside the bound to tell the program's own cost from the toolkit's.
#include "PaintWatch.h"

#include "app/IntroPicture.h"
#include "app/IntroductionText.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(784, 561);
    QLabel picture(&window);
    picture.setPixmap(QPixmap::fromImage(vorsinta::BuiltIntroPicture()));
    picture.setGeometry(0, 0, vorsinta::IntroPictureWidth, vorsinta::IntroPictureHeight);
    QPlainTextEdit text(&window);
    text.setGeometry(280, 0, 504, 511);
    text.setReadOnly(true);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = text.font();
    font.setPixelSize(13);
    text.setFont(font);
    text.setPlainText(vorsinta::IntroductionText().join(QLatin1Char('\n')));
    QFrame panel(&window);
    panel.setFrameShape(QFrame::Panel);
    panel.setFrameShadow(QFrame::Raised);
    panel.setGeometry(0, 511, 784, 50);
    QPushButton next(QStringLiteral("Продолжить"), &panel);
    next.setGeometry(648, 8, 100, 25);
    vorsinta::bench::TPaintWatch watch(&window);
    watch.Arm();
    window.show();
    watch.Wait();
    std::_Exit(0);
}
