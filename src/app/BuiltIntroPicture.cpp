/*
 * Wraps the built-in pixel array in a QImage without copying it.
 */
#include "app/IntroPicture.h"

namespace vorsinta {

QImage BuiltIntroPicture()
{
    return QImage(IntroPicturePixels, IntroPictureWidth, IntroPictureHeight,
                  IntroPictureBytesPerLine, IntroPictureFormat);
}

} // namespace vorsinta
