// A bare Qt Widgets window of the introduction page's size with one line of text (any window
// with words in it must load the fonts), ended as soon as it is painted: the baseline
// process of bench_startup.
#include "PaintWatch.h"

#include <QLabel>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(784, 561);
    QLabel text(QStringLiteral("Ворсинта"), &window);
    vorsinta::bench::TPaintWatch watch(&window);
    watch.Arm();
    window.show();
    watch.Wait();
    std::_Exit(0);
}
