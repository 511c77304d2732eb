#pragma once

#include <stdexcept>

namespace vorsinta {

// A report could not be made or written; what() is the Russian text shown to the user.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorsinta
