#pragma once

#include "storage/IniDocument.h"

#include <optional>

namespace vorsinta {

// Gathers the writes made through the document while it lives: reads see them at once,
// Commit() puts them into the file in one atomic replacement, and none at all when the file's
// text would not change. A batch destroyed without Commit() (an exception on the way) drops
// them and leaves the file as it was.
// The outermost batch reads the file when it begins, and its reads see that content:
// an operation that reads what it rewrites acts on the file as it was, and a file that
// cannot be read throws EIniWriteError here rather than give the operation defaults.
// Batches nest: an inner Commit() hands its writes to the enclosing batch, an inner
// batch dropped without Commit() drops only its own writes.
class TIniDocument::TWriteBatch {
public:
    explicit TWriteBatch(TIniDocument& document);
    ~TWriteBatch();
    TWriteBatch(const TWriteBatch&) = delete;
    TWriteBatch& operator=(const TWriteBatch&) = delete;
    void Commit();

private:
    void Finish();

    TIniDocument& FDocument;
    bool FOutermost;
    bool FFinished = false;
    std::optional<TContent> FBefore; // what the enclosing batch held when this began
};

} // namespace vorsinta
