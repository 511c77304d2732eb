#pragma once

#include <filesystem>
#include <string_view>

namespace vorsinta {

// Writes a report's bytes to file, and only ever by replacement: a temporary file of its own
// beside the target is filled, flushed and renamed over it, so that a kill at any moment leaves
// the old report or the new one, never a torn one. Where the folder takes no new file the write
// is refused, not done in place.
//
// - Through symbolic links the report goes where they finally lead, into any folder.
// - It never lands in dataFolder (the program's folder of problems and templates), nor on
//   another name of one of its files, whatever path or link leads there.
// - Only a regular file is replaced, and only one the user may write; the new file keeps its
//   permission bits, and its owner and group where the process may set them.
// - The hidden temporary files that killed writes of reports left in the folder are removed
//   first.
// Throws EReportError with the reason in the user's language: "Не удалось записать отчёт «file»:
// …".
void WriteReportFile(const std::filesystem::path& file, std::string_view bytes,
                     const std::filesystem::path& dataFolder);

} // namespace vorsinta
