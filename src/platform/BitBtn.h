#pragma once

#include "platform/Glyphs.h"

#include <QPushButton>

namespace vorsinta {

// Where a button's picture stands beside its caption.
enum class TGlyphLayout { Left, Right };

// A push button with a 16 x 16 picture beside its caption, the two centred together.
//
// Drawn by the button itself because Qt's own push button can put its icon only on the left
// and leaves a style-defined gap; the pages want the picture on either side and, on some
// buttons, no gap at all. A disabled button shows the picture's greyed twin. A button with the
// keyboard focus always shows the style's focus mark, however it got the focus.
class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    TBitBtn(const QString& caption, TGlyph glyph, QWidget* parent = nullptr);

    TGlyphLayout Layout() const { return FLayout; }
    void SetLayout(TGlyphLayout layout);
    // Pixels between picture and caption (4 unless set).
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing);

    // The picture as the button shows it now: the greyed twin while disabled.
    QPixmap ShownGlyph() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGlyphLayout FLayout = TGlyphLayout::Left;
    int FSpacing = 4;
};

} // namespace vorsinta
