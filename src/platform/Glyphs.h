#pragma once

#include <QIcon>
#include <QPixmap>

namespace vorsinta {

// The pictures of the pages' buttons, each 16 x 16 pixels.
enum class TGlyph {
    ArrowLeft,      // red, pointing left: back to the previous page
    ArrowRight,     // red, pointing right: on to the next page
    ArrowUp,        // red, pointing up: from the templates into the problems
    ArrowDown,      // red, pointing down: from the problems into the templates
    IntoList,       // blue arrow pointing into a list, red plus sign: add an item
    OutOfList,      // blue arrow pointing out of a list, red minus sign: remove an item
    SheetAndPencil, // a sheet of paper with a pencil: rename an item
    SheetAndChart   // a sheet of paper with three bars: the report of the choice
};

constexpr int GlyphSize = 16;

// The picture as an enabled button shows it, drawn by the program so that it looks the same
// whatever icon theme the desktop has (the themes have no red arrows).
QPixmap GlyphPixmap(TGlyph glyph);

// The greyed twin of a picture for the disabled state: every pixel turned into a light grey
// of its brightness, transparency kept.
QPixmap GreyedTwin(const QPixmap& pixmap);

// The picture and its greyed twin as one icon (modes Normal and Disabled).
QIcon GlyphIcon(TGlyph glyph);

} // namespace vorsinta
