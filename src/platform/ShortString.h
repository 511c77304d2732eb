#pragma once

#include "model/TextRules.h"

#include <QString>

namespace vorsinta {

// Texts passing between a grid and its page, and edited names, hold at most this many characters.
constexpr int ShortStringLength = static_cast<int>(MostNameCharacters);

// text cut to its first ShortStringLength characters. Characters are counted as Unicode code
// points, so a character outside the basic plane (two UTF-16 units) is never split.
QString ToShortString(const QString& text);

} // namespace vorsinta
