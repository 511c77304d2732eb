#pragma once

namespace vorsinta {

class TIniDocument;

// The current problem document that the alternatives, criteria and evaluation pages work on.
// The pages are reached only after the introduction page has opened one; a page shown without
// it is a fault of the program, raised as std::logic_error.
TIniDocument& CurrentDocument();

} // namespace vorsinta
