#pragma once

#include "storage/UndoStep.h"

namespace vorsinta {

// The user's trash of the desktop (the freedesktop trash: the file under files/, a note of
// where it came from under info/), where a deleted problem or template goes so that undo can
// bring it back.
class TUserTrash : public TTrashCan {
public:
    // Nothing, with the file where it was, when the system has no trash that takes it (none
    // can be made, or it lies on another disk); the caller then removes the file.
    std::optional<std::filesystem::path> MoveToTrash(const std::filesystem::path& file) override;
    // Removes the note of the file taken back out of the trash, so that the trash does not
    // list a file that is no longer in it. The file is back by then: a note that cannot be
    // removed is only reported in the log.
    void Forget(const std::filesystem::path& inTrash) override;
};

} // namespace vorsinta
