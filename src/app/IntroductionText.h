#pragma once

#include <QStringList>

namespace vorsinta {

// The program's description that the introduction page shows, line by line.
QStringList IntroductionText();

} // namespace vorsinta
