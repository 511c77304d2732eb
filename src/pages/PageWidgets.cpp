#include "pages/PageWidgets.h"

#include "platform/BitBtn.h"

#include <QAction>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vorsinta {

namespace {

// The pages' typefaces in the order of preference, as far as they are installed, looked up
// once: Qt matches every family of a font's list for each font it makes, and a family that
// is missing costs as much as one that is there, at every start.
const QStringList& PageFamilies()
{
    static const QStringList installed = [] {
        // The list of what is installed, not hasFamily, which asks the system what a missing
        // name stands for at the same cost again.
        const QStringList all = QFontDatabase::families();
        QStringList families;
        for (const QString& family :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
              QStringLiteral("DejaVu Sans")}) {
            if (all.contains(family, Qt::CaseInsensitive))
                families << family;
        }
        // The system's own sans serif, whatever it is called, is always there.
        families << QStringLiteral("Sans Serif");
        return families;
    }();
    return installed;
}

} // namespace

QFont PageFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(PageFamilies());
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
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= memo->verticalScrollBar()->sizeHint().width();
    // The caret's width is kept free at the end of a line, as the text layout does.
    return width - 2 * static_cast<int>(memo->document()->documentMargin()) - 1;
}

int WidestLine(const QFont& font, const QStringList& lines)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Stops at the first line too wide, so that a size that does not fit costs a line or two.
bool LinesFit(const QFont& font, const QStringList& lines, int width)
{
    const QFontMetrics metrics(font);
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= width;
    });
}

// Widths grow in step with the pixel size: measured in a font the memo has already, they
// tell the size that should just fit, and no font need be made for the sizes far from it.
int EstimatedFittingSize(const QFont& font, const QStringList& lines, int width)
{
    const int widest = WidestLine(font, lines);
    if (font.pixelSize() <= 0 || widest <= 0)
        return SmallestReadablePixelSize;
    return font.pixelSize() * width / widest;
}

} // namespace

void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines, int largestPixelSize)
{
    const int textWidth = MemoTextWidth(memo);
    QFont font = memo->font();
    const auto fits = [&](int pixelSize) {
        font.setPixelSize(pixelSize);
        return LinesFit(font, lines, textWidth);
    };
    // The largest size that fits, found from the estimate: as a rule the size above it is
    // tried and fails, and the estimate itself fits.
    const int smallest = std::min(SmallestReadablePixelSize, largestPixelSize);
    int size = std::clamp(EstimatedFittingSize(font, lines, textWidth), smallest, largestPixelSize);
    while (size < largestPixelSize && fits(size + 1))
        ++size;
    while (size > smallest && !fits(size))
        --size;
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
    QTextDocument* document = memo->document();
    if (document->blockCount() != lines.size()) {
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (int number = 0; number < lines.size(); ++number) {
        const QTextBlock block = document->findBlockByNumber(number);
        if (block.text() == lines[number])
            continue;
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(lines[number]);
    }
    cursor.endEditBlock();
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

} // namespace vorsinta
