#pragma once

#include <QString>
#include <string>

namespace vorsinta {

// What an edited name stands for, on every page that names things.

// The edited text without the characters of code 32 or less at both ends (TrimControls).
QString TrimmedText(const QString& St);

// The name an edited text stands for: TrimmedText, and any control character left inside (a
// pasted line break) turned into a blank, so that a name is always one line of the file.
std::string CleanedName(const QString& St);

} // namespace vorsinta
