#include "pages/PageWidgets.h"

#include "model/TextRules.h"
#include "platform/BitBtn.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

namespace vorsinta {

QFont PageFont(int pixelHeight)
{
    // Qt takes the first of these that is installed; the system's own sans serif, whatever it
    // is called, is always there.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace {

constexpr int SmallestReadablePixelSize = 9;

// The width the memo's lines have for their text: inside the frame, the scroll bar that is
// always shown and the document's margins.
int MemoTextWidth(const QPlainTextEdit* memo)
{
    int width = memo->contentsRect().width();
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        width -= memo->verticalScrollBar()->sizeHint().width();
    }
    // The caret's width is kept free at the end of a line, as the text layout does.
    return width - 2 * static_cast<int>(memo->document()->documentMargin()) - 1;
}

bool LinesFit(const QFont& font, const QStringList& lines, int width)
{
    const QFontMetrics metrics(font);
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= width;
    });
}

} // namespace

void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines, int largestPixelSize)
{
    const int textWidth = MemoTextWidth(memo);
    const int smallest = std::min(SmallestReadablePixelSize, largestPixelSize);
    QFont font = memo->font();
    int size = largestPixelSize;
    for (; size > smallest; --size) {
        font.setPixelSize(size);
        if (LinesFit(font, lines, textWidth)) {
            break;
        }
    }
    font.setPixelSize(size);
    memo->setFont(font);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines)
{
    ShowLinesInMemo(memo, lines, memo->font().pixelSize());
}

void ReplaceMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    // The user keeps the place he scrolled to.
    const int scrolled = memo->verticalScrollBar()->value();
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->verticalScrollBar()->setValue(scrolled);
}

QFrame* MakePanel(QWidget* parent, bool raised)
{
    auto* panel = new QFrame(parent);
    if (raised) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
    } else {
        panel->setFrameShape(QFrame::NoFrame);
    }
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    return panel;
}

TBitBtn* MakeButton(QWidget* parent, const char* name, const QString& caption, TGlyph glyph,
                    const QRect& geometry)
{
    auto* button = new TBitBtn(caption, glyph, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QAction* MakeAction(QObject* parent, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QString InGuillemets(const QString& name)
{
    return QString::fromStdString(vorsinta::InGuillemets(name.toStdString()));
}

} // namespace vorsinta
