/*
 * Counts code points while walking UTF-16 units, then cuts the text there.
 */
#include "platform/ShortString.h"

namespace vorsinta {

QString ToShortString(const QString& text)
{
    int units = 0;
    for (int characters = 0; characters < ShortStringLength && units < text.size(); ++characters) {
        // An unpaired surrogate counts as one character of one unit.
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                         text.at(units + 1).isLowSurrogate()
                     ? 2
                     : 1;
    }
    return text.left(units);
}

} // namespace vorsinta
