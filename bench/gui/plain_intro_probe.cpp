// Plain Qt showing what the introduction page shows, in the same places and fonts (given as
// arguments: the page's font, then its description's, as QFont writes them) — the picture,
// the description in a read-only text box, a panel and its button — ended as soon as it is
// painted. A start cannot show the page with less; bench_startup prints the program against it.
#include "PaintWatch.h"

#include "app/IntroPicture.h"
#include "app/IntroductionText.h"
#include "platform/Glyphs.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont pageFont;
    QFont textFont;
    if (argc != 3 || !pageFont.fromString(argv[1]) || !textFont.fromString(argv[2]))
        return 2;
    QWidget window;
    window.resize(784, 561);
    window.setFont(pageFont);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, white.color(QPalette::Base));
    window.setPalette(white);
    window.setAutoFillBackground(true);
    QLabel picture(&window);
    picture.setPixmap(QPixmap::fromImage(vorsinta::DrawIntroPicture()));
    picture.setGeometry(0, 0, vorsinta::IntroPictureWidth, vorsinta::IntroPictureHeight);
    QPlainTextEdit text(&window);
    text.setGeometry(280, 0, 504, 511);
    text.setReadOnly(true);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text.setFont(textFont);
    text.setPlainText(vorsinta::IntroductionText().join(QLatin1Char('\n')));
    QFrame panel(&window);
    panel.setFrameShape(QFrame::Panel);
    panel.setFrameShadow(QFrame::Raised);
    panel.setAutoFillBackground(true);
    panel.setBackgroundRole(QPalette::Button);
    panel.setGeometry(0, 511, 784, 50);
    QPushButton next(vorsinta::GlyphIcon(vorsinta::TGlyph::ArrowRight),
                     QStringLiteral("Продолжить"), &panel);
    next.setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    next.setGeometry(648, 8, 100, 25);
    vorsinta::bench::TPaintWatch watch(&window);
    watch.Arm();
    window.show();
    watch.Wait();
    std::_Exit(0);
}
