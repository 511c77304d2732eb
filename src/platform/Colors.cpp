/*
 * Turns the pages' colour numbers into Qt colours and back, taking system colours from a palette
 * at the moment of the call.
 */
#include "platform/Colors.h"

#include <QGuiApplication>

namespace vorsinta {

namespace {

QPalette::ColorRole RoleOf(TColor color)
{
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::Text;
    case clHighlight:
        return QPalette::Highlight;
    case clHighlightText:
        return QPalette::HighlightedText;
    case clBtnFace:
        return QPalette::Button;
    default:
        // A system colour without a case of its own is shown in the palette's window text colour.
        return QPalette::WindowText;
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    return ColorToQColor(color, QGuiApplication::palette());
}

QColor ColorToQColor(TColor color, const QPalette& palette)
{
    if (IsSystemColor(color)) {
        return palette.color(RoleOf(color));
    }
    // Red is the lowest byte: clYellow, 0x00FFFF, gives red 255, green 255, blue 0.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& color)
{
    return RGBColor(color.red(), color.green(), color.blue());
}

} // namespace vorsinta
