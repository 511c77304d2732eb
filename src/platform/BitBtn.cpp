#include "platform/BitBtn.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorsinta {

TBitBtn::TBitBtn(const QString& caption, TGlyph glyph, QWidget* parent)
    : QPushButton(caption, parent)
{
    setIcon(GlyphIcon(glyph));
    setIconSize(QSize(GlyphSize, GlyphSize));
}

void TBitBtn::SetLayout(TGlyphLayout layout)
{
    FLayout = layout;
    update();
}

void TBitBtn::SetSpacing(int spacing)
{
    FSpacing = spacing;
    update();
}

QPixmap TBitBtn::ShownGlyph() const
{
    return icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

QSize TBitBtn::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return QSize(textWidth + GlyphSize + FSpacing + 16,
                 qMax(GlyphSize, fontMetrics().height()) + 10);
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The styles show the focus mark only after the user has pressed Tab; a button that took
    // the focus otherwise (when its page came back) must show it as well, since Enter and Space
    // press it.
    if (hasFocus()) {
        option.state |= QStyle::State_KeyboardFocusChange;
    }
    // The style draws the bevel and the focus mark; picture and caption are drawn below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int spacing = text().isEmpty() ? 0 : FSpacing;
    const int groupWidth = GlyphSize + spacing + textWidth;
    // A pressed button's face moves one pixel down and right, as the bevel suggests.
    const int shift = isDown() ? 1 : 0;
    const int left = content.left() + (content.width() - groupWidth) / 2 + shift;
    const int glyphTop = content.top() + (content.height() - GlyphSize) / 2 + shift;
    const int glyphLeft = FLayout == TGlyphLayout::Left ? left : left + textWidth + spacing;
    const int textLeft = FLayout == TGlyphLayout::Left ? left + GlyphSize + spacing : left;

    painter.drawPixmap(glyphLeft, glyphTop, ShownGlyph());
    const QRect textRect(textLeft, content.top() + shift, textWidth, content.height());
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace vorsinta
