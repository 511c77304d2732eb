/*
 * Checks three small helpers by value: colour conversion in both directions, the decimal separator
 * with its override, and the cut of a text to 255 characters. The separator's override outlives
 * the call that sets it, so its case has to clear it again before it ends.
 */
#include "platform/Colors.h"
#include "platform/Locale.h"
#include "platform/ShortString.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace vorsinta {
namespace {

TEST(Colors, NamedColoursHaveTheirRgbValuesAndClWindowFollowsThePalette)
{
    EXPECT_EQ(ColorToQColor(clYellow), QColor(255, 255, 0));
    EXPECT_EQ(ColorToQColor(clLime), QColor(0, 255, 0));
    EXPECT_EQ(ColorToQColor(clAqua), QColor(0, 255, 255));
    EXPECT_EQ(ColorToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3)), RGBColor(1, 2, 3));

    // The system colour is looked up in the palette handed in, under the Base role; with no
    // palette given, the application's is used.
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    EXPECT_EQ(ColorToQColor(clWindow, palette), QColor(10, 20, 30));
    EXPECT_EQ(ColorToQColor(clWindow), QApplication::palette().color(QPalette::Base));
}

TEST(Locale, DecimalSeparatorIsTheLocalesUnlessPinned)
{
    // The tests run under LC_ALL=C.UTF-8, whose separator is the point.
    EXPECT_EQ(DecimalSeparator(), QChar(u'.'));
    SetDecimalSeparator(u',');
    EXPECT_EQ(DecimalSeparator(), QChar(u','));
    // A null QChar lifts the pin, and the locale's point is back.
    SetDecimalSeparator(QChar());
    EXPECT_EQ(DecimalSeparator(), QChar(u'.'));
}

TEST(ShortString, CutsAt255CharactersAndNeverSplitsOne)
{
    EXPECT_EQ(ToShortString(QString(300, u'ё')), QString(255, u'ё'));
    EXPECT_EQ(ToShortString(QStringLiteral("Задача")), QStringLiteral("Задача"));
    // A character outside the basic plane takes two UTF-16 units and counts as one.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += clef;
    }
    // 300 clefs are 600 UTF-16 units; the cut keeps 255 characters, which are 510 units.
    const QString cut = ToShortString(text);
    EXPECT_EQ(cut.size(), 510);
    EXPECT_EQ(cut.toUcs4().size(), 255);
    // The clef is the 255th character but fills units 255 and 256. A cut counted in units would
    // leave half of its surrogate pair; here the clef stays whole and only the "b" goes.
    const QString mixed = QString(254, u'a') + clef + u'b';
    EXPECT_EQ(ToShortString(mixed), QString(254, u'a') + clef);
}

} // namespace
} // namespace vorsinta
