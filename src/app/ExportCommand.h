#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorsinta {

// Writes the report of the problem of that name in the data folder (DataFolder) to file, in
// the format of the file's extension, with the ranks the problem file holds. The problem is
// only read: the command takes no lock on the data folder and changes nothing in it.
// Throws a message of one line in the user's language when the extension is not a report's, the
// name is refused, the problem is missing or the file cannot be written; nothing is written then.
// With a scenario's name (compared without regard to case), the report is of that scenario
// as if it were current, its ranks read from its own section; a name the problem has no
// scenario of is refused in the same way.
void ExportProblemReport(const std::string& problemName, const std::filesystem::path& file,
                         const std::optional<std::string>& scenario = std::nullopt);

} // namespace vorsinta
