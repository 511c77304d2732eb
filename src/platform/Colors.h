#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace vorsinta {

// A colour as the pages give it: an RGB value with red in the lowest byte, or a system colour
// (top bit set, low byte naming the role) that follows the desktop's palette.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int red, int green, int blue)
{
    return static_cast<TColor>(red & 0xFF) | (static_cast<TColor>(green & 0xFF) << 8) |
           (static_cast<TColor>(blue & 0xFF) << 16);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clAqua = RGBColor(0, 255, 255);

// Marks a system colour; the low byte says which part of the palette it stands for.
constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clWindow = clSystemColor | 5;         // background of text areas and grids
constexpr TColor clWindowText = clSystemColor | 8;     // text on clWindow
constexpr TColor clHighlight = clSystemColor | 13;     // background of selected cells
constexpr TColor clHighlightText = clSystemColor | 14; // text on clHighlight
constexpr TColor clBtnFace = clSystemColor | 15;       // background of forms, panels, buttons

constexpr bool IsSystemColor(TColor color)
{
    return (color & clSystemColor) != 0;
}

// Resolves a colour for painting; system colours are looked up in palette (the application's
// palette when none is given).
QColor ColorToQColor(TColor color);
QColor ColorToQColor(TColor color, const QPalette& palette);

// The RGB value of a Qt colour (alpha dropped).
TColor QColorToColor(const QColor& color);

} // namespace vorsinta
