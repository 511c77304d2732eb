#pragma once

#include <QChar>

namespace vorsinta {

// The decimal separator of the user's locale settings, or the one a test has put in place.
QChar DecimalSeparator();

// Puts a fixed decimal separator in place of the locale's (tests pin it this way);
// a null QChar brings the locale's separator back.
void SetDecimalSeparator(QChar separator);

} // namespace vorsinta
