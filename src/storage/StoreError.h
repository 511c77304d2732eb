#pragma once

#include <string>
#include <system_error>

namespace vorsinta {

// A file operation of the store failed; what() holds the path and the system's message.
class EStoreError : public std::system_error {
public:
    EStoreError(int errorNumber, const std::string& whatFailed)
        : std::system_error(errorNumber, std::generic_category(), whatFailed)
    {
    }
};

} // namespace vorsinta
