#pragma once

#include <stdexcept>

namespace vorsinta {

// A report could not be made or written; what() is the text shown to the user, in their language.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorsinta
