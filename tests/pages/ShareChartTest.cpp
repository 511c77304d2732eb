/*
 * Runs small rank matrices through Analyse and ShareBars, then checks the bars twice: as data, and
 * as the pixels that DrawShareChart paints into an off-screen image. Bars follow the order of the
 * alternatives, so index 2 is the third alternative throughout.
 */
#include "chart/ShareChart.h"
#include "platform/Colors.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vorsinta {
namespace {

const TAnalysisNames Names{{"Квартира в центре", "Большая квартира", "Домик в деревне"},
                           {"Стоимость", "Дорога до работы", "Тишина"},
                           ","};

// The pixels of one colour on the middle line of each bar.
std::vector<int> ColouredPixelsPerBar(const QImage& image, int bars, QColor colour)
{
    std::vector<int> counts;
    // Has to follow the row height of the drawing: 90 pixels over 3 bars would give 30, capped to
    // 28, so the lines read are y = 14, 42 and 70.
    const int lineHeight = std::min(28, image.height() / bars);
    for (int k = 0; k < bars; ++k) {
        const int y = k * lineHeight + lineHeight / 2;
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        counts.push_back(count);
    }
    return counts;
}

TEST(ShareChart, BarsOfTheWorkedExample)
{
    // The third alternative scores 1/(1*1) + 1/(2*4) + 1/(4*1) = 1.375 out of 3.05 for all three,
    // which is the 45.08 % below.
    const TAnalysis analysis = Analyse({{1, 2, 4}, {{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}});
    const std::vector<TShareBar> bars = ShareBars(analysis, Names);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].Name, QStringLiteral("Квартира в центре"));
    EXPECT_EQ(bars[2].ShareText, QStringLiteral("45,08\u00a0%"));
    EXPECT_FALSE(bars[0].Winner);
    EXPECT_TRUE(bars[2].Winner);

    QImage image(400, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawShareChart(painter, QRectF(image.rect()), bars);
    painter.end();
    const std::vector<int> lime = ColouredPixelsPerBar(image, 3, ColorToQColor(clLime));
    const std::vector<int> aqua = ColouredPixelsPerBar(image, 3, ColorToQColor(clAqua));
    EXPECT_EQ(lime[0], 0);
    EXPECT_EQ(lime[1], 0);
    EXPECT_EQ(aqua[2], 0);
    // The lengths are in proportion to the shares: 28,96 and 25,96 against 45,08.
    ASSERT_GT(lime[2], 100);
    EXPECT_NEAR(aqua[0] / double(lime[2]), 28.96 / 45.08, 0.02);
    EXPECT_NEAR(aqua[1] / double(lime[2]), 25.96 / 45.08, 0.02);
}

TEST(ShareChart, EveryAlternativeOfAnExactTieIsMarked)
{
    // Alternatives 1 and 3 both score 1/1 + 1/(2*2) = 1.25, the middle one 1/2 + 1/2 = 1.
    const TAnalysis analysis = Analyse({{1, 2}, {{1, 2, 1}, {2, 1, 2}}});
    const std::vector<TShareBar> bars = ShareBars(analysis, Names);
    EXPECT_TRUE(bars[0].Winner);
    EXPECT_FALSE(bars[1].Winner);
    EXPECT_TRUE(bars[2].Winner);
}

} // namespace
} // namespace vorsinta
