#pragma once

#include <string>
#include <string_view>

namespace vorsinta {

// Formats value as the pattern "%<width>.<decimals>f" does in this program: the value is first
// written in its decimal form of 18 significant digits, and that form is rounded half away
// from zero to the given decimals. The number is right-aligned in width characters and never
// cut; the decimal separator is the one given.
//
// The two steps differ from a plain printf, which rounds the exact binary value: an extended
// value of 10.12499999999999997831... has the 18-digit form 10.1250000000000000 and shows
// here as 10.13, where printf gives 10.12.
std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator);

} // namespace vorsinta
