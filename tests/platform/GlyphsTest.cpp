// The buttons' pictures: their size, their colours, where the arrows point, and the greyed
// twins of the disabled state.
#include "platform/Glyphs.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace vorsinta {
namespace {

// More than half opaque leaves out the faint pixels of smoothed edges. The caps on green and blue
// keep white and light grey from passing as red.
bool IsRed(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Green has no limit here, so lighter blues count as well.
bool IsBlue(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qBlue(pixel) > 120 && qRed(pixel) < 100;
}

// ARGB32 keeps colours not multiplied by alpha, so the thresholds apply to the plain colour.
QImage Picture(TGlyph glyph)
{
    return GlyphPixmap(glyph).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where the arrow's head is widest, relative to the picture's centre, along the horizontal
// (by columns) or the vertical (by rows): the head's base lies towards where the arrow points.
double HeadBaseOffset(const QImage& image, bool horizontal)
{
    // Starting below zero makes the first line count, and on a tie the earlier line stays.
    int widest = -1;
    int widestAt = 0;
    for (int line = 0; line < 16; ++line) {
        int opaque = 0;
        for (int across = 0; across < 16; ++across) {
            // For a horizontal arrow a line is a column, otherwise a row.
            const QRgb pixel = horizontal ? image.pixel(line, across) : image.pixel(across, line);
            opaque += qAlpha(pixel) > 128 ? 1 : 0;
        }
        if (opaque > widest) {
            widest = opaque;
            widestAt = line;
        }
    }
    return widestAt - 7.5;
}

int CountPixels(const QImage& image, bool (*test)(QRgb))
{
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int col = 0; col < image.width(); ++col) {
            count += test(image.pixel(col, row)) ? 1 : 0;
        }
    }
    return count;
}

TEST(Glyphs, RedArrowsPointWhereTheirNamesSay)
{
    struct Case {
        TGlyph Glyph;
        QPointF Direction;
    };
    for (const Case& c : std::vector<Case>{{TGlyph::ArrowLeft, {-1, 0}},
                                           {TGlyph::ArrowRight, {1, 0}},
                                           {TGlyph::ArrowUp, {0, -1}},
                                           {TGlyph::ArrowDown, {0, 1}}}) {
        const QImage image = Picture(c.Glyph);
        // HeadBaseOffset reads 16 by 16 pixels whatever the size, so a wrong size must stop the
        // test first.
        ASSERT_EQ(image.size(), QSize(16, 16));
        ASSERT_GT(CountPixels(image, IsRed), 20) << static_cast<int>(c.Glyph);
        const bool horizontal = c.Direction.y() == 0;
        // The sign turns the offset towards the expected direction: for ArrowLeft, -2.5 times -1
        // is 2.5, above 0.
        const double sign = horizontal ? c.Direction.x() : c.Direction.y();
        EXPECT_GT(HeadBaseOffset(image, horizontal) * sign, 0) << static_cast<int>(c.Glyph);
    }
}

TEST(Glyphs, ListPicturesHaveBlueArrowAndRedSign)
{
    for (TGlyph glyph : {TGlyph::IntoList, TGlyph::OutOfList}) {
        const QImage image = Picture(glyph);
        EXPECT_GT(CountPixels(image, IsBlue), 5) << static_cast<int>(glyph);
        EXPECT_GT(CountPixels(image, IsRed), 2) << static_cast<int>(glyph);
    }
    // The plus has a vertical bar that the minus lacks.
    EXPECT_GT(CountPixels(Picture(TGlyph::IntoList), IsRed),
              CountPixels(Picture(TGlyph::OutOfList), IsRed));
}

TEST(Glyphs, GreyedTwinHasNoColourAndKeepsTransparency)
{
    for (TGlyph glyph : {TGlyph::ArrowLeft, TGlyph::ArrowRight, TGlyph::ArrowUp, TGlyph::ArrowDown,
                         TGlyph::IntoList, TGlyph::OutOfList, TGlyph::SheetAndPencil}) {
        const QImage picture = Picture(glyph);
        const QImage twin =
            GreyedTwin(GlyphPixmap(glyph)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(twin.size(), QSize(16, 16));
        int opaque = 0;
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 16; ++col) {
                const QRgb pixel = twin.pixel(col, row);
                EXPECT_EQ(qAlpha(pixel), qAlpha(picture.pixel(col, row)));
                // Colour is compared only where the pixel is fully opaque, as rounding in
                // translucent pixels can set the channels slightly apart.
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
                }
            }
        }
        // Without this count a wholly transparent picture would pass every check above.
        EXPECT_GT(opaque, 10) << "picture " << static_cast<int>(glyph) << " is nearly empty";
    }
}

} // namespace
} // namespace vorsinta
