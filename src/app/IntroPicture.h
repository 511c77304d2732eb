#pragma once

#include <QImage>

namespace vorsinta {

constexpr int IntroPictureWidth = 285;
constexpr int IntroPictureHeight = 347;

// The introduction page's picture: a road that parts three ways before a stone with the
// well-known inscription, under an evening sky; 285 x 347 pixels, 24-bit colour. Drawn at
// every start: it takes about 2 ms, which no one waiting for the first window can tell.
QImage DrawIntroPicture();

} // namespace vorsinta
