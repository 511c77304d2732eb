#include "storage/IniWriteBatch.h"

#include <utility>

namespace vorsinta {

TIniDocument::TWriteBatch::TWriteBatch(TIniDocument& document)
    : FDocument(document), FOutermost(document.FOpenBatches == 0)
{
    if (FOutermost) {
        // Read now, so that the reads of the operation see the file it rewrites, and a file
        // that cannot be read fails the operation instead of giving it defaults to write.
        document.FPending = document.LoadContent();
    } else {
        FBefore = document.FPending;
    }
    ++FDocument.FOpenBatches;
}

TIniDocument::TWriteBatch::~TWriteBatch()
{
    if (!FFinished) {
        FDocument.FPending = std::move(FBefore); // empty for the outermost batch
        Finish();
    }
}

void TIniDocument::TWriteBatch::Finish()
{
    FFinished = true;
    --FDocument.FOpenBatches;
}

void TIniDocument::TWriteBatch::Commit()
{
    if (FFinished) {
        return;
    }
    Finish();
    if (!FOutermost || !FDocument.FPending) {
        return;
    }
    std::optional<TContent> content = std::exchange(FDocument.FPending, std::nullopt);
    if (content->Edited) {
        FDocument.StoreContent(*content);
    }
}

} // namespace vorsinta
