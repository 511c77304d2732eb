#pragma once

#include <QImage>

namespace vorsinta {

constexpr int IntroPictureWidth = 285;
constexpr int IntroPictureHeight = 347;
constexpr QImage::Format IntroPictureFormat = QImage::Format_RGB888;
constexpr int IntroPictureBytesPerLine = IntroPictureWidth * 3;

// The introduction page's picture: a road that parts three ways before a stone with the
// well-known inscription, under an evening sky; 285 x 347 pixels, 24-bit colour.
QImage DrawIntroPicture();

// The same picture as the build drew it (MakeIntroPicture), over pixels built into the
// program: the page shows this one, which costs nothing at start, where drawing costs
// milliseconds.
QImage BuiltIntroPicture();

// The built picture's pixels, line after line without padding, in the source file the build
// makes.
extern const unsigned char IntroPicturePixels[];

} // namespace vorsinta
