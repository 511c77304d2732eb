#pragma once

namespace vorsinta {

// The common root of every item a collection can own: a collection frees any item
// through this base, whatever the item's class.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

} // namespace vorsinta
